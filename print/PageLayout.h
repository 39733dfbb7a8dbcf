#pragma once
// Paper, margins and the page model: the printable area of the printer's paper, and the
// page of 60 x 88 layout units that every printout draws on.
#include "KzTypes.h"
#include "PageCanvas.h"

// The printer's paper as its driver reports it: the paper code and, for codes the
// table does not know, its own width and length in tenths of a millimetre.
struct PrinterPaper {
    int paperSize = 9;  // A4
    int paperWidth = 0;
    int paperLength = 0;

    bool operator==(const PrinterPaper&) const = default;
};

// Width and height of the paper in tenths of a millimetre, portrait.
KzSize PaperSizeOf(const PrinterPaper& paper);

// The printable area in page units from the paper and the margins (hundredths of a
// millimetre, as the page-setup dialog keeps them).
PageRect PrintableArea(const PrinterPaper& paper, const PageRect& marginsHundredths);

struct PageLayout {
    int unit = 30;        // one layout unit, 0.1 mm
    int fontHeight = 50;  // the text height of the printouts' tables
    int textMargin = 20;
    int halfUnit = 15;
    PageRect page;        // 60 x 88 units
};

// The page model for the printable area at the size percentage of the options word. The
// printouts lay their pages out at 100 % and let the job's placement scale the whole
// drawn page (PrintJob::Placement).
PageLayout CalcPageLayout(const PageRect& area, DWORD options);
// The same at a size percentage of 20..100. A smaller page stays in the middle of the
// printable area.
PageLayout CalcPageLayoutAt(const PageRect& area, int percent);

// GDI's MulDiv: a * b / c rounded half away from zero, -1 when c is 0.
int KzMulDiv(int a, int b, int c);
