#include "CRichEditView.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/richtext/richtextprint.h>
#include <wx/sizer.h>
#include <wx/panel.h>

#include "CDao.h"
#include "ChangedTextLeave.h"
#include "CRichConnect.h"
#include "CRichEditFrame.h"
#include "CRichView.h"
#include "CWarningSaveMdb.h"
#include "CommandIds.h"
#include "FormatText.h"
#include "KzCommandIds.h"
#include "MessageBox.h"
#include "RichFileChooser.h"
#include "TextDatabaseSource.h"
#include "TextDirection.h"
#include "TextsStrings.h"

wxIMPLEMENT_DYNAMIC_CLASS(CRichEditView, wxView);

namespace {
constexpr const char* kTitle = "TextManager";

// The position of the command in the list of its commands; -1 when it is not there.
template <size_t N>
int IndexOf(const int (&commands)[N], int command)
{
    const auto at = std::find(std::begin(commands), std::end(commands), command);
    return at == std::end(commands) ? -1 : static_cast<int>(at - std::begin(commands));
}

void Fill(wxChoice* list, const SelectionComboFill& fill, int position)
{
    list->Clear();
    for (const std::string& text : fill.texts)
        list->Append(wxString::FromUTF8(text));
    list->SetSelection(position >= 0 ? position : wxNOT_FOUND);
    list->Enable(fill.enabled);
}

// The toolkit draws each run of equally formatted text in a line as a piece of its own,
// in the direction of its first strong letter: a run that starts with a Hebrew or Arabic
// word would set its German words before them. A left-to-right mark in front of such a
// run keeps the line left to right; the words within the run still run right to left.
void MarkRightToLeftStarts(wxRichTextBuffer& text)
{
    bool marked = false;
    for (wxRichTextObject* child : text.GetChildren())
        if (auto* paragraph = wxDynamicCast(child, wxRichTextParagraph))
            for (wxRichTextObject* part : paragraph->GetChildren())
                if (auto* run = wxDynamicCast(part, wxRichTextPlainText);
                    run && StartsRightToLeft(run->GetText().utf8_string())) {
                    run->SetText(wxString(wxUniChar(kLeftToRightMark)) + run->GetText());
                    marked = true;
                }
    if (marked) {
        text.UpdateRanges();
        text.Invalidate(wxRICHTEXT_ALL);
    }
}

// The printout keeps its own copy of the text for as long as the printing runs. Each
// page names the window above the text and its number below it.
class CopyPrintout : public wxRichTextPrintout {
public:
    CopyPrintout(const wxString& title, const wxRichTextBuffer& text)
        : wxRichTextPrintout(title), m_copy(text)
    {
        MarkRightToLeftStarts(m_copy);
        SetRichTextBuffer(&m_copy);
        wxRichTextHeaderFooterData pages;
        pages.SetHeaderText("@TITLE@", wxRICHTEXT_PAGE_ALL, wxRICHTEXT_PAGE_CENTRE);
        pages.SetFooterText("Seite @PAGENUM@ von @PAGESCNT@", wxRICHTEXT_PAGE_ALL, wxRICHTEXT_PAGE_CENTRE);
        pages.SetShowOnFirstPage(true);
        SetHeaderFooterData(pages);
    }

private:
    wxRichTextBuffer m_copy;
};
}  // namespace

TextSelection& CRichEditView::Selection()
{
    static TextSelection selection;
    return selection;
}

int CRichEditView::WxId(int command) { return RichFormatCommands::WxId(command); }

int CRichEditView::CommandOf(int wxId) { return RichFormatCommands::CommandOf(wxId); }

bool CRichEditView::OnCreate(wxDocument* doc, long flags)
{
    if (!wxView::OnCreate(doc, flags))
        return false;
    auto* parent = wxDynamicCast(wxTheApp->GetTopWindow(), wxAuiMDIParentFrame);
    if (!parent)
        return false;
    auto* frame = new CRichEditFrame(doc, this, parent);
    m_pEditor = new CRichView(frame, wxRect(), wxID_ANY, false);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(frame->Bar(), 0, wxEXPAND);
    sizer->Add(m_pEditor, 1, wxEXPAND);
    frame->SetSizer(sizer);
    SetFrame(frame);
    m_strDatabase = CDao::ActiveTextDatabasePath();
    std::vector<int> commands = {kSave, kExport, kImport};
    commands.insert(commands.end(), RichFormatCommands::All().begin(), RichFormatCommands::All().end());
    for (const int command : commands) {
        Bind(wxEVT_MENU, &CRichEditView::OnCommand, this, WxId(command));
        Bind(wxEVT_BUTTON, &CRichEditView::OnCommand, this, WxId(command));
        // Offered while the window is in front (the main window's menu has them too) and
        // shows a text: not in place of one that could not be read.
        Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(m_pEditor->IsEditable()); },
             WxId(command));
    }
    for (const int command : kSectionCommands) {
        Bind(wxEVT_MENU, &CRichEditView::OnTextCommand, this, ToWxId(command));
        Bind(wxEVT_UPDATE_UI, &CRichEditView::OnUpdateTextCommand, this, ToWxId(command));
    }
    for (const int command : kKindCommands) {
        Bind(wxEVT_MENU, &CRichEditView::OnTextCommand, this, ToWxId(command));
        Bind(wxEVT_UPDATE_UI, &CRichEditView::OnUpdateTextCommand, this, ToWxId(command));
    }
    Bind(wxEVT_CHOICE, &CRichEditView::OnListChosen, this, ID_TEXT_LIST_BODY, ID_TEXT_LIST_SECOND);
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(false); }, ToWxId(kTextGraphicMode));
    m_pEditor->Bind(wxEVT_RICHTEXT_STYLE_CHANGED, &CRichEditView::OnStyleChanged, this);
    doc->SetTitle(kTitle);
    LayOutLists();
    // The window takes its size before the text comes in: a long text is laid out once, at
    // the width it is shown in, not first at the editor's size before the window was laid out.
    frame->Show();
    frame->Activate();
    frame->Layout();
    ShowChosenText();
    m_pEditor->SetFocus();
    return true;
}

