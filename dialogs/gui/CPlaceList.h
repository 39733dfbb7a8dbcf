#pragma once
// The place chooser "Ort auswählen": turns a typed place name into one place of the places
// database. A name that finds exactly one place takes it without showing the dialog; a
// name that finds nothing says so and answers Cancel; otherwise the user picks a row.
//
//     CPlaceList chooser(placesDb, parent);
//     if (chooser.Search("Köln") == IDOK) use(chooser.GetChosenPlaceNumber());
#include <string>

#include <wx/dialog.h>

#include "CPlaceSearch.h"

class CDaoDatabase;
class wxListCtrl;
class wxListEvent;

class CPlaceList : public wxDialog {
public:
    enum { IDC_LIST = 1011, IDC_OK = 1007, IDC_CANCEL = 1008 };

    CPlaceList(CDaoDatabase* placesDb, wxWindow* parent);

    // IDOK (1) with a chosen place or IDCANCEL (2).
    int Search(const std::string& name);
    long GetChosenPlaceNumber() const { return m_nChosenPlace; }

    wxListCtrl* List() const { return m_lstChoices; }

private:
    void FillList();
    // Each column as wide as its widest text (at least its usual width).
    void FitColumns();
    void OnItemChanged();
    void OnOK();

    wxListCtrl* m_lstChoices = nullptr;
    long m_nChosenPlace = -1;
    CDaoDatabase* m_pPlacesDb;
    CPlaceSearch m_search;
};
