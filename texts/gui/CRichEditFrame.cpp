#include "CRichEditFrame.h"

#include <wx/accel.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "CRichEditView.h"

CRichEditFrame::CRichEditFrame(wxDocument* doc, wxView* view, wxAuiMDIParentFrame* parent)
    : KzMdiChildFrame(doc, view, parent, wxID_ANY, "TextManager")
{
    // A row of its own above the text: a tab of the main window has no frame bar.
    m_pBar = new wxPanel(this);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const struct {
        int command;
        const char* label;
        const char* icon;
        const char* help;
    } tools[] = {
        {CRichEditView::kSave, "Speichern", "document-save", "Den Text in der Text-Datenbank speichern"},
        {CRichEditView::kExport, "Export", "document-send", "Den Text in eine Datei schreiben"},
        {CRichEditView::kImport, "Import", "document-open", "Eine Datei in den Text lesen"},
        {0, nullptr, nullptr, nullptr},
        {CRichEditView::kFont, "Schrift", "preferences-desktop-font", "Die Schrift der Auswahl"},
        {CRichEditView::kBold, "Fett", "format-text-bold", "Die Auswahl fett"},
        {CRichEditView::kItalic, "Kursiv", "format-text-italic", "Die Auswahl kursiv"},
        {0, nullptr, nullptr, nullptr},
        {CRichEditView::kAlignLeft, "Links", "format-justify-left", "Absatz links ausrichten"},
        {CRichEditView::kAlignCentre, "Zentriert", "format-justify-center", "Absatz zentrieren"},
        {CRichEditView::kAlignRight, "Rechts", "format-justify-right", "Absatz rechts ausrichten"},
    };
    for (const auto& t : tools) {
        if (!t.label) {
            row->AddSpacer(12);
            continue;
        }
        auto* button = new wxButton(m_pBar, CRichEditView::WxId(t.command), wxString::FromUTF8(t.label), wxDefaultPosition,
                                    wxDefaultSize, wxBU_EXACTFIT);
        const wxBitmap icon = wxArtProvider::GetBitmap(t.icon, wxART_BUTTON, wxSize(16, 16));
        if (icon.IsOk())
            button->SetBitmap(icon);
        button->SetToolTip(wxString::FromUTF8(t.help));
        row->Add(button, 0, wxALL, 2);
        m_buttons[t.command] = button;
    }
    m_pBar->SetSizer(row);
    wxAcceleratorEntry keys[] = {{wxACCEL_CTRL, 'S', CRichEditView::WxId(CRichEditView::kSave)},
                                 {wxACCEL_CTRL, 'B', CRichEditView::WxId(CRichEditView::kBold)},
                                 {wxACCEL_CTRL, 'I', CRichEditView::WxId(CRichEditView::kItalic)}};
    SetAcceleratorTable(wxAcceleratorTable(3, keys));
}

wxButton* CRichEditFrame::Button(int command) const
{
    const auto it = m_buttons.find(command);
    return it == m_buttons.end() ? nullptr : it->second;
}
