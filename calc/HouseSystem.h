#pragma once
// The house system of every chart, one letter: P Placidus, K Koch, R Regiomontanus,
// C Campanus, V Vehlow, E Equal. Loaded from the setting "HouseSystem".
#include <string>

extern std::string g_strHouseSystem;

// The name of the setting under the product key.
constexpr const char* kHouseSystemSetting = "HouseSystem";

// True for the six letters the program offers.
bool IsKnownHouseSystem(const std::string& letter);

// Reads the setting into g_strHouseSystem. A missing value keeps the letter as it is;
// a value that names no house system (an edited settings file) is ignored too, so every
// chart keeps a house system the library and the texts know.
void LoadHouseSystemSetting();
// Writes g_strHouseSystem to the setting.
bool SaveHouseSystemSetting();
