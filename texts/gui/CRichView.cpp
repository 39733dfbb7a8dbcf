#include "CRichView.h"

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <optional>

#include <wx/dcgraph.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/menu.h>

#include "CDaoException.h"
#include "ChangedTextLeave.h"
#include "CRichConnect.h"
#include "CWarningSaveMdb.h"
#include "DaoErrorReason.h"
#include "CommandIds.h"
#include "MessageBox.h"
#include "RichFormatCommands.h"
#include "RtfReader.h"
#include "SaveFormatChoice.h"
#include "StoredText.h"
#include "TextSource.h"
#include "TextPieces.h"
#include "TextSplit.h"
#include "TextsStrings.h"

namespace {
constexpr int kSaveCommand = 32773;

// Pieces cut apart carry this mark, the neighbours in turn 0 and 1: the control joins
// equally formatted neighbours only when their marks are equal too.
const wxString kPieceMark = "kz-piece";

long PieceMarkOf(const wxRichTextObject& piece)
{
    return piece.GetProperties().HasProperty(kPieceMark) ? piece.GetProperties().GetPropertyLong(kPieceMark) : 0;
}

// A drawing context for laying text out that keeps the measures of the short strings the
// control asks for again and again (the height of "X" for every paragraph, the character
// height and width), by font: each would be a fresh layout of the text engine.
class MeasuringDCImpl : public wxGCDCImpl {
public:
    MeasuringDCImpl(wxDC* owner, wxGraphicsContext* context) : wxGCDCImpl(owner, context) {}

    wxCoord GetCharHeight() const override { return Kept(m_font, "g")[1]; }
    wxCoord GetCharWidth() const override { return Kept(m_font, "x")[0]; }

protected:
    void DoGetTextExtent(const wxString& text, wxCoord* x, wxCoord* y, wxCoord* descent, wxCoord* leading,
                         const wxFont* font) const override
    {
        if (text.length() > 1) {
            wxGCDCImpl::DoGetTextExtent(text, x, y, descent, leading, font);
            return;
        }
        const std::array<wxCoord, 4>& measure = Kept(font && font->IsOk() ? *font : m_font, text);
        for (auto [out, value] : {std::pair{x, measure[0]}, {y, measure[1]}, {descent, measure[2]}, {leading, measure[3]}})
            if (out)
                *out = value;
    }

private:
    struct Measure {
        wxFont font;  // kept, so that its data cannot be freed and taken by another font
        wxString text;
        std::array<wxCoord, 4> values;
    };

    const std::array<wxCoord, 4>& Kept(const wxFont& font, const wxString& text) const
    {
        for (const Measure& m : m_kept)
            if (m.font.GetRefData() == font.GetRefData() && m.text == text)
                return m.values;
        std::array<wxCoord, 4> values{};
        wxGCDCImpl::DoGetTextExtent(text, &values[0], &values[1], &values[2], &values[3],
                                    font.IsOk() ? &font : nullptr);
        m_kept.push_back({font, text, values});
        return m_kept.back().values;
    }

    mutable std::deque<Measure> m_kept;
};

class MeasuringDC : public wxDC {
public:
    explicit MeasuringDC(wxGraphicsContext* context) : wxDC(new MeasuringDCImpl(this, context)) {}
};

// The item of the menu bar whose key that is, searched through the submenus.
wxMenuItem* ItemOfKey(const wxMenu& menu, int keyCode, int modifiers)
{
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSubMenu()) {
            if (wxMenuItem* inner = ItemOfKey(*item->GetSubMenu(), keyCode, modifiers))
                return inner;
            continue;
        }
        const std::unique_ptr<wxAcceleratorEntry> key(item->GetAccel());
        if (key && key->GetKeyCode() == keyCode && key->GetFlags() == modifiers)
            return item;
    }
    return nullptr;
}

// The control takes every function key for itself, so that a command's key such as Ctrl+F4
// ("Fenster > Schließen") never reaches the menu: the command of the window's menu bar
// with that key is run here, as its menu runs it, when it is enabled. False when no
// command has that key.
bool RunMenuKey(wxWindow& window, const wxKeyEvent& event)
{
    auto* frame = wxDynamicCast(wxGetTopLevelParent(&window), wxFrame);
    wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
    if (!bar)
        return false;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        if (wxMenuItem* item = ItemOfKey(*bar->GetMenu(i), event.GetKeyCode(), event.GetModifiers())) {
            item->GetMenu()->UpdateUI(frame);
            frame->ProcessCommand(item);
            return true;
        }
    return false;
}

// Each run of text of the paragraph cut where TextPieces says; true when one was cut.
bool CutParagraph(wxRichTextParagraph& paragraph)
{
    static_assert(sizeof(wchar_t) == sizeof(char32_t), "the control keeps its text as UTF-32");
    bool cut = false;
    for (auto node = paragraph.GetChildren().GetFirst(); node; node = node->GetNext()) {
        auto* run = wxDynamicCast(node->GetData(), wxRichTextPlainText);
        if (!run || run->GetText().length() < 2)
            continue;
        const wxString& text = run->GetText();
        const std::vector<size_t> cuts = TextPieces::Cuts(
            std::u32string_view(reinterpret_cast<const char32_t*>(text.wc_str()), text.length()));
        if (cuts.empty())
            continue;
        const long start = run->GetRange().GetStart();
        long mark = PieceMarkOf(*run);
        wxRichTextObject* piece = run;
        for (const size_t at : cuts) {
            piece->GetProperties().SetProperty(kPieceMark, mark);
            mark = 1 - mark;
            // The first part stays in the object; the rest comes after it.
            wxRichTextObject* rest = paragraph.SplitAt(start + static_cast<long>(at));
            if (!rest || rest == piece)
                break;
            piece = rest;
        }
        piece->GetProperties().SetProperty(kPieceMark, mark);
        node = paragraph.GetChildren().Find(piece);
        cut = true;
    }
    return cut;
}

