#pragma once
// One page of the orb editor: 16 bodies by 11 aspects of edit fields over one orb
// table, with "Rückgängig", "Standard", "Ok", "Abbrechen" and "Übernehmen". A window
// smaller than the grid scrolls it rather than squeezing the rows over each other.
#include <wx/panel.h>
#include <wx/scrolwin.h>

#include "COrbisPageModel.h"

class wxTextCtrl;
class wxButton;

class COrbisPropertyPage : public wxScrolled<wxPanel> {
public:
    COrbisPropertyPage(wxWindow* parent, int tableIndex);
    enum { ID_FIRST_CELL = 1400, ID_STANDARD = 1008, ID_OK = 1007, ID_UNDO = 1009,
           ID_CANCEL = 1064, ID_APPLY = 1063 };

    void OnSetActive();
    void OnKillActive() { m_model.Deactivate(); }
    // FALSE (after saying which cell and what is allowed) while a cell holds a text that
    // is no allowed orb: nothing is applied and the window stays.
    bool CanLeave();
    // Leaving the page: a text that is no allowed orb is named in a message and the cell
    // shows its stored orb again.
    void DropRefusedCells();
    wxTextCtrl* Cell(int body, int aspect) { return m_cells[body * 11 + aspect]; }
    const COrbisPageModel& Model() const { return m_model; }

private:
    void ShowAll();
    void UpdateButtons();
    void OnCellLeft(wxFocusEvent& event);
    void OnButton(wxCommandEvent& event);
    void CloseOrbWindow();
    int FirstBadCell() const;
    // A cell shows a text other than its stored orb: typed and not yet taken, or refused.
    bool HasUntakenText() const;

    COrbisPageModel m_model;
    wxTextCtrl* m_cells[176] = {};
    wxButton* m_undo = nullptr;
    wxButton* m_apply = nullptr;
};
