/*
 * Holds the printer font, the paper margins and the dialog choices in globals, and moves font,
 * margins and option words to and from the settings store. PutInt and GetInt fix the byte form of
 * every number in the two binary values, so ToBytes and FromBytes, and the saving and loading of
 * the margins, have to agree on order and offsets. Loading brings stored values into range before
 * they stay in the globals, whereas saving writes the globals just as they stand.
 */
#include "PrinterSettings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "CSettingsStore.h"
#include "PrintOptions.h"

// LoadPrinterSettings does not fill this word: it stays 0 until SetPrintOptions or a direct
// assignment changes it.
DWORD g_dwPrintOptions = 0;
PrinterLogFont g_lfPrinterFont;
// 15 mm on each side, kept when the settings file has no usable margins.
PageRect g_rcPaperMargins{1500, 1500, 1500, 1500};
PageRect g_rcPrintable;
BOOL g_bDialogColour = FALSE;
int g_nChartScale = 1;

namespace {

constexpr const char* kPrinterFontValue = "PrinterFont";
constexpr const char* kPaperMarginsValue = "PaperMargins";

// What the settings file may hold is taken within what a printer can use: margins of
// up to 10 cm and a weight the font tools know. A larger or negative value would
// otherwise overflow the page model's arithmetic.
constexpr int kMaxMargin = 10000;  // hundredths of a millimetre

// -5 becomes 0, and 12000 becomes 10000, which is 100 mm.
int StoredMargin(std::int32_t value) { return std::clamp<std::int32_t>(value, 0, kMaxMargin); }

// Appends the lowest byte first whatever the machine's own byte order: 1500 is 0x05DC and is
// written as DC 05 00 00.
void PutInt(std::vector<std::uint8_t>& bytes, std::int32_t value)
{
    // Shifting the unsigned form keeps a negative number's bit pattern, so -16 is written as F0 FF
    // FF FF.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// Undoes PutInt. It does not check the length: four bytes must exist from the given offset on,
// which both callers ensure by testing the size first.
std::int32_t GetInt(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    std::uint32_t bits = 0;
    // Starts at the highest byte, so each earlier one is pushed up by eight bits as the next comes
    // in.
    for (int k = 3; k >= 0; --k)
        bits = bits << 8 | bytes[at + static_cast<std::size_t>(k)];
    return static_cast<std::int32_t>(bits);
}

}  // namespace

// Five numbers of 4 bytes, eight single bytes and the 32 bytes of the face make the 60 of
// kStoredSize. A change of order or size here must be matched by the offsets in FromBytes.
std::vector<std::uint8_t> PrinterLogFont::ToBytes() const
{
    std::vector<std::uint8_t> bytes;
    for (const std::int32_t value : {lfHeight, lfWidth, lfEscapement, lfOrientation, lfWeight})
        PutInt(bytes, value);
    for (const std::uint8_t value : {lfItalic, lfUnderline, lfStrikeOut, lfCharSet,
                                     lfOutPrecision, lfClipPrecision, lfQuality,
                                     lfPitchAndFamily})
        bytes.push_back(value);
    for (const char c : lfFaceName)
        bytes.push_back(static_cast<std::uint8_t>(c));
    return bytes;
}

bool PrinterLogFont::FromBytes(const std::vector<std::uint8_t>& bytes)
{
    // Tested before the first assignment, so a refused record leaves the font whole and the fixed
    // offsets below stay inside the bytes.
    if (bytes.size() != kStoredSize)
        return false;
    lfHeight = GetInt(bytes, 0);
    lfWidth = GetInt(bytes, 4);
    lfEscapement = GetInt(bytes, 8);
    lfOrientation = GetInt(bytes, 12);
    lfWeight = GetInt(bytes, 16);
    // Same order as in ToBytes: lfItalic is byte 20, lfPitchAndFamily byte 27, and the face begins
    // at 28.
    std::uint8_t* small[] = {&lfItalic, &lfUnderline, &lfStrikeOut, &lfCharSet,
                             &lfOutPrecision, &lfClipPrecision, &lfQuality, &lfPitchAndFamily};
    for (std::size_t k = 0; k < 8; ++k)
        *small[k] = bytes[20 + k];
    for (std::size_t k = 0; k < lfFaceName.size(); ++k)
        lfFaceName[k] = static_cast<char>(bytes[28 + k]);
    // A face that fills all 32 bytes keeps its last byte for the end of the name.
    lfFaceName.back() = '\0';
    return true;
}

std::string PrinterLogFont::FaceName() const
{
    // The bounded length search stops at 32 characters even if the array holds no zero.
    return std::string(lfFaceName.data(), strnlen(lfFaceName.data(), lfFaceName.size()));
}

void PrinterLogFont::SetFaceName(const std::string& face)
{
    // Clearing first removes the rest of a longer earlier name and supplies the closing zero, as
    // at most 31 bytes are copied over it.
    lfFaceName.fill('\0');
    std::memcpy(lfFaceName.data(), face.data(), std::min(face.size(), lfFaceName.size() - 1));
}

bool PrinterLogFont::HasPrintableHeight() const
{
    // Widened to 64 bits before the sign is dropped, because the lowest 32-bit value has no
    // positive counterpart in 32 bits.
    const std::int64_t size = std::abs(std::int64_t{lfHeight});
    return size >= kMinHeight && size <= kMaxHeight;
}

// The height comes from the caller, not from lfHeight. Width, angles, underline and strike-out are
// not passed on to the page font.
PageFont PrinterLogFont::ToPageFont(int height) const
{
    PageFont font;
    font.face = FaceName();
    font.height = height;
    font.weight = lfWeight;
    font.italic = lfItalic != 0;
    font.charset = lfCharSet;
    return font;
}

void LoadPrinterSettings()
{
    const CSettingsStore& store = CSettingsStore::Get();
    std::vector<std::uint8_t> bytes;
    if (store.ReadBinary(kProductKey, kPrinterFontValue, bytes) && g_lfPrinterFont.FromBytes(bytes)) {
        // A stored height outside prints in the default font: a text font many times the
        // page's width would break every word into fragments over scores of pages.
        if (!g_lfPrinterFont.HasPrintableHeight())
            g_lfPrinterFont.lfHeight = PrinterLogFont{}.lfHeight;
        // Only a font that was really read gets here; otherwise the global keeps its earlier
        // weight.
        g_lfPrinterFont.lfWeight = std::clamp<std::int32_t>(g_lfPrinterFont.lfWeight, 0, 1000);
    }
    bytes.clear();
    // Four numbers of 4 bytes, in the order left, top, right, bottom that SavePrinterSettings
    // writes.
    if (store.ReadBinary(kProductKey, kPaperMarginsValue, bytes) && bytes.size() == 16)
        g_rcPaperMargins = PageRect{StoredMargin(GetInt(bytes, 0)), StoredMargin(GetInt(bytes, 4)),
                                    StoredMargin(GetInt(bytes, 8)), StoredMargin(GetInt(bytes, 12))};
}

bool SavePrinterSettings()
{
    CSettingsStore& store = CSettingsStore::Get();
    const std::vector<std::uint8_t> font = g_lfPrinterFont.ToBytes();
    std::vector<std::uint8_t> margins;
    for (const int value : {g_rcPaperMargins.left, g_rcPaperMargins.top, g_rcPaperMargins.right,
                            g_rcPaperMargins.bottom})
        PutInt(margins, value);
    // Both writes run before their results are joined, so a failed font write does not keep the
    // margins from being written.
    const bool fontSaved =
        store.WriteBinary(kProductKey, kPrinterFontValue, font.data(), font.size());
    const bool marginsSaved =
        store.WriteBinary(kProductKey, kPaperMarginsValue, margins.data(), margins.size());
    return fontSaved && marginsSaved;
}

DWORD LoadDialogOptions(const std::string& valueName)
{
    long value = 0;
    // The default stands in only when no number could be read; a stored 0 counts as a choice and
    // is returned.
    if (!CSettingsStore::Get().ReadNumber(kProductKey, valueName, value))
        return PrintOption::kDefault;
    return static_cast<DWORD>(value);
}

bool SaveDialogOptions(const std::string& valueName, DWORD options)
{
    return CSettingsStore::Get().WriteNumber(kProductKey, valueName, static_cast<long>(options));
}
