/*
 * Keeps the choice in SaveMDB alone; only 1 means plain text.
 */
#include "SaveFormatChoice.h"

#include "SettingValues.h"

bool SaveFormatChoice::IsPlainText() { return SaveMDB == 1; }

void SaveFormatChoice::ChooseRtf() { SaveMDB = 0; }

void SaveFormatChoice::ChoosePlainText() { SaveMDB = 1; }