// A stored value into the view at the caret (or in place of all): RTF as RTF, plain text
// without the mark it may be stored behind.
void LoadStored(CRichView& view, const std::string& value, int selection)
{
    if (IsRtfText(value))
        CRichConnect::LoadFromBuffer(view, kRichFormatRtf | selection, value);
    else
        CRichConnect::LoadFromBuffer(view, kRichFormatText | selection, StoredText::Plain(value));
}

// A key that writes into the text: a letter, digit or mark, a line end, a deletion, or
// the paste.
bool WritesIntoText(const wxKeyEvent& event)
{
    const int modifiers = event.GetModifiers() & ~wxMOD_SHIFT;
    if (modifiers == wxMOD_CONTROL)
        return event.GetKeyCode() == 'V';
    if (modifiers != wxMOD_NONE)
        return false;
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_BACK:
    case WXK_DELETE:
    case WXK_TAB: return true;
    default: return event.GetUnicodeKey() >= 32 && event.GetUnicodeKey() != 127;
    }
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
    Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        // The user starts writing the missing text (chart view or text window): the note makes
        // room for it.
        if (m_bNoTextNote && m_bEditable && WritesIntoText(event))
            DropNoTextNote();
        const bool functionKey = event.GetKeyCode() >= WXK_F1 && event.GetKeyCode() <= WXK_F24;
        if (!functionKey || !RunMenuKey(*this, event))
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
    MeasuringDC dc(context);
    PrepareDC(dc);
    dc.SetFont(GetFont());
    dc.SetUserScale(GetScale(), GetScale());
    wxRichTextDrawingContext drawing(&GetBuffer());
    GetBuffer().Defragment(drawing);
    GetBuffer().UpdateRanges();  // deleted items leave ranges to count again
    CutIntoPieces();
    GetBuffer().Layout(dc, drawing, space, space, flags);
    GetBuffer().Invalidate(wxRICHTEXT_NONE);
    dc.SetUserScale(1.0, 1.0);
    if (!IsFrozen() && !onlyVisibleRect)
        SetupScrollbars();
    if (GetDelayedImageLoading())
        RequestDelayedImageProcessing();
    return true;
}

void CRichView::CutIntoPieces()
{
    wxRichTextBuffer& buffer = GetBuffer();
    const wxRichTextRange invalid = buffer.GetInvalidRange(true);
    const bool all = invalid == wxRICHTEXT_ALL;
    for (wxRichTextObject* child : buffer.GetChildren()) {
        auto* paragraph = wxDynamicCast(child, wxRichTextParagraph);
        if (!paragraph || (!all && paragraph->GetRange().IsOutside(invalid)))
            continue;
        if (CutParagraph(*paragraph))
            buffer.Invalidate(paragraph->GetRange());
    }
}

void CRichView::LoadText(TextSource& texts, int textKind, const std::string& textId, const std::string& factorName)
{
    const std::optional<TextRecord> row = texts.Find(textKind, textId);
    m_nTextKind = textKind;
    m_strTextId = textId;
    ShowRecord(row, factorName);
}

void CRichView::ShowRecord(const std::optional<TextRecord>& row, const std::string& factorName)
{
    m_loaded = row;
    m_bNoTextNote = !row && !factorName.empty();
    Freeze();
    Clear();
    SetDefaultStyle(GetBasicStyle());
    if (row) {
        LoadStored(*this, row->title, 0);
        SetInsertionPointEnd();
        CRichConnect::LoadFromBuffer(*this, kRichFormatText | kRichSelectionOnly, "\r\n\r\n");
        SetInsertionPointEnd();
        LoadStored(*this, row->text, kRichSelectionOnly);
    } else if (m_bNoTextNote) {
        CRichConnect::LoadFromBuffer(*this, kRichFormatText, factorName + "\n\n" + TextsStrings::kNoTextBody);
    }
    SetInsertionPoint(0);
    ShowPosition(0);
    SetEditable(m_bEditable && !m_bNoTextNote);
    MarkSaved();
    GetCommandProcessor()->ClearCommands();
    Thaw();
}

void CRichView::DropNoTextNote()
{
    m_bNoTextNote = false;
    Freeze();
    Clear();
    SetDefaultStyle(GetBasicStyle());
    SetInsertionPoint(0);
    SetEditable(m_bEditable && !m_strTextId.empty());
    MarkSaved();
    GetCommandProcessor()->ClearCommands();
    Thaw();
}

void CRichView::ShowUnreadable(const std::string& reason)
{
    m_strTextId.clear();
    m_bNoTextNote = false;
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

bool CRichView::ShowTextOrWhy(TextSource& texts, int textKind, const std::string& textId,
                              const std::string& factorName)
{
    try {
        LoadText(texts, textKind, textId, factorName);
        return true;
    } catch (const CDaoException& e) {
        const std::string reason = TextsStrings::PageReadFailed(texts.Describe(), e);
        if (!ReasonAlreadyTold(e))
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
