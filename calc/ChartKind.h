#pragma once
// The chart kinds, by the command id that shows them. The document keeps the current
// one; the passes, placements and texts switch on it.
#include "KzTypes.h"

constexpr UINT kChartRadix = 32700;
constexpr UINT kChartSolar = 32701;
constexpr UINT kChartLunar = 32702;
constexpr UINT kChartKombin = 32703;
constexpr UINT kChartKomposit = 32704;
constexpr UINT kChartSynastrie = 32705;
constexpr UINT kChartTransit = 32706;
constexpr UINT kChartPrognose = 32707;
constexpr UINT kChartSekDirektion = 32708;

// Kinds from Synastrie on draw a second chart; kinds above it have a moving chart.
constexpr bool HasSecondChart(UINT kind) { return kind >= kChartSynastrie; }
constexpr bool HasMovingChart(UINT kind) { return kind > kChartSynastrie; }
