#pragma once
// The house system of every chart, one letter: P Placidus, K Koch, R Regiomontanus,
// C Campanus, V Vehlow, E Equal. Loaded from the setting "HouseSystem".
#include <string>

extern std::string g_strHouseSystem;

// The name of the setting under the product key.
constexpr const char* kHouseSystemSetting = "HouseSystem";
