/*
 * Reports the page range from the view's print job, forwards the printing calls to the view, and
 * starts a print through an installed runner or else the system's dialog.
 */
#include "CChartPrintout.h"

#include "CKairoscopePrint.h"
#include "CKairoscopeView.h"

namespace {

PrintRunner& Runner()
{
    // Built on first use, and empty until SetPrintRunner fills it.
    static PrintRunner runner;
    return runner;
}

}  // namespace

CChartPrintout::CChartPrintout(CKairoscopeView* view, const wxString& title)
    : wxPrintout(title), m_pView(view)
{
}

bool CChartPrintout::HasPage(int page)
{
    const CKairoscopePrint* job = m_pView->PrintJob();
    return job && page >= 1 && page <= job->PageCount();
}

void CChartPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    // No job counts as zero pages: all four values become 0, while a job of 3 pages gives 1, 3, 1,
    // 3.
    const CKairoscopePrint* job = m_pView->PrintJob();
    const int count = job ? job->PageCount() : 0;
    *minPage = count > 0 ? 1 : 0;
    *maxPage = count;
    *pageFrom = *minPage;
    *pageTo = count;
}

void CChartPrintout::OnBeginPrinting() { m_pView->BeginPrinting(); }

bool CChartPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc)
        return false;
    m_pView->PrintPage(*dc, GetLogicalPageRect(), page);
    return true;
}

void CChartPrintout::OnEndPrinting() { m_pView->EndPrinting(); }

bool RunPrint(wxWindow* parent, wxPrintout& printout)
{
    if (Runner())
        return Runner()(parent, printout);
    wxPrinter printer;
    // The last argument asks for the print dialog first.
    return printer.Print(parent, &printout, true);
}

void SetPrintRunner(PrintRunner runner) { Runner() = std::move(runner); }
