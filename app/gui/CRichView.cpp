/*
 * Shows one text record as a bold title over its body. The constructor sets the basic style, and
 * LoadText goes back to it before writing each record.
 */
#include "CRichView.h"

#include "ChartTextSource.h"

CRichView::CRichView(wxWindow* parent, const wxRect& rect)
    : wxRichTextCtrl(parent, kChartChildId, wxEmptyString, rect.GetPosition(), rect.GetSize(),
                     wxRE_MULTILINE | wxRE_READONLY | wxBORDER_NONE)
{
    // Its own face: the chart window's bold label font is no reading font.
    const wxFont face(wxFontInfo(11).Family(wxFONTFAMILY_ROMAN));
    SetFont(face);
    wxRichTextAttr basic;
    basic.SetFont(face);
    basic.SetFontWeight(wxFONTWEIGHT_NORMAL);
    SetBasicStyle(basic);
    SetDefaultStyle(basic);
    SetMargins(10, 8);
}

void CRichView::LoadText(ChartTextSource& texts, int textKind, const std::array<int, 3>& key)
{
    // Looked up before anything changes: if this throws, the kind, the key and the text on view
    // still belong together.
    const std::optional<TextRecord> row = texts.FindPlain(textKind, key);
    m_nTextKind = textKind;
    m_key = key;
    Freeze();
    Clear();
    if (row) {
        SetDefaultStyle(GetBasicStyle());
        const wxString title = wxString::FromUTF8(row->title);
        WriteText(title + "\n\n" + wxString::FromUTF8(row->text));
        // The title stands out; the text keeps the control's own face.
        wxRichTextAttr heading;
        heading.SetFontWeight(wxFONTWEIGHT_BOLD);
        heading.SetFontSize(13);
        // The end is exclusive: a 5-character title is styled over 0 to 5, leaving the line breaks
        // out.
        SetStyle(0, static_cast<long>(title.length()), heading);
    }
    SetInsertionPoint(0);
    ShowPosition(0);
    DiscardEdits();
    // Writing and styling leave undo steps; a freshly loaded text starts without them.
    GetCommandProcessor()->ClearCommands();
    Thaw();
}
