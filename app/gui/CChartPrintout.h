#pragma once
// The window library's printout of a chart view: the print path and the preview call it
// page by page, and it hands each call to the chart view's printing hooks, which own the
// print job. The print path runs through a replaceable runner: the system's print dialog
// in the program, a hand-driven run onto a bitmap in tests (no printer there).
#include <functional>

#include <wx/print.h>

class CKairoscopeView;

class CChartPrintout : public wxPrintout {
public:
    CChartPrintout(CKairoscopeView* view, const wxString& title);

    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    void OnBeginPrinting() override;
    bool OnPrintPage(int page) override;
    void OnEndPrinting() override;

private:
    CKairoscopeView* m_pView;
};

// Prints the printout; false when nothing was printed (cancelled or failed).
using PrintRunner = std::function<bool(wxWindow* parent, wxPrintout& printout)>;
bool RunPrint(wxWindow* parent, wxPrintout& printout);
// An empty runner puts the system's print dialog back.
void SetPrintRunner(PrintRunner runner);
