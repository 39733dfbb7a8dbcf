#include "PrintSetupDialogs.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <wx/fontdlg.h>
#include <wx/generic/prntdlgg.h>
#include <wx/gtk/print.h>
#include <wx/paper.h>
#include <wx/printdlg.h>
#include <wx/radiobox.h>

#include "CSettingsStore.h"
#include "FormatText.h"
#include "MessageBox.h"
#include "PrinterChoice.h"
#include "PrinterSettings.h"
#include "ToolkitLanguage.h"

namespace {

void ReportUnsaved()
{
    KzMessageBox("Die Druckeinstellungen konnten nicht in der Datei \xE2\x80\x9E" +
                     CSettingsStore::Get().FilePath() + "\xE2\x80\x9C gespeichert werden.",
                 "Kairoscope", MB_OK | MB_ICONERROR);
}

// The paper's size in tenths of a millimetre: the paper database's own for a known
// paper (Letter is 215.9 mm wide, not 215), else the whole millimetres of the data.
wxSize PaperTenths(const wxPrintData& data)
{
    if (data.GetPaperId() != wxPAPER_NONE)
        if (const wxPrintPaperType* type = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId()))
            return type->GetSize();
    return data.GetPaperSize() * 10;
}

// The known paper within a millimetre of the size (tenths of a millimetre, portrait).
wxPaperSize PaperIdNear(int width, int length)
{
    for (size_t i = 0; i < wxThePrintPaperDatabase->GetCount(); ++i) {
        const wxPrintPaperType* type = wxThePrintPaperDatabase->Item(i);
        const wxSize size = type->GetSize();
        if (std::abs(size.x - width) <= 10 && std::abs(size.y - length) <= 10)
            return type->GetId();
    }
    return wxPAPER_NONE;
}

bool KeepPrinter(const wxPrintData& data)
{
    StoredPrinter printer;
    printer.name = data.GetPrinterName().utf8_string();
    const wxSize tenths = PaperTenths(data);
    if (tenths.x > 0 && tenths.y > 0) {
        printer.paperWidth = std::min(tenths.x, tenths.y);
        printer.paperLength = std::max(tenths.x, tenths.y);
    }
    printer.landscape = data.GetOrientation() == wxLANDSCAPE;
    printer.upsideDown = data.IsOrientationReversed();
    return SaveStoredPrinter(printer);
}

// The system's page setup under the printer set-up's own title: printer, paper and
// orientation, and no button that prints.
class CPrinterSetupDialog : public wxGtkPageSetupDialog {
public:
    CPrinterSetupDialog(wxWindow* parent, wxPageSetupDialogData* data) : wxGtkPageSetupDialog(parent, data)
    {
        // The dialog is made by the system when it shows: the title is only kept here.
        m_title = wxString::FromUTF8("Druckereinrichtung");
    }
};

// What the print dialog chose last in this run of the program.
std::optional<wxPrintData>& DialogChoice()
{
    static std::optional<wxPrintData> choice;
    return choice;
}

}  // namespace

void KeepPrintDialogChoice(const wxPrintData& data)
{
    DialogChoice() = data;
}

wxPrintData ApplicationPrintData()
{
    const StoredPrinter printer = LoadStoredPrinter();
    wxPrintData data;
    data.SetPrinterName(wxString::FromUTF8(printer.name));
    const wxPaperSize id = PaperIdNear(printer.paperWidth, printer.paperLength);
    data.SetPaperId(id);
    if (id == wxPAPER_NONE)
        data.SetPaperSize(wxSize(printer.paperWidth / 10, printer.paperLength / 10));
    data.SetOrientation(printer.landscape ? wxLANDSCAPE : wxPORTRAIT);
    data.SetOrientationReversed(printer.upsideDown);
    // The print dialog's paper and orientation hold for the rest of the run: the next
    // preview shows the pages as they printed.
    if (const std::optional<wxPrintData>& choice = DialogChoice()) {
        const wxSize tenths = PaperTenths(*choice);
        const wxPaperSize chosen = PaperIdNear(std::min(tenths.x, tenths.y), std::max(tenths.x, tenths.y));
        data.SetPaperId(chosen);
        if (chosen == wxPAPER_NONE)
            data.SetPaperSize(wxSize(std::min(tenths.x, tenths.y) / 10, std::max(tenths.x, tenths.y) / 10));
        data.SetOrientation(choice->GetOrientation());
        data.SetOrientationReversed(choice->IsOrientationReversed());
    }
    return data;
}

