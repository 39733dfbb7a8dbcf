/*
 * Copies the process-wide setting variables to and from the settings store, each under its own
 * value name below the product key. LoadSettings and SaveSettings apply ReadSettings and
 * WriteSettings to the shared store. Small helpers convert the stored forms, and the reading ones
 * leave a variable alone when its value is absent or has the wrong size. Finding a value of the
 * chart's appearance also clears g_bSettingsPristine. ResetSettingsToDefaults restores the
 * variables and lets LoadSettings read once more.
 */
#include "ShellSettings.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "COrbisDoc.h"
#include "CSettingsStore.h"
#include "ColorTables.h"
#include "HouseSystem.h"
#include "LayoutMirror.h"
#include "ProgramState.h"
#include "SettingValues.h"

// The writers and the memcpy in ReadLastID use the machine's own byte order, while the 2-byte
// reads put the low byte first. The two agree only on a little-endian machine.
static_assert(std::endian::native == std::endian::little);

namespace {

// Guards LoadSettings alone: a direct call of ReadSettings neither tests nor sets it.
bool g_bSettingsLoaded = false;

bool ReadBytes(const CSettingsStore& store, const char* name, std::vector<std::uint8_t>& bytes)
{
    return store.ReadBinary(kProductKey, name, bytes);
}

// A 2-byte value; when it belongs to the chart's appearance its reading means the
// stored layout is no longer the factory one.
void ReadShort(const CSettingsStore& store, const char* name, int& target, bool layout)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadBytes(store, name, bytes) || bytes.size() != 2)
        return;
    // The low byte comes first: 2C 01 gives 44 + 256 = 300. Nothing is sign-extended, so FF FF
    // reads as 65535.
    target = bytes[0] | (bytes[1] << 8);
    if (layout)
        g_bSettingsPristine = 0;
}

void WriteShort(CSettingsStore& store, const char* name, int value)
{
    const auto low = static_cast<std::uint16_t>(value & 0xFFFF);
    store.WriteBinary(kProductKey, name, &low, sizeof low);
}

// "LastID": the old 2-byte form or the 4-byte form. The person read is also the current
// one, whose chart the start-up mode 2 opens.
void ReadLastID(const CSettingsStore& store)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadBytes(store, "LastID", bytes))
        return;
    if (bytes.size() == 2) {
        g_nLastPersonID = bytes[0] | (bytes[1] << 8);
    } else if (bytes.size() == 4) {
        std::int32_t id = 0;
        std::memcpy(&id, bytes.data(), sizeof id);
        g_nLastPersonID = id;
    } else {
        return;
    }
    // Reached only after a valid size; a missing or odd-sized value leaves both IDs as they were.
    g_nCurrentPersonID = g_nLastPersonID;
}

// The person of the chart opened last, not the current one: that is cleared when the last
// chart window closes, just before the settings are written.
void WriteLastID(CSettingsStore& store)
{
    const auto id = static_cast<std::int32_t>(g_nLastPersonID);
    store.WriteBinary(kProductKey, "LastID", &id, sizeof id);
}

void ReadText(const CSettingsStore& store, const char* name, std::string& target)
{
    // Read into a local so that target changes only on success. A stored empty text counts as
    // success and replaces it.
    std::string value;
    if (store.ReadString(kProductKey, name, value))
        target = value;
}

}  // namespace

void ReadSettings(const CSettingsStore& store)
{
    ReadLastID(store);
    ReadShort(store, "StHoroskop", StHoroskop, true);
    ReadShort(store, "IE", IE, false);
    ReadShort(store, "PrActualDay", PrActualDay, true);
    ReadShort(store, "ToolBarFlat", ToolBarFlat, false);
    ReadShort(store, "SaveMDB", SaveMDB, false);
    ReadShort(store, "HausGrenze", HausGrenze, false);
    ReadShort(store, "ExportOptions", ExportOptions, false);
    ReadShort(store, "LoadUser", LoadUser, false);
    std::vector<std::uint8_t> bytes;
    // The masks are taken as a whole or not at all, since the memcpy needs exactly this many
    // bytes.
    if (ReadBytes(store, "UserPlSettings", bytes) && bytes.size() == sizeof UserPlSettings) {
        std::memcpy(UserPlSettings, bytes.data(), sizeof UserPlSettings);
        g_bSettingsPristine = 0;
    }
    ReadLayoutSettings(store);
    // Has to come after ReadLayoutSettings, so that it copies what g_layoutMirror holds once the
    // layout has been read.
    PComVisibleSaved = g_layoutMirror.nPComVisible;
    ReadText(store, "TxtDbName", g_strTxtDbName);
    std::string house;
    // Only the first character is tested and kept, so a longer text starting with P counts as "P".
    // An empty or unknown one leaves g_strHouseSystem unchanged.
    if (store.ReadString(kProductKey, kHouseSystemSetting, house) && !house.empty() &&
        IsKnownHouseSystem(house.substr(0, 1)))
        g_strHouseSystem = house.substr(0, 1);
}

void WriteSettings(CSettingsStore& store)
{
    if (store.IsReadOnly())
        return;
    WriteLastID(store);
    WriteShort(store, "StHoroskop", StHoroskop);
    WriteShort(store, "IE", IE);
    WriteShort(store, "PrActualDay", PrActualDay);
    WriteShort(store, "ToolBarFlat", ToolBarFlat);
    WriteShort(store, "SaveMDB", SaveMDB);
    WriteShort(store, "HausGrenze", HausGrenze);
    WriteShort(store, "ExportOptions", ExportOptions);
    WriteShort(store, "LoadUser", LoadUser);
    store.WriteBinary(kProductKey, "UserPlSettings", UserPlSettings, sizeof UserPlSettings);
    WriteLayoutSettings(store);
    store.WriteString(kProductKey, "TxtDbName", g_strTxtDbName);
    store.WriteString(kProductKey, kHouseSystemSetting, g_strHouseSystem);
}

void LoadSettings()
{
    if (g_bSettingsLoaded)
        return;
    // A second load would overwrite settings changed in memory since the first, so the flag stays
    // set until a reset.
    g_bSettingsLoaded = true;
    ReadSettings(CSettingsStore::Get());
}

void SaveSettings() { WriteSettings(CSettingsStore::Get()); }

void ResetSettingsToDefaults()
{
    g_bSettingsLoaded = false;
    g_nCurrentPersonID = 0;
    g_nLastPersonID = 0;
    StHoroskop = kDefaultStHoroskop;
    IE = kDefaultIE;
    PrActualDay = 0;
    ToolBarFlat = kDefaultToolBarFlat;
    SaveMDB = 0;
    HausGrenze = 0;
    ExportOptions = kDefaultExportOptions;
    LoadUser = kDefaultLoadUser;
    std::memcpy(UserPlSettings, kDefaultUserPlSettings, sizeof UserPlSettings);
    g_layoutMirror = LayoutMirror{};
    g_bTransparentRings = 0;
    // Follows the new LayoutMirror above, otherwise it would keep the visibility from before the
    // reset.
    PComVisibleSaved = g_layoutMirror.nPComVisible;
    // ReadShort and ReadSettings only clear this flag, so it would stay 0 after an earlier read if
    // it were not set here.
    g_bSettingsPristine = 1;
    g_bLayoutValuesRead = 0;
    g_strTxtDbName.clear();
    // Assigned as one character: GCC 12 gives a false -Wrestrict for the literal here.
    g_strHouseSystem.assign(1, 'P');
}
