#include "CRichView.h"

#include "HtmlTextPages.h"

CRichView::CRichView(wxWindow* parent, const wxRect& rect)
    : wxRichTextCtrl(parent, kChartChildId, wxEmptyString, rect.GetPosition(), rect.GetSize(),
                     wxRE_MULTILINE | wxRE_READONLY | wxBORDER_NONE)
{
}

void CRichView::LoadText(int textKind, const std::array<int, 3>& key)
{
    const std::optional<HtmlPageText> row = ReadTextRow(textKind, key);
    m_nTextKind = textKind;
    m_key = key;
    Freeze();
    Clear();
    if (row) {
        BeginBold();
        BeginFontSize(13);
        WriteText(wxString::FromUTF8(row->title));
        EndFontSize();
        EndBold();
        Newline();
        Newline();
        WriteText(wxString::FromUTF8(row->text));
    }
    SetInsertionPoint(0);
    ShowPosition(0);
    DiscardEdits();
    GetCommandProcessor()->ClearCommands();
    Thaw();
}