bool CRichEditView::OnClose(bool deleteWindow)
{
    // Closed with its document, the view asks nothing more: the document manager has
    // asked about a changed text already, or closes regardless (the session ends).
    if (!deleteWindow && !GetDocument()->Close())
        return false;
    Activate(false);
    if (auto* frame = dynamic_cast<CRichEditFrame*>(GetFrame()))
        frame->ShowTextMenu(false);
    if (deleteWindow && GetFrame()) {
        GetFrame()->Destroy();
        SetFrame(nullptr);
    }
    return true;
}

void CRichEditView::ShowText(int textKind, const std::string& textId, const std::string& factorName)
{
    TextDatabaseSource texts(m_strDatabase);
    m_strShownName = factorName;
    m_pEditor->ShowTextOrWhy(texts, textKind, textId, factorName);
    GetDocument()->SetTitle(kTitle);
    GetDocument()->Modify(false);
}

void CRichEditView::OnActivateView(bool activate, wxView*, wxView*)
{
    if (auto* frame = dynamic_cast<CRichEditFrame*>(GetFrame()))
        frame->ShowTextMenu(activate);
}

void CRichEditView::ShowExport(const std::string& rtf, const std::string& title)
{
    m_pEditor->Freeze();
    // No record holds the export: saving it writes a file.
    m_pEditor->ForgetText();
    // A window whose first text could not be read showed only why, and took no typing:
    // the export is the window's own, to be changed and saved.
    m_pEditor->SetEditable(true);
    m_pEditor->Clear();
    CRichConnect::LoadFromBuffer(*m_pEditor, kRichFormatRtf, rtf);
    m_pEditor->SetInsertionPoint(0);
    m_pEditor->ShowPosition(0);
    m_pEditor->GetCommandProcessor()->ClearCommands();
    m_pEditor->Thaw();
    m_bExportDocument = true;
    GetDocument()->SetTitle(wxString::FromUTF8(title));
    GetDocument()->Modify(false);
    if (auto* frame = dynamic_cast<CRichEditFrame*>(GetFrame()))
        frame->SetTitle(wxString::FromUTF8(title));
}

bool CRichEditView::SaveToDatabase()
{
    {
        CWarningSaveMdb dialog(GetFrame());
        if (dialog.ShowModal() != wxID_OK)
            return false;
    }
    if (m_bExportDocument || m_pEditor->TextId().empty())
        return ExportToFile();
    if (!m_pEditor->WriteToDatabase(m_strDatabase))
        return false;
    GetDocument()->Modify(false);
    return true;
}

// A text without a number is an export, also once a file was written from it, unless the
// window shows why its first text could not be read: then it takes no typing.
ChangedTextLeave::Home CRichEditView::Home() const
{
    const bool numbered = !m_pEditor->TextId().empty();
    return ChangedTextLeave::HomeOf(m_bExportDocument || (!numbered && m_pEditor->IsEditable()), numbered);
}

bool CRichEditView::ExportToFile(bool wholeText)
{
    const std::optional<RichFile> file = ChooseRichFile(GetFrame(), true);
    if (!file)
        return false;
    const std::string& path = file->path;
    long from = 0, to = 0;
    m_pEditor->GetSelection(&from, &to);
    const bool part = !wholeText && to > from;
    const int format = (file->plainText ? kRichFormatText : kRichFormatRtf) | (part ? kRichSelectionOnly : 0);
    if (CRichConnect::ExportFile(*m_pEditor, format, wxString::FromUTF8(path)) != 0) {
        KzMessageBox(FormatText("Die Datei\n%s\nließ sich nicht schreiben. Der Text ist nicht exportiert.", path),
                     "Kairoscope", MB_OK | MB_ICONWARNING);
        return false;
    }
    // A copy of a database text is no save into the database, and a part is no save of
    // the whole: the text stays changed until it is stored or dropped.
    const bool kept = ChangedTextLeave::FileWriteKeeps(Home(), !part);
    m_bExportDocument = false;
    if (kept)
        GetDocument()->Modify(false);
    return true;
}

