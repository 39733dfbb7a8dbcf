/*
 * Builds the child frame around the text: buttons, lists and a menu whose ids the view binds to
 * its handlers. The constructor fills the bar panel, but the frame's own sizer comes from the
 * view, which puts the bar and the editor into it. Button and List find the controls later by
 * command or id. The menu is made once and moves in and out of the main window's menu bar;
 * m_bMenuShown records which side has to free it.
 */
#include "CRichEditFrame.h"

#include <wx/accel.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/wrapsizer.h>

#include "CRichEditView.h"
#include "CommandIds.h"
#include "KzCommandIds.h"

namespace {
wxString L8(const char* text) { return wxString::FromUTF8(text); }

wxMenu* MakeTextMenu()
{
    static const char* const kSections[] = {"&Planeten", "&Aspekte", "&Häuser", "&Zodiak"};
    static const char* const kKinds[] = {"&Radix", "&Solar", "&Lunar", "&Kombin-Komposit",
                                         "S&ynastrie", "&Transit", "Sekundär-&Direktionen"};
    auto* menu = new wxMenu;
    // The position links label and command: s = 2 pairs "&Häuser" with kSectionCommands[2], and
    // the view turns that command back into section 2. Reordering one array alone would choose the
    // wrong section.
    for (int s = 0; s < 4; ++s)
        menu->AppendCheckItem(ToWxId(CRichEditView::kSectionCommands[s]), L8(kSections[s]));
    menu->AppendSeparator();
    for (int k = 0; k < 7; ++k)
        menu->AppendCheckItem(ToWxId(CRichEditView::kKindCommands[k]), L8(kKinds[k]));
    return menu;
}
}  // namespace

CRichEditFrame::CRichEditFrame(wxDocument* doc, wxView* view, wxAuiMDIParentFrame* parent)
    : KzMdiChildFrame(doc, view, parent, wxID_ANY, "TextManager"), m_pTextMenu(MakeTextMenu())
{
    // The rows of their own above the text: a tab of the main window has no frame bar.
    m_pBar = new wxPanel(this);
    // AddTools and AddLists append their rows to this sizer, so it must be set first; their order
    // puts the buttons above the lists.
    m_pBar->SetSizer(new wxBoxSizer(wxVERTICAL));
    AddTools();
    AddLists();
    // The wrapped buttons know their rows only once laid out at the new width: a second
    // layout gives the rows below them their room.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        CallAfter([this] { Layout(); });
    });
    // A key sends a menu event with the id of the matching button, so the view handles both in
    // OnCommand.
    wxAcceleratorEntry keys[] = {{wxACCEL_CTRL, 'S', CRichEditView::WxId(CRichEditView::kSave)},
                                 {wxACCEL_CTRL, 'B', CRichEditView::WxId(CRichEditView::kBold)},
                                 {wxACCEL_CTRL, 'I', CRichEditView::WxId(CRichEditView::kItalic)},
                                 {wxACCEL_CTRL, 'U', CRichEditView::WxId(CRichEditView::kUnderline)}};
    SetAcceleratorTable(wxAcceleratorTable(4, keys));
}

CRichEditFrame::~CRichEditFrame()
{
    // Shown, the menu belongs to the menu bar, which frees it with the main window.
    wxAuiMDIParentFrame* parent = GetMDIParentFrame();
    if (m_bMenuShown && parent && !parent->IsBeingDeleted())
        ShowTextMenu(false);
    // ShowTextMenu(false) above has cleared the flag, so the menu is freed here. With the main
    // window going down the flag stays set and the bar frees the menu.
    if (!m_bMenuShown)
        delete m_pTextMenu;
}

