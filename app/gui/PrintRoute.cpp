/*
 * Builds the page printout of a chart document and sends printouts to the printer, with or without
 * a dialog. MakeChartPrintout reads the paper from ApplicationPrintData(), which the two print
 * functions also hand to wxPrinter, so that layout and job start from the same paper. Both print
 * functions first try the function held in Runner() and go to wxPrinter when it is empty.
 */
#include "PrintRoute.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/gauge.h>

#include "CChartPrintPicture.h"
#include "CDocumentPrintHost.h"
#include "CMainFrame.h"
#include "CPrintTransitPrognose.h"
#include "CWxDrawSurface.h"
#include "ChartDocument.h"
#include "ChartPrintouts.h"
#include "PrintSetupDialogs.h"
#include "PrinterChoice.h"
#include "PrinterSettings.h"

namespace {

PrintRunner& Runner()
{
    static PrintRunner runner;
    return runner;
}

// The chart's picture made anew for the page, its labels measured as the window
// measures them.
void DrawPrintedChart(CChartDocument& doc, wxDC& dc, const wxRect& box, int ppi, ChartInk ink)
{
    wxBitmap measureBitmap(1, 1);
    wxMemoryDC measureDc(measureBitmap);
    CWxDrawSurface measure(measureDc);
    CChartPrintPicture picture(doc, measure);
    CWxDrawSurface device(dc, ppi);
    // GetRight() and GetBottom() name the last pixel inside the box, and the edge after it is
    // passed: x 10 and width 100 give 109, passed as 110.
    picture.Draw(device, KzRect{box.x, box.y, box.GetRight() + 1, box.GetBottom() + 1}, ink, g_nChartScale);
}

}  // namespace

std::unique_ptr<CPagePrintout> MakeChartPrintout(CChartDocument& doc, const wxString& title, bool forecastShown)
{
    const PrinterPaper paper = PaperOf(LoadStoredPrinter());
    // The paper and orientation the preview and the print dialog start from: the
    // printer set-up's, or what a print dialog chose earlier in this run.
    const wxPrintData printData = ApplicationPrintData();
    const wxSize lies = PaperAsItLies(printData);
    // The layout of the text pages shows its progress in the main window's status bar.
    auto progress = [](bool show, int pos, int range) {
        wxGauge* gauge = g_pMainFrame ? g_pMainFrame->Progress() : nullptr;
        if (!gauge)
            return;
        // The gauge gets a range of at least 1: a range of 0 becomes 1, and a pos of 5 is then
        // held at 1.
        gauge->SetRange(std::max(range, 1));
        gauge->SetValue(std::clamp(pos, 0, std::max(range, 1)));
        gauge->Show(show);
    };
    auto host = std::make_unique<CDocumentPrintHost>(doc, paper, progress);
    std::unique_ptr<CPrint> printout = CreateChartPrintout(host->FindActiveChart()->GetChartKind(), host.get());
    if (!printout)
        return nullptr;
    if (auto* forecast = dynamic_cast<CPrintTransitPrognose*>(printout.get()))
        forecast->SetForecastShown(forecastShown);
    auto chart = [&doc](wxDC& dc, const wxRect& box, int ppi, ChartInk ink) { DrawPrintedChart(doc, dc, box, ppi, ink); };
    // The printout was made with the host's bare pointer, so the page takes both. The drawing
    // function holds doc by reference: doc must outlive the page.
    auto page = std::make_unique<CPagePrintout>(std::move(host), std::move(printout), chart, title);
    page->TakeDevicePaper(lies.x, lies.y);
    page->SetUpsideDown(printData.IsOrientationReversed());
    return page;
}

// Makes a printout without a host just to see whether the kind has one, then drops it; so making
// one must not need the host.
bool HasChartPrintout(UINT chartKind) { return CreateChartPrintout(chartKind, nullptr) != nullptr; }

bool RunPrint(wxWindow* parent, wxPrintout& printout)
{
    if (Runner())
        return Runner()(parent, printout);
    wxPrintDialogData data(ApplicationPrintData());
    wxPrinter printer(&data);
    if (!printer.Print(parent, &printout, true))
        return false;
    // A cancelled or failed print has returned above, so its choices are not kept.
    KeepPrintDialogChoice(printer.GetPrintDialogData().GetPrintData());
    return true;
}

void SetPrintRunner(PrintRunner runner) { Runner() = std::move(runner); }

bool PrintWithoutDialog(wxWindow* parent, wxPrintout& printout, const std::string& printerName)
{
    if (Runner())
        return Runner()(parent, printout);
    wxPrintData printData = ApplicationPrintData();
    // An empty name leaves the printer of the application's print data.
    if (!printerName.empty())
        printData.SetPrinterName(wxString::FromUTF8(printerName));
    wxPrintDialogData data(printData);
    wxPrinter printer(&data);
    return printer.Print(parent, &printout, false);
}
