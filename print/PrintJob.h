#pragma once
// What one print job prints on: the paper as it lies in the printer, the margins, the
// size of the page model and whether it prints in colour or in black and white. It is made once from the page setup and the option dialog,
// takes the paper and orientation the print dialog chose, and is handed alike to the
// layout, the preview, the printer and the PDF file, so that all of them see the same
// pages.
#include "KzTypes.h"
#include "PageLayout.h"

// Where the page model lands on the paper: a point (x, y) of the page, in tenths of a
// millimetre with y up, is printed at (offsetX + factor x, offsetY + factor y).
struct PagePlacement {
    double factor = 1;
    double offsetX = 0;
    double offsetY = 0;
};

struct PrintJob {
    PrinterPaper paper;  // portrait
    bool landscape = false;
    PageRect margins{1500, 1500, 1500, 1500};  // hundredths of a millimetre
    int sizePercent = 100;
    bool colour = true;

    // Width and height of the paper as it lies, in tenths of a millimetre.
    KzSize PaperSize() const;
    // The printable area in page units on the paper as it lies.
    PageRect Area() const;
    // Takes the paper of the device the print goes to (tenths of a millimetre, as it
    // lies). A size within rounding of the job's own paper keeps that paper; true when
    // the job changed.
    bool TakeDevicePaper(int width, int height);
    // The pages are laid out at 100 %; the size shrinks the whole page, its type, lines
    // and chart alike, about the middle of the printable area.
    PagePlacement Placement() const;

    bool operator==(const PrintJob&) const = default;
};

// The job of the page setup's paper and margins and the option dialog's options word
// (its size and its colour or black-and-white choice).
PrintJob MakePrintJob(const PrinterPaper& paper, const PageRect& marginsHundredths, DWORD options);
