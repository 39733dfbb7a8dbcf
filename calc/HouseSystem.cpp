/*
 * Holds the program's house system letter and moves it to and from the settings store.
 */
#include "HouseSystem.h"

#include <cstring>

#include "CSettingsStore.h"

std::string g_strHouseSystem = "P";

bool IsKnownHouseSystem(const std::string& letter)
{
    // The length test comes first: strchr would find the '\0' of an empty string.
    return letter.size() == 1 && std::strchr("PKRCVE", letter[0]) != nullptr;
}

void LoadHouseSystemSetting()
{
    std::string value;
    if (CSettingsStore::Get().ReadString(kProductKey, kHouseSystemSetting, value) &&
        IsKnownHouseSystem(value))
        g_strHouseSystem = value;
}

bool SaveHouseSystemSetting()
{
    return CSettingsStore::Get().WriteString(kProductKey, kHouseSystemSetting, g_strHouseSystem);
}
