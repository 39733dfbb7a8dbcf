#include "CRichView.h"

#include <optional>

#include "ChangedTextLeave.h"
#include "CRichConnect.h"
#include "CWarningSaveMdb.h"
#include "CommandIds.h"
#include "MessageBox.h"
#include "RichFormatCommands.h"
#include "RtfReader.h"
#include "SaveFormatChoice.h"
#include "TextSource.h"
#include "TextSplit.h"

namespace {
constexpr int kSaveCommand = 32773;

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

bool CRichView::WriteToDatabase(const std::string& path)
{
    if (m_strTextId.empty())
        return false;  // nothing was loaded: there is no record to write
    const TextSaveResult result = TextRecordStore::Save(path, MakeSaveRequest(SaveFormatChoice::IsPlainText()));
    if (!result.ok()) {
        KzMessageBox(result.error, "Kairoscope", MB_OK | MB_ICONWARNING);
        return false;
    }
    MarkSaved();
    return true;
}

void CRichView::EditInChart(std::function<std::string()> databasePath)
{
    m_databasePath = std::move(databasePath);
    SetEditable(true);
    // Ahead of the main menu's keys: Ctrl+B there opens the orbs, here it sets bold.
    Bind(wxEVT_KEY_DOWN, &CRichView::OnChartKey, this);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { SaveAsked(); }, ToWxId(kSaveCommand));
}

bool CRichView::SaveAsked()
{
    {
        CWarningSaveMdb dialog(this);
        if (dialog.ShowModal() != wxID_OK)
            return false;
    }
    return m_databasePath && WriteToDatabase(m_databasePath());
}

bool CRichView::RunChartCommand(int command)
{
    if (command == kSaveCommand) {
        SaveAsked();
        return true;
    }
    if (!RichFormatCommands::IsFormatCommand(command))
        return false;
    RichFormatCommands::Apply(*this, command, wxGetTopLevelParent(this));
    return true;
}

bool CRichView::MayLeave(const std::function<void()>& dropped)
{
    // Nothing loaded: no record the text could go to, and nothing of the user's to lose.
    const ChangedTextLeave::Home home = m_strTextId.empty() ? ChangedTextLeave::Home::Nowhere
                                                            : ChangedTextLeave::Home::Database;
    return ChangedTextLeave::MayLeave(IsModified(), home, {[this] { return SaveAsked(); }, {}, [&] {
                                          MarkSaved();
                                          if (dropped)
                                              dropped();
                                      }});
}

void CRichView::OnChartKey(wxKeyEvent& event)
{
    if (event.GetModifiers() != wxMOD_CONTROL) {
        event.Skip();
        return;
    }
    switch (event.GetKeyCode()) {
    case 'S': RunChartCommand(kSaveCommand); break;
    case 'B': RunChartCommand(RichFormatCommands::kBold); break;
    case 'I': RunChartCommand(RichFormatCommands::kItalic); break;
    case 'U': RunChartCommand(RichFormatCommands::kUnderline); break;
    default: event.Skip(); break;
    }
}
