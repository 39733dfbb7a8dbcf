#pragma once
// The printer and paper the user chose in the printer setup and page setup, kept in the
// settings file beside the printer font and the margins, and the printer font in the
// points a font dialog shows.
#include <string>

#include "PageLayout.h"
#include "PrinterSettings.h"

struct StoredPrinter {
    std::string name;        // empty: the system's default printer
    int paperWidth = 2100;   // tenths of a millimetre, portrait
    int paperLength = 2970;
    bool landscape = false;  // the paper lies across
    bool upsideDown = false; // the page is turned half round ("Kopfstehendes Querformat")
};

StoredPrinter LoadStoredPrinter();
// False when the settings file could not be written.
bool SaveStoredPrinter(const StoredPrinter& printer);
// What keeps the paper kept in the settings file from being printed on: a width or
// length edited by hand to a size no paper has. Empty when the paper prints (a paper
// never chosen is A4).
std::string StoredPaperFault();
// The paper as the page model takes it: by its size, whatever the driver calls it.
PrinterPaper PaperOf(const StoredPrinter& printer);

// The font record keeps a height in screen pixels at 96 per inch, negative for the
// character height: -16 is 12 points.
double PrinterFontPoints(const PrinterLogFont& font);
void SetPrinterFontPoints(PrinterLogFont& font, double points);

// Margins: the page setup shows millimetres, the settings keep hundredths.
int MarginMillimetres(int hundredths);
