#include "HouseSystem.h"

std::string g_strHouseSystem = "P";
