#pragma once
// Settings of the program shell that the chart windows, panes, texts and printouts read.
// Each variable is named after its stored value and starts with its default; the shell
// loads them once at start-up and writes them back (ShellSettings.h in app/). The text
// database is g_strTxtDbName.

// "LastID": the person whose chart was opened last; 0 when none. Closing the chart keeps
// it (the start-up mode 2 opens it again); only deleting that person clears it.
extern long g_nLastPersonID;

// Standard chart kind: the kind the chart-kind toggle switches a Radix chart to.
extern int StHoroskop;
// Text-view kind: 1 HTML pages, 0 the rich-text view.
extern int IE;
// A forecast period starts on the chosen day (1) or on the first of its month (0).
extern int PrActualDay;
// Kept and written back; nothing else uses it.
extern int ToolBarFlat;
// Texts go into the text database as RTF (0) or as plain text (1).
extern int SaveMDB;
// Section mask of the interpretation export.
extern int ExportOptions;
// Start-up mode: 0 no window, 1 the open dialog, 2 the last person's chart.
extern int LoadUser;
// Four 13-bit body masks of the forecast, one per forecast range; bit i = body i.
extern int UserPlSettings[4];
// The second chart's body mask as it was before a two-chart kind replaced it.
extern int PComVisibleSaved;

constexpr int kDefaultStHoroskop = 32705;
constexpr int kDefaultIE = 1;
constexpr int kDefaultToolBarFlat = 1;
constexpr int kDefaultExportOptions = 127;
constexpr int kDefaultLoadUser = 2;
constexpr int kDefaultUserPlSettings[4] = {8191, 8189, 8160, 8191};
