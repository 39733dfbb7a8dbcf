#pragma once
// The open-chart dialog "Horoskop öffnen": one group of the persons table at a time,
// groups first; go into a group and back with "..", open a person, create, change and
// delete persons and groups, move a person into another group; typing a name's beginning
// goes to the first person so named, in a group of many thousands too. After "Neu" the
// new person is selected, after "Löschen" the row in the deleted one's place. As the
// partner chooser ("Partner auswählen") it answers the chosen person apart from the
// dialog's result, so Cancel chooses nobody. Rows carry their full IDs, however large. A database failure is
// shown with the file's name and leaves the rows as they were; a deleted person is
// announced (PersonDeletedHook.h) so that its chart windows close.
//
//     COpenDialog dialog(parent);
//     if (dialog.ShowModal() == IDOK) open(dialog.GetSelectedID(), dialog.GetDisplayName());
#include <functional>
#include <memory>
#include <string>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "COpenChartModel.h"

class CAdvancedListCtrl;
class CDaoDatabase;

class COpenDialog : public wxDialog {
public:
    enum { IDC_LIST = 1226, IDC_NEW = 1227, IDC_NEWGROUP = 1228, IDC_DELETE = 1231, IDC_CHANGE = 1232 };

    explicit COpenDialog(wxWindow* parent);
    ~COpenDialog() override;
    // IDCANCEL at once when the persons database could not be opened (the user was told).
    int ShowModal() override;

    // The partner chooser's caption and list; set before the dialog shows.
    void SetPartnerMode(bool on);
    // The chosen person's ID; -1 when none was chosen.
    long GetSelectedID() const { return m_nSelID; }
    // "Vorname Name" of the chosen person.
    std::string GetDisplayName() const { return COpenChartModel::DisplayName(m_strSelText); }

    // The list's rows; the item data of row i is i.
    CAdvancedListCtrl* List() const { return m_lstPersons; }
    COpenChartModel& Model() { return *m_model; }
    long FindRow(long id) const;
    void SelectRow(long row);

    void OnOK();
    void OnNew();
    void OnNewGroup();
    void OnChange();
    void OnDelete();
    // A row dropped on another: a person moves into the target group (or, on "..", out
    // of the current one); anything else stays.
    void OnMovePerson(long draggedRow, long targetRow);
    void FillList();
    // Fills the list and selects the row of id, else that of otherwiseId (0: none), else
    // the first row.
    void FillListSelecting(long id, long otherwiseId);
    // What changed in the persons database since the list was read, shown (coming back
    // to the dialog): nothing is read again when nothing was written, and the rows stay
    // as they are when the group's rows are the same; the selected person stays selected.
    void ShowChanges();

private:
    // Runs a step over the persons database; a database failure is shown with the file's
    // name, the reason and what was not done (the message of that id). False then.
    bool Guarded(unsigned messageId, const std::function<void()>& step);
    void Choose(long row);
    // A row another program left neither person nor group, or a group with a number that
    // is not whole: told why it stays as it is. False for a sound row.
    bool RefusedFaulty(const OpenChartItem& item);
    // Caption, buttons and the list's row count for the model's items.
    void ShowRows();
    // The model's items shown anew, the first row selected.
    void ShowFilled();
    long SelectedRow() const;
    void EnableButtons();

    std::unique_ptr<CDaoDatabase> m_pPersons;
    std::unique_ptr<COpenChartModel> m_model;
    CAdvancedListCtrl* m_lstPersons = nullptr;
    bool m_bPartnerMode = false;
    bool m_bUsable = false;
    std::string m_strSelText;
    long m_nSelID = -1;
    wxTimer m_timer;
    mutable long m_selectedHint = -1;
};
