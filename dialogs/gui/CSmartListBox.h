#pragma once
// The paged place list of the new-place dialog: a virtual list over CSmartPager, so the
// rows stand in the database's collation order and only the pages near the visible rows
// are read, however many places a country has. A search edit attached to it jumps to the
// first place whose name begins with the typed text; Enter in that edit or a double click
// sends EVT_KZ_PLACE_CHOSEN to the list's parent. Other keys typed in the list go to the
// search edit.
#include <string>

#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "CSmartPager.h"

wxDECLARE_EVENT(EVT_KZ_PLACE_CHOSEN, wxCommandEvent);

class CSmartListBox;

// The search text above the list.
class CSmartEdit : public wxTextCtrl {
public:
    CSmartEdit(wxWindow* parent, wxWindowID id);
    void SetList(CSmartListBox* list) { m_pList = list; }

private:
    void OnChar(wxKeyEvent& event);
    CSmartListBox* m_pList = nullptr;
};

class CSmartListBox : public wxListCtrl {
public:
    CSmartListBox(wxWindow* parent, wxWindowID id);

    void Attach(CSmartEdit* edit);
    void SetDatabase(CDaoDatabase* db) { m_pager.SetDatabase(db); }
    // Runs the statement (name, number) and shows its first row; FALSE when it is empty.
    bool Requery(const std::string& statement, const CDaoParameters& parameters = {});
    // Runs the last statement again.
    bool Refresh();
    void Clear();

    long GetRowCount() const { return m_pager.RowCount(); }
    long GetSelectedRow() const;
    // The place number of the selected row, -1 when none.
    long GetSelectedPlace() const;
    wxString GetSelectedText() const;
    void SelectRow(long row);
    // Jumps to the first place whose name begins with the text (shortened as needed).
    void FindPrefix(const wxString& text);
    void SendChosen();

    CSmartPager& Pager() { return m_pager; }

protected:
    wxString OnGetItemText(long item, long column) const override;

private:
    void OnKey(wxKeyEvent& event);

    mutable CSmartPager m_pager;
    CSmartEdit* m_pEdit = nullptr;
    mutable long m_selectedHint = -1;
};
