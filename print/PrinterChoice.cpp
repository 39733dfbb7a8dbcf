#include "PrinterChoice.h"

#include <cmath>

#include "CSettingsStore.h"

namespace {

constexpr const char* kPrinterName = "PrinterName";
constexpr const char* kPaperWidth = "PaperWidth";
constexpr const char* kPaperLength = "PaperLength";
// 1 portrait, 2 landscape, as printer drivers count them.
constexpr const char* kOrientation = "PaperOrientation";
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
    return printer;
}

bool SaveStoredPrinter(const StoredPrinter& printer)
{
    CSettingsStore& store = CSettingsStore::Get();
    const bool name = store.WriteString(kProductKey, kPrinterName, printer.name);
    const bool width = store.WriteNumber(kProductKey, kPaperWidth, printer.paperWidth);
    const bool length = store.WriteNumber(kProductKey, kPaperLength, printer.paperLength);
    const bool orientation = store.WriteNumber(kProductKey, kOrientation, printer.landscape ? 2 : 1);
    return name && width && length && orientation;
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