wxSize PaperAsItLies(const wxPrintData& data)
{
    const wxSize tenths = PaperTenths(data);
    const wxSize portrait(std::min(tenths.x, tenths.y), std::max(tenths.x, tenths.y));
    return data.GetOrientation() == wxLANDSCAPE ? wxSize(portrait.y, portrait.x) : portrait;
}

wxPageSetupDialogData PageSetupDataFromSettings()
{
    LoadPrinterSettings();
    wxPageSetupDialogData data(ApplicationPrintData());
    data.SetMarginTopLeft(
        wxPoint(MarginMillimetres(g_rcPaperMargins.left), MarginMillimetres(g_rcPaperMargins.top)));
    data.SetMarginBottomRight(
        wxPoint(MarginMillimetres(g_rcPaperMargins.right), MarginMillimetres(g_rcPaperMargins.bottom)));
    data.SetMinMarginTopLeft(wxPoint(0, 0));
    data.SetMinMarginBottomRight(wxPoint(0, 0));
    data.EnableOrientation(true);
    data.EnableMargins(true);
    return data;
}

bool KeepPageSetup(const wxPageSetupDialogData& data)
{
    const wxPoint topLeft = data.GetMarginTopLeft();
    const wxPoint bottomRight = data.GetMarginBottomRight();
    g_rcPaperMargins = PageRect{topLeft.x * 100, topLeft.y * 100, bottomRight.x * 100, bottomRight.y * 100};
    const wxPrintData& printData = data.GetPrintData();
    // The page setup's paper and orientation replace what the print dialog chose.
    DialogChoice().reset();
    const bool kept = SavePrinterSettings() && KeepPrinter(printData);
    if (!kept)
        ReportUnsaved();
    return kept;
}

bool RunPageSetup(wxWindow* parent)
{
    // The system's page setup on this platform offers no margins: the window library's
    // own dialog does.
    wxPageSetupDialogData data = PageSetupDataFromSettings();
    wxGenericPageSetupDialog dialog(parent, &data);
    dialog.SetTitle("Seite einrichten");
    if (dialog.ShowModal() != wxID_OK)
        return false;
    return KeepPageSetup(dialog.GetPageSetupDialogData());
}

bool KeepPrinterSetup(const wxPrintData& data)
{
    // The set-up's choice replaces what a print dialog chose earlier in this run.
    DialogChoice().reset();
    const bool kept = KeepPrinter(data);
    if (!kept)
        ReportUnsaved();
    return kept;
}

bool RunPrinterSetup(wxWindow* parent)
{
    wxPageSetupDialogData data(ApplicationPrintData());
    CPrinterSetupDialog dialog(parent, &data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    return KeepPrinterSetup(dialog.GetPageSetupDialogData().GetPrintData());
}

bool KeepPrinterFont(const wxFont& font)
{
    if (!font.IsOk())
        return false;
    PrinterLogFont sized = g_lfPrinterFont;
    SetPrinterFontPoints(sized, font.GetFractionalPointSize());
    if (!sized.HasPrintableHeight()) {
        std::string points = FormatText("%g", font.GetFractionalPointSize());
        std::replace(points.begin(), points.end(), '.', ',');
        KzMessageBox("Druckerschrift: Eine Schrift von " + points +
                         " Punkt l\xC3\xA4sst sich nicht drucken; erlaubt sind 4,5 bis 96 Punkt. "
                         "Die Druckerschrift bleibt, wie sie war.",
                     "Kairoscope", MB_OK | MB_ICONWARNING);
        return false;
    }
    g_lfPrinterFont.SetFaceName(font.GetFaceName().utf8_string());
    SetPrinterFontPoints(g_lfPrinterFont, font.GetFractionalPointSize());
    g_lfPrinterFont.lfWeight = font.GetNumericWeight();
    g_lfPrinterFont.lfItalic = font.GetStyle() == wxFONTSTYLE_NORMAL ? 0 : 1;
    const bool kept = SavePrinterSettings();
    if (!kept)
        ReportUnsaved();
    return kept;
}

bool RunPrinterFontDialog(wxWindow* parent)
{
    LoadPrinterSettings();
    wxFontData data;
    data.SetInitialFont(wxFont(wxFontInfo(PrinterFontPoints(g_lfPrinterFont))
                                   .FaceName(wxString::FromUTF8(g_lfPrinterFont.FaceName()))
                                   .Weight(g_lfPrinterFont.lfWeight)
                                   .Italic(g_lfPrinterFont.lfItalic != 0)));
    data.EnableEffects(false);
    wxFontDialog dialog(parent, data);
    dialog.SetTitle(wxString::FromUTF8("Druckerschrift ändern"));
    UseGermanFontSample(dialog);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    return KeepPrinterFont(dialog.GetFontData().GetChosenFont());
}
