/*
 * Edits one orb table as a grid of text fields over m_model. A typed text reaches the model when
 * its cell loses the focus and Refusal has nothing against it. The buttons then act on the model,
 * and ShowAll writes the model's texts back into the cells. "Übernehmen" and "Ok" first pass
 * CanLeave, so a refused text stops them. Cell array, window ids and model calls share one index,
 * body * 11 + aspect.
 */
#include "COrbisPropertyPage.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "KzMdi.h"
#include "MessageBox.h"
#include "ScrollBarsShown.h"

namespace {

// The position is the body index given to the model, so reordering the names would label the wrong
// rows.
const char* const kBodies[16] = {"Sonne",   "Mond",    "Merkur",  "Venus",      "Mars",
                                 "Jupiter", "Saturn",  "Uranus",  "Neptun",     "Pluto",
                                 "Chiron",  "Lilith",  "Mondknoten", "Glückspunkt", "AC",
                                 "MC"};
const char* const kAspects[11] = {"Kon\n0°",    "Opp\n180°", "Qua\n90°",  "Tri\n120°",
                                  "Sxt\n60°",   "HSx\n30°",  "Qux\n150°", "Hqd\n45°",
                                  "Ahq\n135°",  "Qtl\n72°",  "Bql\n144°"};

}  // namespace

COrbisPropertyPage::COrbisPropertyPage(wxWindow* parent, int tableIndex)
    : wxScrolled<wxPanel>(parent), m_model(tableIndex)
{
    auto* grid = new wxFlexGridSizer(12, 2, 4);
    // Fills the corner above the body names; without it every heading would stand one column too
    // far left.
    grid->AddSpacer(1);
    for (const char* a : kAspects)
        grid->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(a), wxDefaultPosition,
                                   wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL),
                  0, wxALIGN_CENTER);
    const int width = GetTextExtent("000.0").x + 16;
    for (int body = 0; body < 16; ++body) {
        grid->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(kBodies[body])), 0,
                  wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
        for (int aspect = 0; aspect < 11; ++aspect) {
            // The id carries the position: body 2, aspect 3 gives 1400 + 25 = 1425, which
            // OnCellLeft takes apart again.
            auto* cell = new wxTextCtrl(this, ID_FIRST_CELL + body * 11 + aspect, "",
                                        wxDefaultPosition, wxSize(width, -1), wxTE_RIGHT);
            // Focus events do not travel up to the parent window, so each cell needs its own
            // binding.
            cell->Bind(wxEVT_KILL_FOCUS, &COrbisPropertyPage::OnCellLeft, this);
            cell->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UpdateButtons(); });
            m_cells[body * 11 + aspect] = cell;
            grid->Add(cell);
        }
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_undo = new wxButton(this, ID_UNDO, wxString::FromUTF8("Rückgängig"));
    buttons->Add(m_undo, 0, wxALL, 3);
    buttons->Add(new wxButton(this, ID_STANDARD, "Standard"), 0, wxALL, 3);
    buttons->Add(new wxButton(this, ID_OK, "Ok"), 0, wxALL, 3);
    buttons->Add(new wxButton(this, ID_CANCEL, "Abbrechen"), 0, wxALL, 3);
    m_apply = new wxButton(this, ID_APPLY, wxString::FromUTF8("Übernehmen"));
    buttons->Add(m_apply, 0, wxALL, 3);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 0, wxALL, 8);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(top);
    SetScrollRate(10, 10);
    // A column narrower than the grid shows that the rest is there to be scrolled to.
    KeepScrollBarsShown(*this);
    // Button clicks do travel up, so one handler on the page serves all five.
    Bind(wxEVT_BUTTON, &COrbisPropertyPage::OnButton, this);
    // The cells were created empty: filled first, they do not count as untaken text in
    // UpdateButtons.
    ShowAll();
    UpdateButtons();
}

// ChangeValue sends no text event, so filling the grid does not run UpdateButtons for each cell;
// callers run it once afterwards. Typed texts not yet taken are overwritten.
void COrbisPropertyPage::ShowAll()
{
    for (int body = 0; body < 16; ++body)
        for (int aspect = 0; aspect < 11; ++aspect)
            Cell(body, aspect)->ChangeValue(wxString::FromUTF8(m_model.CellText(body, aspect)));
}

