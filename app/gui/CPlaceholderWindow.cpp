/*
 * Opens a child window that holds nothing but a line of text. The document keeps the string it is
 * opened with and reads no file; the view picks its label by the template's document name.
 */
#include "CPlaceholderWindow.h"

#include <wx/app.h>
#include "KzMdi.h"
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "AppStringIds.h"
#include "FormatText.h"
#include "StringTable.h"

wxIMPLEMENT_DYNAMIC_CLASS(CPlaceholderDocument, wxDocument);
wxIMPLEMENT_DYNAMIC_CLASS(CPlaceholderView, wxView);

bool CPlaceholderDocument::OnOpenDocument(const wxString& text)
{
    m_opened = text;
    SetFilename(text, false);
    Modify(false);
    UpdateAllViews();
    return true;
}

bool CPlaceholderView::OnCreate(wxDocument* doc, long flags)
{
    auto* parent = dynamic_cast<wxAuiMDIParentFrame*>(wxTheApp->GetTopWindow());
    const wxString kind = doc->GetDocumentTemplate()->GetDocumentName();
    auto* frame = new KzMdiChildFrame(doc, this, parent, wxID_ANY, kind);
    // "Kairos" has a fixed text; any other kind has its own name put into the general one.
    const std::string text =
        kind == "Kairos" ? LoadKzString(IDS_CHART_PLACEHOLDER)
                         : FormatText(LoadKzString(IDS_WINDOW_PLACEHOLDER), kind.utf8_string());
    auto* label = new wxStaticText(frame, wxID_ANY, wxString::FromUTF8(text));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(label, 0, wxALL, 24);
    frame->SetSizer(sizer);
    frame->Show();
    m_frame = frame;
    return wxView::OnCreate(doc, flags);
}

bool CPlaceholderView::OnClose(bool deleteWindow)
{
    if (!wxView::OnClose(deleteWindow))
        return false;
    // Without deleteWindow the frame is left alone here.
    if (deleteWindow && m_frame) {
        m_frame->Destroy();
        m_frame = nullptr;
    }
    return true;
}
