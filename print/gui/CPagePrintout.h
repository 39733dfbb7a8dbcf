#pragma once
// The window library's printout of a chart printout: the pages are laid out once, then
// each page the printer, the preview or the PDF file asks for is drawn on its device
// through the page canvas, the chart graphic through the given drawing in the ink of the
// job's colour or black-and-white choice.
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
    // Draws the chart graphic into a rectangle in device pixels of the dc, ppi being the
    // device's resolution on the paper.
    using ChartDrawer = std::function<void(wxDC& dc, const wxRect& deviceBox, int ppi, ChartInk ink)>;

    // The printout draws for the host, which lives as long as it does.
    CPagePrintout(std::unique_ptr<CPrintHost> host, std::unique_ptr<CPrint> printout,
                  const PrinterPaper& paper, ChartDrawer chart, const wxString& title);

    // Lays out all pages; false when there is nothing to print.
    bool LayOut();
    const PrinterPaper& Paper() const { return m_paper; }
    int PageCount() const { return m_bLaidOut ? m_pPrint->m_nPageCount : 0; }

    bool OnBeginDocument(int startPage, int endPage) override;
    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool OnPrintPage(int page) override;

    // Page n drawn onto a device whose paper (in device pixels) is the rectangle.
    void DrawPage(wxDC& dc, int page, const wxRect& paperPixels);

private:
    std::unique_ptr<CPrintHost> m_pHost;
    std::unique_ptr<CPrint> m_pPrint;
    PrinterPaper m_paper;
    ChartDrawer m_chart;
    PrintInfo m_info;
    bool m_bLaidOut = false;
};

// Writes all pages of the printout into a PDF file. The pages go into a new file beside
// the target, which replaces the target only when it is whole: a failed print leaves no
// half-written file and an older file of that name as it was. False with a German
// message naming the file on failure.
bool PrintToPdf(CPagePrintout& printout, const std::string& path, std::string& error);
