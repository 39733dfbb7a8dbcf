#pragma once
// The dialog "Neuer Ort": browse the places by continent and country, find the places
// within a radius of a coordinate, add, change and delete places, and give a new place
// the zone table of a place nearby ("Zeitzone übernehmen").
//
// Entry point for the menu "Bearbeiten > Orte eingeben/bearbeiten...":
//     CDialogAddNewPlace::RunPlacesEditor(true, parentWindow);
// The new/edit chart dialog runs it on its own open places database with SetDatabase.
#include <functional>
#include <memory>
#include <string>

#include <wx/dialog.h>
#include <wx/timer.h>

class CDaoDatabase;
class CEditPlace;
class CSmartEdit;
class CSmartListBox;
class wxButton;
class wxRadioButton;
class wxTextCtrl;
class wxTreeCtrl;
class wxTreeEvent;

// While set, the next save adds a new row even when a stored place is loaded.
extern bool g_bNewPlace;

class CDialogAddNewPlace : public wxDialog {
public:
    enum {
        IDC_NAME = 1000, IDC_SCROLL = 1001, IDC_SAVE = 1003, IDC_RADIUS = 1032,
        IDC_LONGITUDE = 1033, IDC_LATITUDE = 1034, IDC_ZONE = 1035, IDC_EAST = 1078,
        IDC_WEST = 1079, IDC_NORTH = 1080, IDC_SOUTH = 1081, IDC_SEARCHTEXT = 1101,
        IDC_PLACES = 1142, IDC_TREE = 1273, IDC_SEARCH = 3, IDC_TAKEZONE = 4, IDC_DELETE = 5,
        IDC_NEW = 6, IDC_CLOSE = 1
    };

    explicit CDialogAddNewPlace(wxWindow* parent);
    ~CDialogAddNewPlace() override;

    // Opens the places database, runs the dialog modally and closes the database again.
    static void RunPlacesEditor(bool newPlace, wxWindow* parent = nullptr);
    // The open places database the dialog works on (not owned); before the dialog runs.
    // When its countries cannot be read, ShowModal shows why and answers IDCANCEL.
    void SetDatabase(CDaoDatabase* db);
    int ShowModal() override;

    void OnSearch();
    void OnTakeZone();
    void OnSave();
    void OnDelete();
    void OnNew();
    void LoadPlace(long number);
    void UpdateButtons();

    CSmartListBox* Places() const { return m_lstPlaces; }
    wxTreeCtrl* Tree() const { return m_treeCountries; }
    long PlaceNumber() const { return m_nPlaceNumber; }
    long TimeTable() const { return m_nTimeTable; }

private:
    void FillTree();
    void ReadPlace(long number);
    std::string PlacesPath() const;
    // Runs a database action; a failure is shown with the message and the file's name
    // and answers FALSE.
    bool Guarded(unsigned messageId, const std::function<void()>& action);
    void OnTreeSelChanged(wxTreeEvent& event);
    void ChooseTreeItem(const class wxTreeItemId& item);
    void DisableActionButtons();
    void EmptyForm();
    void Enable(int id, bool on);

    CSmartEdit* m_edtSearch = nullptr;
    CSmartListBox* m_lstPlaces = nullptr;
    wxTextCtrl* m_edtRadius = nullptr;
    wxTreeCtrl* m_treeCountries = nullptr;
    wxTextCtrl* m_edtZone = nullptr;
    CEditPlace* m_edtLatitude = nullptr;
    CEditPlace* m_edtLongitude = nullptr;
    wxTextCtrl* m_edtPlaceName = nullptr;
    long m_nPlaceNumber = -1;
    CDaoDatabase* m_pPlacesDb = nullptr;
    long m_nTimeTable = -1;
    long m_nContinent = -1;
    long m_nCountry = -1;
    bool m_bTakeZoneEnabled = false;
    std::string m_strLoadProblem;
    wxTimer m_timer;
};