bool CRichEditView::ImportFromFile()
{
    const std::optional<RichFile> file = ChooseRichFile(GetFrame(), false);
    if (!file)
        return false;
    const int format = (file->plainText ? kRichFormatText : kRichFormatRtf) | kRichSelectionOnly;
    if (CRichConnect::ImportFile(*m_pEditor, format, wxString::FromUTF8(file->path)) < 0) {
        KzMessageBox(FormatText("Die Datei\n%s\nlässt sich nicht lesen. Der Text bleibt, wie er war.", file->path),
                     "Kairoscope", MB_OK | MB_ICONWARNING);
        return false;
    }
    GetDocument()->Modify(true);
    return true;
}

void CRichEditView::OnCommand(wxCommandEvent& event)
{
    if (!m_pEditor->IsEditable())
        return;  // no text shown: only the reason why
    switch (const int command = CommandOf(event.GetId())) {
    case kSave: SaveToDatabase(); break;
    case kExport: ExportToFile(); break;
    case kImport: ImportFromFile(); break;
    default:
        if (RichFormatCommands::Apply(*m_pEditor, command, GetFrame()))
            GetDocument()->Modify(true);
        break;
    }
}

void CRichEditView::OnTextCommand(wxCommandEvent& event)
{
    const int command = FromWxId(event.GetId());
    const int section = IndexOf(kSectionCommands, command);
    const int kind = IndexOf(kKindCommands, command);
    TurnTo([&](TextSelection& selection) {
        if (section >= 0)
            selection.SetSection(section);
        else
            selection.SetKind(kind);
    });
}

void CRichEditView::OnUpdateTextCommand(wxUpdateUIEvent& event)
{
    const int command = FromWxId(event.GetId());
    const TextSelection& selection = Selection();
    const int section = IndexOf(kSectionCommands, command);
    event.Check(section >= 0 ? section == selection.CurrentSection()
                             : IndexOf(kKindCommands, command) == selection.CurrentKind());
    event.Enable(selection.CommandsEnabled());
}

void CRichEditView::OnListChosen(wxCommandEvent& event)
{
    const int position = event.GetSelection();
    const int list = event.GetId();
    TurnTo([&](TextSelection& selection) {
        if (list == ID_TEXT_LIST_BODY)
            selection.ChooseBody(position);
        else if (list == ID_TEXT_LIST_SECOND)
            selection.ChooseSecond(position);
        else
            selection.ChoosePartner(position);
    });
}

bool CRichEditView::TurnTo(const std::function<void(TextSelection&)>& change)
{
    if (!MayLeaveText()) {
        LayOutLists();
        return false;
    }
    change(Selection());
    LayOutLists();
    ShowChosenText();
    return true;
}

bool CRichEditView::MayLeaveText()
{
    // An export has no record: it is kept in a file, written whole.
    return ChangedTextLeave::MayLeave(GetDocument()->IsModified(), Home(),
                                      {[this] { return SaveToDatabase(); }, [this] { return ExportToFile(true); },
                                       [this] { DropChanges(); }});
}

void CRichEditView::DropChanges()
{
    // "Nein" to a database text: the stored text is shown again, not the dropped words.
    if (Home() == ChangedTextLeave::Home::Database) {
        const int kind = m_pEditor->TextKind();
        const std::string id = m_pEditor->TextId();
        ShowText(kind, id, m_strShownName);
    }
    GetDocument()->Modify(false);
}

void CRichEditView::LayOutLists()
{
    auto* frame = dynamic_cast<CRichEditFrame*>(GetFrame());
    if (!frame)
        return;
    const TextListsShown shown = Selection().Lists();
    frame->Bar()->Freeze();
    Fill(frame->List(ID_TEXT_LIST_BODY), shown.lists.body, shown.body);
    Fill(frame->List(ID_TEXT_LIST_SECOND), shown.lists.aspect, shown.second);
    Fill(frame->List(ID_TEXT_LIST_PARTNER), shown.lists.secondBody, shown.partner);
    frame->Bar()->Thaw();
}

void CRichEditView::ShowChosenText()
{
    // Shown or not, the export has given way to the chosen text (or the reason why it
    // could not be read).
    const TextChoice text = Selection().Text();
    ShowText(text.textKind, text.TextId(), Selection().Name());
    m_bExportDocument = false;
    if (auto* frame = dynamic_cast<CRichEditFrame*>(GetFrame()))
        frame->SetTitle(kTitle);
}

void CRichEditView::OnStyleChanged(wxEvent& event)
{
    GetDocument()->Modify(true);
    event.Skip();
}

// A copy of the text goes to the printer: the text on screen is not touched.
wxPrintout* CRichEditView::OnCreatePrintout()
{
    return new CopyPrintout(GetDocument()->GetUserReadableName(), m_pEditor->GetBuffer());
}
