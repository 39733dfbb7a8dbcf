#pragma once
// The new/edit chart dialog "Neu" ("Ändern" for a stored person): name, first name, sex,
// birth date and time, birth place and residence looked up in the places database (their
// coordinates and zones come only from there), and the group. OK checks the whole entry
// first and says in German what is missing or wrong; only then the group (a new one when
// its name is new) and the person are written, together or not at all.
//
//     CDialogNew dialog(parent);            // a new person
//     dialog.SetGroup(currentGroup);
//     if (dialog.ShowModal() == IDOK) open(dialog.GetPersonID(), dialog.GetDisplayName());
//
// With SetPersonID(id) before ShowModal the dialog changes that person's row.
#include <memory>
#include <string>

#include <wx/dialog.h>

#include "CPersonForm.h"

class CComboMW;
class CDaoDatabase;
class CEditDate;
class CEditPlace;
class CEditTime;
class CListFolder;
class CPlaceList;
class wxStaticText;
class wxTextCtrl;

class CDialogNew : public wxDialog {
public:
    enum {
        IDC_LASTNAME = 1032, IDC_BIRTHPLACE = 1033, IDC_TIME = 1034, IDC_BIRTHZONENAME = 1035,
        IDC_BIRTHLON = 1036, IDC_RESLON = 1037, IDC_BIRTHZONE = 1038, IDC_RESZONENAME = 1039,
        IDC_BIRTHLAT = 1040, IDC_RESLAT = 1042, IDC_RESZONE = 1043, IDC_RESIDENCE = 1044,
        IDC_FIRSTNAME = 1045, IDC_DATE = 1109, IDC_SEX = 1015, IDC_GROUP = 1016,
        IDC_GROUPS = 1017, IDC_NEWGROUP = 1018, IDC_ADDPLACE = 1269, IDC_BIRTHLATSIGN = 1261,
        IDC_RESLATSIGN = 1262, IDC_BIRTHLONSIGN = 1263, IDC_RESLONSIGN = 1264,
        // Under each place: the country and coordinates of the place taken.
        IDC_BIRTHPLACEINFO = 1265, IDC_RESPLACEINFO = 1266
    };

    explicit CDialogNew(wxWindow* parent);
    ~CDialogNew() override;

    void SetPersonID(long id) { m_form.personID = id; }
    long GetPersonID() const { return m_form.personID; }
    void SetGroup(long group) { m_form.personGroup = group; }
    // "first name name", or the one that is set.
    std::string GetDisplayName() const { return m_form.DisplayName(); }

    // Shows why and answers IDCANCEL when the person, the groups or the places database
    // cannot be read.
    int ShowModal() override;
    // Fills the controls (groups, the person's row) as showing the dialog does; FALSE when
    // a database could not be read (LoadProblem says why).
    bool Prepare();
    const std::string& LoadProblem() const { return m_strLoadProblem; }

    // tellWhyNot: a birth moment that does not exist is shown to the user.
    void LookupBirthPlace(bool tellWhyNot = true);
    void LookupResidence();
    // Takes the controls into the form, validates and writes; FALSE (after telling the user
    // why) when nothing was written.
    bool Save();
    void UpdateOK();
    const CPersonForm& Form() const { return m_form; }

private:
    void Build();
    void LoadPerson(CDaoDatabase& persons);
    bool Lookup(PersonPlace& place, wxTextCtrl* edit, const COleDateTime& moment);
    void ShowPlace(const PersonPlace& place, int first);
    void TakeControls();
    void OnNewGroup();
    void OnAddPlace();
    wxTextCtrl* Text(int id) const;

    CPersonForm m_form;
    CEditDate* m_edtDate = nullptr;
    CEditTime* m_edtTime = nullptr;
    CEditPlace* m_edtBirthLongitude = nullptr;
    CEditPlace* m_edtBirthLatitude = nullptr;
    CEditPlace* m_edtResLongitude = nullptr;
    CEditPlace* m_edtResLatitude = nullptr;
    CComboMW* m_cmbSex = nullptr;
    CListFolder* m_lstGroups = nullptr;
    bool m_bLookupBusy = false;
    bool m_bBirthPlaceChanged = true;
    bool m_bResidenceChanged = true;
    std::unique_ptr<CDaoDatabase> m_pPlacesDb;
    std::unique_ptr<CPlaceList> m_pPlaceList;
    std::string m_strLoadProblem;
};
