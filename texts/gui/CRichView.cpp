#include "CRichView.h"

#include <algorithm>
#include <optional>

#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include "CDaoException.h"
#include "ChangedTextLeave.h"
#include "CRichConnect.h"
#include "CWarningSaveMdb.h"
#include "CommandIds.h"
#include "MessageBox.h"
#include "RichFormatCommands.h"
#include "RtfReader.h"
#include "SaveFormatChoice.h"
#include "StoredText.h"
#include "TextSource.h"
#include "TextSplit.h"
#include "TextsStrings.h"

namespace {
constexpr int kSaveCommand = 32773;

// A stored value into the view at the caret (or in place of all): RTF as RTF, plain text
// without the mark it may be stored behind.
void LoadStored(CRichView& view, const std::string& value, int selection)
{
    if (IsRtfText(value))
        CRichConnect::LoadFromBuffer(view, kRichFormatRtf | selection, value);
    else
        CRichConnect::LoadFromBuffer(view, kRichFormatText | selection, StoredText::Plain(value));
}
}  // namespace

CRichView::CRichView(wxWindow* parent, const wxRect& rect, wxWindowID id, bool readOnly)
    : wxRichTextCtrl(parent, id, wxEmptyString, rect.GetPosition(), rect.GetSize(),
                     wxRE_MULTILINE | (readOnly ? wxRE_READONLY : 0) | wxBORDER_NONE),
      m_bEditable(!readOnly)
{
    // Its own face: the chart window's bold label font is no reading font. 12 points is the
    // size RTF gives text that names none (and the export's text size), so that a text
    // saved as RTF shows again, and is exported, as the text nobody formatted.
    const wxFont face(wxFontInfo(12).Family(wxFONTFAMILY_ROMAN));
    SetFont(face);
    wxRichTextAttr basic;
    basic.SetFont(face);
    basic.SetFontWeight(wxFONTWEIGHT_NORMAL);
    SetBasicStyle(basic);
    SetDefaultStyle(basic);
    SetMargins(10, 8);
    // A text changed since its last layout is laid out here before the control paints it,
    // which it would otherwise do through its slow drawing context.
    Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
        if (!IsFrozen() && GetBuffer().IsDirty())
            LayoutContent();
        event.Skip();
    });
    Bind(wxEVT_DPI_CHANGED, [this](wxDPIChangedEvent& event) {
        m_dpi = wxSize();
        event.Skip();
    });
}

wxSize CRichView::GetDPI() const
{
    if (m_dpi.x <= 0 || m_dpi.y <= 0)
        m_dpi = wxRichTextCtrl::GetDPI();
    return m_dpi;
}

// The toolkit's own steps, with a context drawn on this window that asks GetDPI.
bool CRichView::LayoutContent(bool onlyVisibleRect)
{
    if (!GetBuffer().IsDirty() && !onlyVisibleRect)
        return true;
    wxRect space(GetUnscaledSize(GetClientSize()));
    space.width = std::max(space.width, 10);
    space.height = std::max(space.height, 10);
    int flags = wxRICHTEXT_FIXED_WIDTH | wxRICHTEXT_VARIABLE_HEIGHT;
    if (onlyVisibleRect) {
        flags |= wxRICHTEXT_LAYOUT_SPECIFIED_RECT;
        space.SetPosition(GetUnscaledPoint(GetLogicalPoint(wxPoint(0, 0))));
    }
    // A window the toolkit has not made yet has nothing to draw on: the control's own way
    // copes with that.
    wxGraphicsContext* context = GTKGetDrawingWindow() ? wxGraphicsContext::Create(this) : nullptr;
    if (!context)
        return wxRichTextCtrl::LayoutContent(onlyVisibleRect);
    wxGCDC dc(context);
    PrepareDC(dc);
    dc.SetFont(GetFont());
    dc.SetUserScale(GetScale(), GetScale());
    wxRichTextDrawingContext drawing(&GetBuffer());
    GetBuffer().Defragment(drawing);
    GetBuffer().UpdateRanges();  // deleted items leave ranges to count again
    GetBuffer().Layout(dc, drawing, space, space, flags);
    GetBuffer().Invalidate(wxRICHTEXT_NONE);
    dc.SetUserScale(1.0, 1.0);
    if (!IsFrozen() && !onlyVisibleRect)
        SetupScrollbars();
    if (GetDelayedImageLoading())
        RequestDelayedImageProcessing();
    return true;
}

