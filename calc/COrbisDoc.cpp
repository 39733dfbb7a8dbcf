#include "COrbisDoc.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "CSettingsStore.h"
#include "MessageBox.h"

double g_dOrbTables[kOrbTableCount][kOrbTableSize] = {};
int HausGrenze = 0;

// Saved tables hold little-endian doubles, byte for byte as in memory here.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr std::size_t kTableBytes = kOrbTableSize * sizeof(double);  // 1408
constexpr int kErrorResourceNameNotFound = 1814;

constexpr const char* kSettingNames[kOrbTableCount] = {
    "RadixOrben", "KompositOrben", "SynastryOrben", "TransitOrben", "SolarOrben"};

// Orbs are angles; a saved value beyond a circle either way, or not a number, is no orb
// (later turned into whole arc seconds, it could not be represented).
bool IsUsableOrb(double orb) { return std::isfinite(orb) && std::fabs(orb) <= 360.0; }

// A saved value longer than a table is not one and is passed over. A shorter value
// replaces only the orbs it holds in full: the rest keep their defaults rather than
// reading zero or a torn double; so does every saved orb that is not usable.
void OverlaySavedValue(int table, double* target)
{
    std::vector<std::uint8_t> bytes;
    if (!CSettingsStore::Get().ReadBinary(kProductKey, kSettingNames[table], bytes))
        return;
    if (bytes.size() > kTableBytes)
        return;
    const std::size_t count = bytes.size() / sizeof(double);
    for (std::size_t i = 0; i < count; ++i) {
        double orb = 0.0;
        std::memcpy(&orb, bytes.data() + i * sizeof(double), sizeof orb);
        if (IsUsableOrb(orb))
            target[i] = orb;
    }
}

void LoadTable(double* target, int table, int mode)
{
    const double* defaults = DefaultOrbTable(table);
    std::copy(defaults, defaults + kOrbTableSize, target);
    if (mode == 1 && CSettingsStore::Get().KeyExists(kProductKey))
        OverlaySavedValue(table, target);
}

}  // namespace

const char* COrbisDoc::SettingName(int table)
{
    return table >= 0 && table < kOrbTableCount ? kSettingNames[table] : "";
}

int COrbisDoc::LoadOrbTables(double* destination, int table, int mode)
{
    if (table < -1 || table >= kOrbTableCount) {
        KzMessageBox("Can't open resource", "Error", MB_OK, MessageOwner::None);
        return kErrorResourceNameNotFound;
    }
    const int first = table == -1 ? 0 : table;
    const int last = table == -1 ? kOrbTableCount - 1 : table;
    for (int t = first; t <= last; ++t)
        LoadTable(destination ? destination : g_dOrbTables[t], t, mode);
    return 0;
}

void COrbisDoc::SaveOrbTables()
{
    CSettingsStore& store = CSettingsStore::Get();
    for (int t = 0; t < kOrbTableCount; ++t)
        store.WriteBinary(kProductKey, kSettingNames[t], g_dOrbTables[t], kTableBytes);
}

int COrbisDoc::TableOfChartKind(UINT chartKind)
{
    switch (chartKind) {
    case 32700:
        return 0;
    case 32701:
    case 32702:
        return 4;
    case 32703:
    case 32704:
        return 1;
    case 32705:
        return 2;
    case 32706:
    case 32707:
    case 32708:
        return 3;
    default:
        return -1;
    }
}

double COrbisDoc::GetOrb(UINT chartKind, int aspect, int body)
{
    const int table = TableOfChartKind(chartKind);
    if (table < 0 || aspect < 0 || aspect >= kOrbAspects || body < 0 || body >= kOrbBodies)
        return 0.0;
    return g_dOrbTables[table][body * kOrbAspects + aspect];
}