void CRichEditFrame::AddTools()
{
    // A narrow window wraps the buttons onto a second row rather than cutting them off.
    auto* row = new wxWrapSizer(wxHORIZONTAL);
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
        {CRichEditView::kUnderline, "Unterstrichen", "format-text-underline", "Die Auswahl unterstrichen"},
        {CRichEditView::kStrikeOut, "Durchgestrichen", "format-text-strikethrough", "Die Auswahl durchgestrichen"},
        {CRichEditView::kColour, "Farbe", "color-select-symbolic", "Die Farbe der Auswahl"},
        {0, nullptr, nullptr, nullptr},
        {CRichEditView::kAlignLeft, "Links", "format-justify-left", "Absatz links ausrichten"},
        {CRichEditView::kAlignCentre, "Zentriert", "format-justify-center", "Absatz zentrieren"},
        {CRichEditView::kAlignRight, "Rechts", "format-justify-right", "Absatz rechts ausrichten"},
    };
    for (const auto& t : tools) {
        // An entry without a label is a gap between groups, not a button.
        if (!t.label) {
            row->AddSpacer(12);
            continue;
        }
        auto* button = new wxButton(m_pBar, CRichEditView::WxId(t.command), L8(t.label), wxDefaultPosition,
                                    wxDefaultSize, wxBU_EXACTFIT);
        const wxBitmap icon = wxArtProvider::GetBitmap(t.icon, wxART_BUTTON, wxSize(16, 16));
        if (icon.IsOk())
            button->SetBitmap(icon);
        button->SetToolTip(L8(t.help));
        row->Add(button, 0, wxALL, 2);
        // The key is the command itself, not the WxId the button carries.
        m_buttons[t.command] = button;
    }
    m_pBar->GetSizer()->Add(row, 0, wxEXPAND);
}

// The lists choose the text within the section and kind of the "Texte" menu.
void CRichEditFrame::AddLists()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const struct {
        int id;
        const char* help;
    } lists[] = {
        {ID_TEXT_LIST_BODY, "Der Planet des Textes"},
        {ID_TEXT_LIST_SECOND, "Der Aspekt, das Haus oder das Zeichen"},
        {ID_TEXT_LIST_PARTNER, "Der zweite Planet des Aspekts"},
    };
    // The lists start empty; the view fills, selects and enables them in LayOutLists.
    for (const auto& l : lists) {
        auto* list = new wxChoice(m_pBar, l.id);
        list->SetMinSize(wxSize(FromDIP(170), -1));
        list->SetToolTip(L8(l.help));
        row->Add(list, 0, wxALL, 2);
        m_lists[l.id] = list;
    }
    m_pBar->GetSizer()->Add(row, 0, wxEXPAND);
}

wxButton* CRichEditFrame::Button(int command) const
{
    const auto it = m_buttons.find(command);
    return it == m_buttons.end() ? nullptr : it->second;
}

wxChoice* CRichEditFrame::List(int id) const
{
    const auto it = m_lists.find(id);
    return it == m_lists.end() ? nullptr : it->second;
}

void CRichEditFrame::ShowTextMenu(bool show)
{
    wxAuiMDIParentFrame* parent = GetMDIParentFrame();
    wxMenuBar* bar = parent ? parent->GetMenuBar() : nullptr;
    // A second call with the same value does nothing: OnClose may ask twice to take the menu out,
    // and a menu must not be inserted twice.
    if (!bar || show == m_bMenuShown)
        return;
    if (show) {
        const int window = bar->FindMenu(L8("Fenster"));
        // With "Fenster" at 3, "Texte" goes in at 3 and "Fenster" moves to 4; without a "Fenster"
        // menu it goes last.
        const size_t at = window == wxNOT_FOUND ? bar->GetMenuCount() : static_cast<size_t>(window);
        // A failed Insert leaves the flag false, so the frame still owns the menu.
        m_bMenuShown = bar->Insert(at, m_pTextMenu, L8("&Texte"));
        return;
    }
    const int at = bar->FindMenu(L8("Texte"));
    // Only this frame's own menu is taken out, as another may carry the same label. Remove does
    // not delete it, so it can be shown again.
    if (at != wxNOT_FOUND && bar->GetMenu(static_cast<size_t>(at)) == m_pTextMenu)
        bar->Remove(static_cast<size_t>(at));
    m_bMenuShown = false;
}
