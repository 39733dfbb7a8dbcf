#include "PrintRoute.h"

#include "CDocumentPrintHost.h"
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
                                                 CWxPageCanvas::ChartDrawer chart)
{
    const PrinterPaper paper = PaperOf(LoadStoredPrinter());
    auto host = std::make_unique<CDocumentPrintHost>(doc, paper);
    std::unique_ptr<CPrint> printout = CreatePrintout(host->FindActiveChart()->GetChartKind(), host.get());
    if (!printout)
        return nullptr;
    return std::make_unique<CPagePrintout>(std::move(host), std::move(printout), paper, std::move(chart), title);
}

bool HasChartPrintout(UINT chartKind) { return CreatePrintout(chartKind, nullptr) != nullptr; }

bool RunPrint(wxWindow* parent, wxPrintout& printout)
{
    if (Runner())
        return Runner()(parent, printout);
    wxPrintDialogData data(ApplicationPrintData());
    wxPrinter printer(&data);
    return printer.Print(parent, &printout, true);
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
