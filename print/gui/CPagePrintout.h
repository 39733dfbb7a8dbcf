#pragma once
// The window library's printout of a chart printout: the pages are laid out once for the
// paper the print goes to, then each page the printer, the preview or the PDF file asks
// for is drawn on its device through the page canvas, the chart graphic through the
// given drawing in the ink of the job's colour or black-and-white choice. The printer
// and the preview tell their paper and orientation before they ask for pages; the layout
// follows them.
#include <functional>
#include <memory>

#include <wx/print.h>

#include "CPrint.h"
#include "CPrintHost.h"
#include "CWxPageCanvas.h"
#include "ChartInk.h"
#include "PageLayout.h"

class CPagePrintout : public wxPrintout {
public:
    // Draws the chart graphic into a rectangle in the dc's whole pixels, ppi being their
    // resolution on the paper: the dots of the paper's grid on every device.
    using ChartDrawer = std::function<void(wxDC& dc, const wxRect& deviceBox, int ppi, ChartInk ink)>;

    // The printout draws for the host, which lives as long as it does.
    CPagePrintout(std::unique_ptr<CPrintHost> host, std::unique_ptr<CPrint> printout,
                  ChartDrawer chart, const wxString& title);

    // Lays out all pages for the job; false when there is nothing to print.
    bool LayOut();
    const PrintJob& Job() const { return m_pPrint->Job(); }
    // The paper of the device the print goes to, in tenths of a millimetre as it lies:
    // a paper or orientation other than the job's lays the pages out anew.
    void TakeDevicePaper(int width, int height);
    int PageCount() const { return m_bLaidOut ? m_pPrint->m_nPageCount : 0; }

    // The printer or the preview has set its paper (after the print dialog): the pages
    // are laid out for it.
    void OnPreparePrinting() override;
    bool OnBeginDocument(int startPage, int endPage) override;
    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool OnPrintPage(int page) override;

    // Pages printed upside down ("Kopfstehendes Querformat"): the PDF file and the
    // preview turn them half round; a printer's own surface is turned by the printing
    // system, which the print dialog's orientation tells.
    void SetUpsideDown(bool upsideDown) { m_bUpsideDown = upsideDown; }
    bool UpsideDown() const { return m_bUpsideDown; }

    // Page n drawn onto a device whose paper (in device pixels) is the rectangle.
    void DrawPage(wxDC& dc, int page, const wxRect& paperPixels);

private:
    void DrawUpright(wxDC& dc, int page, const wxRect& paperPixels);
    bool DrawEnlarged(wxDC& dc, int page, const wxRect& paperPixels, int times);
    bool DrawOnPrinterSurface(wxDC& dc, int page);

    std::unique_ptr<CPrintHost> m_pHost;
    std::unique_ptr<CPrint> m_pPrint;
    ChartDrawer m_chart;
    PrintInfo m_info;
    bool m_bLaidOut = false;
    bool m_bUpsideDown = false;
    int m_nShownPixel = 1;  // device pixels to a pixel shown, on a page drawn enlarged
};

// Moves the drawing of a cairo context so that the paper, width x height in its current
// units, has its top-left corner at the surface's own corner, whatever margins, turns
// and offsets the printing system put before it: a sheet's surface starts at the
// sheet's corner.
void MovePaperToSurfaceCorner(struct _cairo* cr, double width, double height);

// What the user is told when the parts chosen in the option dialog give no page (the
// texts of a chosen chapter are missing in the text database, for instance): no job
// starts and no empty file is written.
extern const char* const kNoPagesMessage;

// Writes all pages of the printout into a PDF file. The pages go into a new file beside
// the target, which replaces the target only when it is whole: a failed print leaves no
// half-written file and an older file of that name as it was. False with a German
// message naming the file on failure.
bool PrintToPdf(CPagePrintout& printout, const std::string& path, std::string& error);
