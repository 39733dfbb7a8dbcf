/*
 * Copies the layout's settings between the global mirror and the settings store, one named value
 * at a time under the product key. Reading is selective and reports through the two flags defined
 * here; writing puts out the whole set unconditionally. The names, order and stored forms of the
 * two lists mirror each other, so a value added to one needs its counterpart in the other.
 */
#include "LayoutMirror.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "CSettingsStore.h"

LayoutMirror g_layoutMirror;
int g_bSettingsPristine = 1;
int g_bLayoutValuesRead = 0;

// Blobs hold little-endian integers and doubles, byte for byte as in memory here.
static_assert(std::endian::native == std::endian::little);

namespace {

// One accepted value is enough to switch both flags, and nothing in these functions switches them
// back.
void ValueTaken()
{
    g_bSettingsPristine = 0;
    g_bLayoutValuesRead = 1;
}

bool ReadExact(const CSettingsStore& store, const char* name, void* target, std::size_t size)
{
    // The bytes land in a temporary first and are copied only once their count matches, so target
    // is never left half overwritten. size must be the full size of target.
    std::vector<std::uint8_t> bytes;
    if (!store.ReadBinary(kProductKey, name, bytes) || bytes.size() != size)
        return false;
    std::memcpy(target, bytes.data(), size);
    ValueTaken();
    return true;
}

// A 2-byte value: the low 16 bits, read back zero-extended.
void ReadShort(const CSettingsStore& store, const char* name, int& target)
{
    // A separate 16-bit local is needed because two bytes copied into an int would leave its upper
    // half stale. Stored bytes FF FF read back as 65535, not -1.
    std::uint16_t value = 0;
    if (ReadExact(store, name, &value, sizeof value))
        target = value;
}

void WriteShort(CSettingsStore& store, const char* name, int value)
{
    // Higher bits are lost: 65537 is stored as 1 and comes back as 1.
    const auto low = static_cast<std::uint16_t>(value & 0xFFFF);
    store.WriteBinary(kProductKey, name, &low, sizeof low);
}

// The array is taken by reference so that sizeof covers all of it: crZodColor with 12 colours
// expects 48 bytes. Changing an array's length or element type in the mirror therefore makes blobs
// stored earlier fail the size check.
template <typename T>
void ReadBlob(const CSettingsStore& store, const char* name, T& array)
{
    ReadExact(store, name, &array, sizeof array);
}

template <typename T>
void WriteBlob(CSettingsStore& store, const char* name, const T& array)
{
    store.WriteBinary(kProductKey, name, &array, sizeof array);
}

}  // namespace

void ReadLayoutSettings(const CSettingsStore& store)
{
    LayoutMirror& m = g_layoutMirror;
    ReadShort(store, "TKZeichen", m.nTKZeichen);
    // This flag is a global of its own, not a member of the mirror, but is stored along with it.
    ReadShort(store, "BkTransparent", g_bTransparentRings);
    ReadShort(store, "LayOut", m.nLayOut);
    ReadShort(store, "PVisible", m.nPVisible);
    ReadShort(store, "PComVisible", m.nPComVisible);
    ReadShort(store, "AVisible", m.nAVisible);
    ReadBlob(store, "SkalaColor", m.crSkalaColor);
    // The number bypasses ReadExact, so the flags have to be switched by hand below; otherwise a
    // store holding only this value would count as empty.
    long background = 0;
    if (store.ReadNumber(kProductKey, "BkColor", background)) {
        m.crBkColor = static_cast<COLORREF>(background);
        ValueTaken();
    }
    ReadBlob(store, "PlanetSize", m.dPlanetSize);
    ReadBlob(store, "RadixSettings", m.dRadixSettings);
    ReadBlob(store, "AspectColor", m.crAspectColor);
    ReadBlob(store, "PlanetColor", m.crPlanetColor);
    ReadBlob(store, "ZodColor", m.crZodColor);
    ReadBlob(store, "BkColorScale", m.crBkColorScale);
    ReadBlob(store, "AspStyle", m.nAspStyle);
    ReadBlob(store, "AspWidth", m.nAspWidth);
    ReadBlob(store, "ComObjects", m.dComObjects);
}

void WriteLayoutSettings(CSettingsStore& store)
{
    const LayoutMirror& m = g_layoutMirror;
    WriteShort(store, "TKZeichen", m.nTKZeichen);
    WriteShort(store, "BkTransparent", g_bTransparentRings);
    WriteShort(store, "LayOut", m.nLayOut);
    WriteShort(store, "PVisible", m.nPVisible);
    WriteShort(store, "PComVisible", m.nPComVisible);
    WriteShort(store, "AVisible", m.nAVisible);
    WriteBlob(store, "SkalaColor", m.crSkalaColor);
    store.WriteNumber(kProductKey, "BkColor", static_cast<long>(m.crBkColor));
    WriteBlob(store, "PlanetSize", m.dPlanetSize);
    WriteBlob(store, "RadixSettings", m.dRadixSettings);
    WriteBlob(store, "AspectColor", m.crAspectColor);
    WriteBlob(store, "PlanetColor", m.crPlanetColor);
    WriteBlob(store, "ZodColor", m.crZodColor);
    WriteBlob(store, "BkColorScale", m.crBkColorScale);
    WriteBlob(store, "AspStyle", m.nAspStyle);
    WriteBlob(store, "AspWidth", m.nAspWidth);
    WriteBlob(store, "ComObjects", m.dComObjects);
}