void COrbisPropertyPage::UpdateButtons()
{
    // A typed text not yet taken counts: "Übernehmen" must stay clickable while the click
    // on it takes the cell, or refuses it with its message, instead of greying under the
    // mouse.
    const bool pending = m_model.CanUndo() || HasUntakenText();
    m_undo->Enable(pending);
    m_apply->Enable(pending);
}

bool COrbisPropertyPage::HasUntakenText() const
{
    // 176 is 16 * 11; index 25 gives body 25 / 11 = 2 and aspect 25 % 11 = 3.
    for (int i = 0; i < 176; ++i)
        if (m_cells[i] && m_cells[i]->GetValue() != wxString::FromUTF8(m_model.CellText(i / 11, i % 11)))
            return true;
    return false;
}

void COrbisPropertyPage::OnSetActive()
{
    m_model.Activate();
    UpdateButtons();
}

void COrbisPropertyPage::OnCellLeft(wxFocusEvent& event)
{
    const int index = event.GetId() - ID_FIRST_CELL;
    if (index >= 0 && index < 176) {
        const int body = index / 11, aspect = index % 11;
        const wxString text = m_cells[index]->GetValue();
        // A text that is no allowed orb stays for the user to mend and is not taken; Ok and
        // Übernehmen refuse it with its message, another page drops it with the message.
        if (COrbisPageModel::Refusal(body, aspect, text.utf8_string()).empty()) {
            // Taken before CellText is read below, so that the cell shows the text of the value
            // now stored.
            const bool changed = m_model.LeaveCell(body, aspect, text.utf8_string());
            // A zero or empty entry shows what was stored even when nothing changed.
            const wxString shown = wxString::FromUTF8(m_model.CellText(body, aspect));
            if (changed || text != shown)
                m_cells[index]->ChangeValue(shown);
        }
        UpdateButtons();
    }
    // The text control needs the focus event for its own handling too.
    event.Skip();
}

// Checks what the cells show, not what the model holds, so a refused text that was never taken is
// found. Gives -1 when every cell passes.
int COrbisPropertyPage::FirstBadCell() const
{
    for (int i = 0; i < 176; ++i)
        if (!COrbisPageModel::Refusal(i / 11, i % 11, m_cells[i]->GetValue().utf8_string()).empty())
            return i;
    return -1;
}

bool COrbisPropertyPage::CanLeave()
{
    const int index = FirstBadCell();
    if (index < 0)
        return true;
    KzMessageBox(COrbisPageModel::Refusal(index / 11, index % 11, m_cells[index]->GetValue().utf8_string()),
                 "Kairoscope", MB_OK | MB_ICONWARNING);
    // The refused text is selected, so typing replaces it at once.
    m_cells[index]->SetFocus();
    m_cells[index]->SelectAll();
    return false;
}

void COrbisPropertyPage::DropRefusedCells()
{
    if (CanLeave())
        return;
    // CanLeave names only the first refused cell; this resets that one and any others without
    // further messages. It relies on stored texts passing Refusal themselves, or the loop would
    // find the same cell again.
    for (int i = FirstBadCell(); i >= 0; i = FirstBadCell())
        m_cells[i]->ChangeValue(wxString::FromUTF8(m_model.CellText(i / 11, i % 11)));
}

// Undo, Standard and Apply go on to the refresh at the end, as they can change the stored values
// or what can be undone. Ok and Cancel return before it because their window is closing.
void COrbisPropertyPage::OnButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_UNDO:
        m_model.Undo();
        break;
    case ID_STANDARD:
        m_model.Standard();
        break;
    case ID_APPLY:
        if (!CanLeave())
            return;
        m_model.Apply();
        break;
    case ID_OK:
        if (!CanLeave())
            return;
        m_model.Ok();
        CloseOrbWindow();
        return;
    case ID_CANCEL:
        CloseOrbWindow();
        return;
    default:
        event.Skip();
        return;
    }
    ShowAll();
    UpdateButtons();
}

void COrbisPropertyPage::CloseOrbWindow()
{
    // A tab of the main window on GTK is no top-level window: look for the child frame.
    for (wxWindow* w = GetParent(); w; w = w->GetParent())
        if (auto* frame = dynamic_cast<wxAuiMDIChildFrame*>(w)) {
            // Closes the whole editor with all its pages, not just this one.
            frame->Close();
            return;
        }
}
