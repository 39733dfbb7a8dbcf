#include "PrintSetupDialogs.h"

#include <wx/fontdlg.h>
#include <wx/generic/prntdlgg.h>
#include <wx/paper.h>
#include <wx/printdlg.h>
#include <wx/radiobox.h>

#include "CSettingsStore.h"
#include "MessageBox.h"
#include "PrinterChoice.h"
#include "PrinterSettings.h"

namespace {

void ReportUnsaved()
{
    KzMessageBox("Die Druckeinstellungen konnten nicht in der Datei \xE2\x80\x9E" +
                     CSettingsStore::Get().FilePath() + "\xE2\x80\x9C gespeichert werden.",
                 "Kairoscope", MB_OK | MB_ICONERROR);
}

bool KeepPrinter(const wxPrintData& data)
{
    StoredPrinter printer;
    printer.name = data.GetPrinterName().utf8_string();
    wxSize mm = data.GetPaperSize();
    if (data.GetPaperId() != wxPAPER_NONE)
        if (const wxPrintPaperType* type = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId()))
            mm = type->GetSize() / 10;
    if (mm.x > 0 && mm.y > 0) {
        printer.paperWidth = std::min(mm.x, mm.y) * 10;
        printer.paperLength = std::max(mm.x, mm.y) * 10;
    }
    return SaveStoredPrinter(printer);
}

}  // namespace

wxPrintData ApplicationPrintData()
{
    const StoredPrinter printer = LoadStoredPrinter();
    wxPrintData data;
    data.SetPrinterName(wxString::FromUTF8(printer.name));
    const wxSize mm(printer.paperWidth / 10, printer.paperLength / 10);
    const wxPaperSize id = wxThePrintPaperDatabase->GetSize(mm * 10);
    data.SetPaperId(id);
    if (id == wxPAPER_NONE)
        data.SetPaperSize(mm);
    data.SetOrientation(wxPORTRAIT);
    return data;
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
    data.EnableOrientation(false);
    data.EnableMargins(true);
    return data;
}

bool KeepPageSetup(const wxPageSetupDialogData& data)
{
    const wxPoint topLeft = data.GetMarginTopLeft();
    const wxPoint bottomRight = data.GetMarginBottomRight();
    g_rcPaperMargins = PageRect{topLeft.x * 100, topLeft.y * 100, bottomRight.x * 100, bottomRight.y * 100};
    wxPrintData printData = data.GetPrintData();
    printData.SetOrientation(wxPORTRAIT);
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
    // Every printout is portrait: the orientation is shown, not offered.
    if (dialog.m_orientationRadioBox)
        dialog.m_orientationRadioBox->Disable();
    if (dialog.ShowModal() != wxID_OK)
        return false;
    return KeepPageSetup(dialog.GetPageSetupDialogData());
}

bool RunPrinterSetup(wxWindow* parent)
{
    wxPrintDialogData data(ApplicationPrintData());
    wxPrintDialog dialog(parent, &data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const bool kept = KeepPrinter(dialog.GetPrintDialogData().GetPrintData());
    if (!kept)
        ReportUnsaved();
    return kept;
}

bool KeepPrinterFont(const wxFont& font)
{
    if (!font.IsOk())
        return false;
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
    if (dialog.ShowModal() != wxID_OK)
        return false;
    return KeepPrinterFont(dialog.GetFontData().GetChosenFont());
}