void CRichView::LoadText(TextSource& texts, int textKind, const std::string& textId)
{
    const std::optional<TextRecord> row = texts.Find(textKind, textId);
    m_nTextKind = textKind;
    m_strTextId = textId;
    ShowRecord(row);
}

void CRichView::ShowRecord(const std::optional<TextRecord>& row)
{
    m_loaded = row;
    Freeze();
    Clear();
    SetDefaultStyle(GetBasicStyle());
    if (row) {
        LoadStored(*this, row->title, 0);
        SetInsertionPointEnd();
        CRichConnect::LoadFromBuffer(*this, kRichFormatText | kRichSelectionOnly, "\r\n\r\n");
        SetInsertionPointEnd();
        LoadStored(*this, row->text, kRichSelectionOnly);
    }
    SetInsertionPoint(0);
    ShowPosition(0);
    SetEditable(m_bEditable);
    MarkSaved();
    GetCommandProcessor()->ClearCommands();
    Thaw();
}

void CRichView::ShowUnreadable(const std::string& reason)
{
    m_strTextId.clear();
    Freeze();
    Clear();
    SetDefaultStyle(GetBasicStyle());
    WriteText(wxString::FromUTF8(reason));
    SetInsertionPoint(0);
    ShowPosition(0);
    SetEditable(false);
    MarkSaved();
    GetCommandProcessor()->ClearCommands();
    Thaw();
}

bool CRichView::ShowTextOrWhy(TextSource& texts, int textKind, const std::string& textId)
{
    try {
        LoadText(texts, textKind, textId);
        return true;
    } catch (const CDaoException& e) {
        const std::string reason = TextsStrings::PageReadFailed(texts.Describe(), e);
        KzMessageBox(reason, "Kairoscope", MB_OK | MB_ICONWARNING);
        ShowUnreadable(reason);
        return false;
    }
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
    if (plainText) {
        // What was typed is kept as text, also where it begins like RTF.
        request.title = StoredText::FromPlain(request.title);
        request.text = StoredText::FromPlain(request.text);
    }
    SetSelection(from, to);
    return request;
}

void CRichView::MarkSaved() { DiscardEdits(); }

bool CRichView::WriteToDatabase(const std::string& path)
{
    if (m_strTextId.empty())
        return false;  // nothing was loaded: there is no record to write
    const TextSaveRequest request = MakeSaveRequest(SaveFormatChoice::IsPlainText());
    const TextSaveResult result = TextRecordStore::Save(path, request, &m_loaded, AskWhetherToOverwrite);
    if (!result.ok()) {
        KzMessageBox(result.error, "Kairoscope", MB_OK | MB_ICONWARNING);
        return false;
    }
    if (result.keptTheirs)
        ShowRecord(result.stored);  // what is shown is what is stored
    m_loaded = result.stored;
    MarkSaved();
    return true;
}

void CRichView::EditInChart(std::function<std::string()> databasePath)
{
    m_databasePath = std::move(databasePath);
    // Editable once a text is loaded: until then no record could take what is typed.
    m_bEditable = true;
    SetEditable(!m_strTextId.empty());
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
    // A view that shows no text (why it could not be read) has nothing to save or format.
    if ((command == kSaveCommand || RichFormatCommands::IsFormatCommand(command)) && !IsEditable())
        return true;
    if (command == kSaveCommand) {
        SaveAsked();
        return true;
    }
    if (!RichFormatCommands::IsFormatCommand(command))
        return false;
    RichFormatCommands::Apply(*this, command, wxGetTopLevelParent(this));
    return true;
}

bool CRichView::AsksBeforeLeaving() const
{
    return !ChangedTextLeave::Question(IsModified(), ChangedTextLeave::HomeOf(false, !m_strTextId.empty())).empty();
}

bool CRichView::MayLeave(const std::function<void()>& showStored)
{
    // Nothing loaded: no record the text could go to, and nothing of the user's to lose
    // (the view takes no typing then).
    const ChangedTextLeave::Home home = ChangedTextLeave::HomeOf(false, !m_strTextId.empty());
    return ChangedTextLeave::MayLeave(IsModified(), home,
                                      {[this] { return SaveAsked(); }, {}, [this, &showStored] {
                                           if (showStored)
                                               showStored();
                                           MarkSaved();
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
