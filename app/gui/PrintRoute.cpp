#include "PrintRoute.h"

#include <algorithm>

#include <wx/gauge.h>

#include "CDocumentPrintHost.h"
#include "CMainFrame.h"
#include "CPrintTransitPrognose.h"
#include "ChartPrintouts.h"
#include "PrintSetupDialogs.h"
#include "PrinterChoice.h"

namespace {

PrintRunner& Runner()
{
    static PrintRunner runner;
    return runner;
}

}  // namespace

std::unique_ptr<CPagePrintout> MakeChartPrintout(const CChartDocument& doc, const wxString& title,
                                                 CWxPageCanvas::ChartDrawer chart, bool forecastShown)
{
    const PrinterPaper paper = PaperOf(LoadStoredPrinter());
    // The layout of the text pages shows its progress in the main window's status bar.
    auto progress = [](bool show, int pos, int range) {
        wxGauge* gauge = g_pMainFrame ? g_pMainFrame->Progress() : nullptr;
        if (!gauge)
            return;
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
    return std::make_unique<CPagePrintout>(std::move(host), std::move(printout), std::move(chart), title);
}

bool HasChartPrintout(UINT chartKind) { return CreateChartPrintout(chartKind, nullptr) != nullptr; }

bool RunPrint(wxWindow* parent, wxPrintout& printout)
{
    if (Runner())
        return Runner()(parent, printout);
    wxPrintDialogData data(ApplicationPrintData());
    wxPrinter printer(&data);
    if (!printer.Print(parent, &printout, true))
        return false;
    KeepPrintDialogChoice(printer.GetPrintDialogData().GetPrintData());
    return true;
}

void SetPrintRunner(PrintRunner runner) { Runner() = std::move(runner); }

bool PrintWithoutDialog(wxWindow* parent, wxPrintout& printout, const std::string& printerName)
{
    if (Runner())
        return Runner()(parent, printout);
    wxPrintData printData = ApplicationPrintData();
    if (!printerName.empty())
        printData.SetPrinterName(wxString::FromUTF8(printerName));
    wxPrintDialogData data(printData);
    wxPrinter printer(&data);
    return printer.Print(parent, &printout, false);
}
