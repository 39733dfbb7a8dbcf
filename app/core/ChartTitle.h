#pragma once
// The chart window's title and the display name of its chart kind, from the kind, the
// house system the houses were computed with and the names of person and partner.
#include <string>

#include "KzTypes.h"

// "[Placidus] Radix: Vorname Name"; the two-person kinds name both persons joined by
// "und"; Prognose is titled as Transit. Empty for a kind that is none of the nine.
std::string FormatChartTitle(UINT kind, const std::string& houseSystem, const std::string& person,
                             const std::string& partner);

// The text of the chart window's tab: the title, cut to at most maxChars characters with
// "…" at the end, so that a long name leaves room for the other windows' tabs.
std::string ChartTabText(const std::string& title, size_t maxChars = 64);

// The kind's name for exports, print dialogs and the presentation; Sekundär-Direktionen
// names its life year (the chart toolbar's choice, counted from 0). Empty for no kind.
std::string ChartKindName(UINT kind, int lifeYearChoice);
// The kind's name in the captions of the print and preview option dialogs: a whole name
// where the export's name runs on into a date ("Lebensjahr  40 am ..."), so
// Sekundär-Direktionen reads "Sekundär-Direktionen, 40. Lebensjahr".
std::string PrintDialogKindName(UINT kind, int lifeYearChoice);

// The main window's title: the program's name, and the active chart's title after a dash
// while a chart window is active.
std::string FormatMainFrameTitle(const std::string& chartTitle);
