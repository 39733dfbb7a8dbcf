#include "PrinterChoice.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "CSettingsStore.h"

namespace {

constexpr const char* kPrinterName = "PrinterName";
constexpr const char* kPaperWidth = "PaperWidth";
constexpr const char* kPaperLength = "PaperLength";
// 1 portrait, 2 landscape, as printer drivers count them.
constexpr const char* kOrientation = "PaperOrientation";
// 1 when the page is printed upside down; the orientation above stays as drivers count it.
constexpr const char* kUpsideDown = "PaperUpsideDown";
// A paper smaller than a business card or larger than A0 is no paper the program prints on.
constexpr long kMinPaper = 500;
constexpr long kMaxPaper = 12000;

}  // namespace

StoredPrinter LoadStoredPrinter()
{
    const CSettingsStore& store = CSettingsStore::Get();
    StoredPrinter printer;
    store.ReadString(kProductKey, kPrinterName, printer.name);
    long width = 0, length = 0;
    if (store.ReadNumber(kProductKey, kPaperWidth, width) && store.ReadNumber(kProductKey, kPaperLength, length) &&
        width >= kMinPaper && width <= kMaxPaper && length >= kMinPaper && length <= kMaxPaper) {
        printer.paperWidth = static_cast<int>(width);
        printer.paperLength = static_cast<int>(length);
    }
    long orientation = 1;
    printer.landscape = store.ReadNumber(kProductKey, kOrientation, orientation) && orientation == 2;
    long upsideDown = 0;
    printer.upsideDown = store.ReadNumber(kProductKey, kUpsideDown, upsideDown) && upsideDown == 1;
    return printer;
}

bool SaveStoredPrinter(const StoredPrinter& printer)
{
    CSettingsStore& store = CSettingsStore::Get();
    const bool name = store.WriteString(kProductKey, kPrinterName, printer.name);
    const bool width = store.WriteNumber(kProductKey, kPaperWidth, printer.paperWidth);
    const bool length = store.WriteNumber(kProductKey, kPaperLength, printer.paperLength);
    const bool orientation = store.WriteNumber(kProductKey, kOrientation, printer.landscape ? 2 : 1);
    const bool upsideDown = store.WriteNumber(kProductKey, kUpsideDown, printer.upsideDown ? 1 : 0);
    return name && width && length && orientation && upsideDown;
}

namespace {

// Tenths of a millimetre as millimetres: "210", "215,9".
std::string Millimetres(long tenths)
{
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        text += "," + std::to_string(std::labs(tenths % 10));
    return text;
}

// A side of the kept paper in millimetres as written, or "?" when it is no number.
std::string Side(const CSettingsStore& store, const char* name, long& tenths, bool& usable)
{
    if (!store.ReadNumber(kProductKey, name, tenths)) {
        usable = false;
        return "?";
    }
    usable = usable && tenths >= kMinPaper && tenths <= kMaxPaper;
    return Millimetres(tenths);
}

}  // namespace

std::string StoredPaperFault()
{
    const CSettingsStore& store = CSettingsStore::Get();
    if (!store.ValueExists(kProductKey, kPaperWidth) && !store.ValueExists(kProductKey, kPaperLength))
        return {};
    long width = 0, length = 0;
    bool usable = true;
    const std::string w = Side(store, kPaperWidth, width, usable);
    const std::string l = Side(store, kPaperLength, length, usable);
    if (usable)
        return {};
    return "Auf das Papier " + w + " \xC3\x97 " + l + " mm aus der Druckereinrichtung (\xE2\x80\x9E" +
           std::string(kPaperWidth) + "\xE2\x80\x9C, \xE2\x80\x9E" + kPaperLength +
           "\xE2\x80\x9C in der Datei \xE2\x80\x9E" + store.FilePath() +
           "\xE2\x80\x9C) wird nicht gedruckt: erlaubt sind Breite und L\xC3\xA4nge von " + Millimetres(kMinPaper) +
           " bis " + Millimetres(kMaxPaper) +
           " mm. Bitte w\xC3\xA4hlen Sie das Papier in \xE2\x80\x9E" "Druckereinrichtung...\xE2\x80\x9C neu.";
}

PrinterPaper PaperOf(const StoredPrinter& printer)
{
    // Code 0 is none of the table's: the page model takes the width and length.
    return PrinterPaper{0, printer.paperWidth, printer.paperLength};
}

double PrinterFontPoints(const PrinterLogFont& font)
{
    if (font.lfHeight == 0)
        return 12.0;
    return std::abs(font.lfHeight) * 72.0 / 96.0;
}

void SetPrinterFontPoints(PrinterLogFont& font, double points)
{
    font.lfHeight = -static_cast<std::int32_t>(std::lround(std::max(1.0, points) * 96.0 / 72.0));
}

int MarginMillimetres(int hundredths) { return (hundredths + 50) / 100; }
