#include "CRichView.h"

#include <optional>

#include "CRichConnect.h"
#include "RtfReader.h"
#include "TextSource.h"
#include "TextSplit.h"

namespace {
int FormatOf(const std::string& value) { return IsRtfText(value) ? kRichFormatRtf : kRichFormatText; }
}  // namespace

CRichView::CRichView(wxWindow* parent, const wxRect& rect, wxWindowID id, bool readOnly)
    : wxRichTextCtrl(parent, id, wxEmptyString, rect.GetPosition(), rect.GetSize(),
                     wxRE_MULTILINE | (readOnly ? wxRE_READONLY : 0) | wxBORDER_NONE)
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

void CRichView::LoadText(TextSource& texts, int textKind, const std::string& textId)
{
    const std::optional<TextRecord> row = texts.Find(textKind, textId);
    m_nTextKind = textKind;
    m_strTextId = textId;
    Freeze();
    Clear();
    SetDefaultStyle(GetBasicStyle());
    if (row) {
        CRichConnect::LoadFromBuffer(*this, FormatOf(row->title), row->title);
        SetInsertionPointEnd();
        CRichConnect::LoadFromBuffer(*this, kRichFormatText | kRichSelectionOnly, "\r\n\r\n");
        SetInsertionPointEnd();
        CRichConnect::LoadFromBuffer(*this, FormatOf(row->text) | kRichSelectionOnly, row->text);
    }
    SetInsertionPoint(0);
    ShowPosition(0);
    MarkSaved();
    GetCommandProcessor()->ClearCommands();
    Thaw();
}

std::string CRichView::SaveRange(long from, long to, int format)
{
    if (to <= from)
        return {};
    SetSelection(from, to);
    return CRichConnect::SaveToBuffer(*this, format | kRichSelectionOnly);
}

TextSaveRequest CRichView::MakeSaveRequest(bool plainText)
{
    long from = 0, to = 0;
    GetSelection(&from, &to);
    const TextSplitPositions split = TextSplit::Find(GetValue().ToStdWstring());
    const int format = plainText ? kRichFormatText : kRichFormatRtf;
    TextSaveRequest request;
    request.textKind = m_nTextKind;
    request.textId = m_strTextId;
    request.contentEmpty = GetLastPosition() == 0;
    request.title = SaveRange(0, static_cast<long>(split.titleEnd), format);
    request.text = SaveRange(static_cast<long>(split.textStart), GetLastPosition(), format);
    SetSelection(from, to);
    return request;
}

void CRichView::MarkSaved() { DiscardEdits(); }
