#pragma once
// The texts of the two-chart and forecast printouts by their string ids: those of the
// chart printouts where they hold the id, else the German texts kept here.
#include <string>

std::string TwoChartString(unsigned id);
