/*
 * Gives the settings their storage and their start values; these are all constant expressions, so
 * they hold before any code runs.
 */
#include "SettingValues.h"

long g_nLastPersonID = 0;
int StHoroskop = kDefaultStHoroskop;
int IE = kDefaultIE;
int PrActualDay = 0;
int ToolBarFlat = kDefaultToolBarFlat;
int SaveMDB = 0;
int ExportOptions = kDefaultExportOptions;
int LoadUser = kDefaultLoadUser;
int UserPlSettings[4] = {kDefaultUserPlSettings[0], kDefaultUserPlSettings[1],
                         kDefaultUserPlSettings[2], kDefaultUserPlSettings[3]};
int PComVisibleSaved = 0xFFFF;
