/*
 * Edits the places database in one modal dialog. A country chosen in the tree or a radius search
 * fills the place list; a place chosen there is read into the form, from which it can be saved or
 * deleted. The member numbers for country, continent, zone table and place describe the current
 * state, with -1 for none, and UpdateButtons derives from them and the fields what may be used.
 * Database work started from the controls runs through Guarded or a local handler, so a failure
 * ends in a message. SetDatabase must come before ShowModal.
 */
#include "CDialogAddNewPlace.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/valtext.h>

#include "CDaoDatabase.h"
#include "CDaoException.h"
#include "CDaoRecordset.h"
#include "CEditPlace.h"
#include "CPlaceEditor.h"
#include "CRegistryDB.h"
#include "CSmartListBox.h"
#include "CTimeZone.h"
#include "DaoErrorReason.h"
#include "FormatText.h"
#include "MessageBox.h"
#include "NewPlaceButtons.h"
#include "WxText.h"

// While true, OnSave passes -1 as the place number, even with a place loaded. RunPlacesEditor and
// OnNew set it, and a successful save clears it; being global, it outlives the dialog.
bool g_bNewPlace = true;

namespace {
constexpr unsigned IDS_COUNTRY_SQL = 7084, IDS_NO_PLACES = 7079, IDS_IN_USE = 7086,
                   IDS_SURE = 7087, IDS_LOAD_SQL = 7089, IDS_CANNOT_LOAD = 9429,
                   IDS_SAVE_FAILED = 9431, IDS_DELETE_FAILED = 9432, IDS_CANNOT_READ = 9433,
                   IDS_PERSONS_UNREADABLE = 9404;

// A country item's data: its continent and country number.
class CountryData : public wxTreeItemData {
public:
    CountryData(long continent, long country) : continent(continent), country(country) {}
    long continent, country;
};

void ShowProblem(const std::string& text)
{
    KzMessageBox(text, "Kairoscope", MB_OK | MB_ICONERROR);
}
}  // namespace

// Creates, arranges and binds the controls without reading data; the tree stays empty until
// SetDatabase. The timer is given the dialog as owner, so its ticks arrive at the handler bound
// below.
CDialogAddNewPlace::CDialogAddNewPlace(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, Kz("Neuer Ort"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_timer(this)
{
    m_treeCountries = new wxTreeCtrl(this, IDC_TREE, wxDefaultPosition, wxSize(250, 320),
                                     wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT |
                                         wxTR_SINGLE);
    m_edtSearch = new CSmartEdit(this, IDC_SEARCHTEXT);
    m_lstPlaces = new CSmartListBox(this, IDC_PLACES);
    m_lstPlaces->SetMinSize(wxSize(220, 290));
    m_lstPlaces->Attach(m_edtSearch);

    m_edtPlaceName = new wxTextCtrl(this, IDC_NAME);
    m_edtLatitude = new CEditPlace(this, IDC_LATITUDE);
    m_edtLongitude = new CEditPlace(this, IDC_LONGITUDE);
    m_edtZone = new wxTextCtrl(this, IDC_ZONE, wxEmptyString, wxDefaultPosition, wxSize(190, -1),
                               wxTE_READONLY);
    m_edtRadius = new wxTextCtrl(this, IDC_RADIUS, "100", wxDefaultPosition, wxSize(70, -1), 0,
                                 wxTextValidator(wxFILTER_DIGITS));
    // wxRB_GROUP starts a new group, and the button created next joins it. The creation order
    // therefore makes north/south and east/west two independent pairs.
    auto* north = new wxRadioButton(this, IDC_NORTH, Kz("Nord"), wxDefaultPosition,
                                    wxDefaultSize, wxRB_GROUP);
    auto* south = new wxRadioButton(this, IDC_SOUTH, Kz("Süd"));
    auto* east = new wxRadioButton(this, IDC_EAST, Kz("Ost"), wxDefaultPosition, wxDefaultSize,
                                   wxRB_GROUP);
    auto* west = new wxRadioButton(this, IDC_WEST, Kz("West"));

    auto* form = new wxFlexGridSizer(4, 6, 8);
    const auto label = [this](const char* text) { return new wxStaticText(this, wxID_ANY, Kz(text)); };
    form->Add(label("Ortsname:"), 0, wxALIGN_CENTER_VERTICAL);
    form->Add(m_edtPlaceName, 1, wxEXPAND);
    // The grid has four columns, so a row without radio buttons needs two empty cells; otherwise
    // the next label would move up into this row.
    form->AddSpacer(0);
    form->AddSpacer(0);
    form->Add(label("Breite:"), 0, wxALIGN_CENTER_VERTICAL);
    form->Add(m_edtLatitude, 1, wxEXPAND);
    form->Add(north, 0, wxALIGN_CENTER_VERTICAL);
    form->Add(south, 0, wxALIGN_CENTER_VERTICAL);
    form->Add(label("Länge:"), 0, wxALIGN_CENTER_VERTICAL);
    form->Add(m_edtLongitude, 1, wxEXPAND);
    form->Add(east, 0, wxALIGN_CENTER_VERTICAL);
    form->Add(west, 0, wxALIGN_CENTER_VERTICAL);
    form->Add(label("Zeitzone:"), 0, wxALIGN_CENTER_VERTICAL);
    form->Add(m_edtZone, 1, wxEXPAND);
    form->AddSpacer(0);
    form->AddSpacer(0);
    form->Add(label("Radius in km:"), 0, wxALIGN_CENTER_VERTICAL);
    form->Add(m_edtRadius, 0);
    form->AddGrowableCol(1);

    auto* buttons = new wxGridSizer(2, 6, 6);
    const auto button = [this, buttons](int id, const char* text) {
        auto* b = new wxButton(this, id, Kz(text));
        buttons->Add(b, 0, wxEXPAND);
        return b;
    };
    button(IDC_SEARCH, "Suchen")->SetDefault();
    button(IDC_TAKEZONE, "Zeitzone übernehmen");
    button(IDC_NEW, "Neu");
    button(IDC_SAVE, "Speichern");
    button(IDC_DELETE, "Löschen");
    button(IDC_CLOSE, "Schließen");

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(form, 0, wxEXPAND);
    right->AddStretchSpacer();
    right->Add(buttons, 0, wxEXPAND | wxTOP, 12);
    auto* middle = new wxBoxSizer(wxVERTICAL);
    middle->Add(new wxStaticText(this, wxID_ANY, Kz("Suche:")), 0, wxBOTTOM, 2);
    middle->Add(m_edtSearch, 0, wxEXPAND | wxBOTTOM, 4);
    middle->Add(m_lstPlaces, 1, wxEXPAND);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(m_treeCountries, 1, wxEXPAND | wxALL, 8);
    top->Add(middle, 1, wxEXPAND | wxTOP | wxBOTTOM, 8);
    top->Add(right, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
    // Both ids name the close button, so Escape and the window's close box act like a click on it.
    SetAffirmativeId(IDC_CLOSE);
    SetEscapeId(IDC_CLOSE);

    m_edtLatitude->SetShowSeconds(false);
    m_edtLongitude->SetShowSeconds(false);
    m_edtLatitude->SetFieldName("Breite");
    m_edtLongitude->SetFieldName("Länge");
    m_edtLongitude->SetLongitude();
    north->SetValue(true);
    east->SetValue(true);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSearch(); }, IDC_SEARCH);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnTakeZone(); }, IDC_TAKEZONE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, IDC_DELETE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNew(); }, IDC_NEW);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSave(); }, IDC_SAVE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(IDOK); }, IDC_CLOSE);
    // Binds the id range from IDC_EAST to IDC_WEST. The edit holds the sign itself, so the choice
    // of hemisphere has to be passed on to it.
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& e) {
        m_edtLongitude->SetNegative(e.GetId() == IDC_WEST);
    }, IDC_EAST, IDC_WEST);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& e) {
        m_edtLatitude->SetNegative(e.GetId() == IDC_SOUTH);
    }, IDC_NORTH, IDC_SOUTH);
    // These four fields decide about saving and searching, so typing in one updates the buttons at
    // once. Skip lets the control's own handling continue.
    for (wxWindow* w : {static_cast<wxWindow*>(m_edtPlaceName), static_cast<wxWindow*>(m_edtLatitude),
                        static_cast<wxWindow*>(m_edtLongitude), static_cast<wxWindow*>(m_edtRadius)})
        w->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
            UpdateButtons();
            e.Skip();
        });
    m_lstPlaces->Bind(EVT_KZ_PLACE_CHOSEN, [this](wxCommandEvent& e) {
        if (e.GetInt() != -1)
            LoadPlace(e.GetInt());
    });
    m_lstPlaces->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& e) {
        UpdateButtons();
        e.Skip();
    });
    m_treeCountries->Bind(wxEVT_TREE_SEL_CHANGED, &CDialogAddNewPlace::OnTreeSelChanged, this);
    // The half-second tick catches changes that no handler above reports, such as a lost list
    // selection, and turns buttons back on after an early return in OnDelete.
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { UpdateButtons(); });
    m_timer.Start(500);
}

// No tick may reach UpdateButtons while the controls are being destroyed.
CDialogAddNewPlace::~CDialogAddNewPlace() { m_timer.Stop(); }

void CDialogAddNewPlace::RunPlacesEditor(bool newPlace, wxWindow* parent)
{
    g_bNewPlace = newPlace;
    // Declared before the dialog and so destroyed after it: the dialog and its list keep only a
    // pointer to the database.
    CDaoDatabase db;
    try {
        db.Open(g_strPlacesDb, FALSE, FALSE, CRegistryDB::GetConnectString());
    } catch (const CDaoException& e) {
        ShowProblem(DatabaseFailureText(IDS_CANNOT_LOAD, g_strPlacesDb, e));
        return;
    }
    CDialogAddNewPlace dialog(parent);
    dialog.SetDatabase(&db);
    dialog.ShowModal();
}

// Takes a database that the caller owns and must keep open as long as the dialog uses it. A
// failure to read the countries is only remembered here; ShowModal reports it.
void CDialogAddNewPlace::SetDatabase(CDaoDatabase* db)
{
    m_pPlacesDb = db;
    m_lstPlaces->SetDatabase(db);
    m_strLoadProblem.clear();
    try {
        FillTree();
    } catch (const CDaoException& e) {
        // Removes whatever the tree holds, so no countries remain that do not belong to this
        // database.
        m_treeCountries->DeleteAllItems();
        m_strLoadProblem = DatabaseFailureText(IDS_CANNOT_LOAD, PlacesPath(), e);
    }
    UpdateButtons();
    // Taking a zone starts disabled. The flag is cleared too, because UpdateButtons feeds it back
    // and would otherwise keep the button enabled.
    Enable(IDC_TAKEZONE, false);
    m_bTakeZoneEnabled = false;
}

int CDialogAddNewPlace::ShowModal()
{
    // Without its countries the dialog could only mislead: it is not shown at all.
    if (!m_strLoadProblem.empty()) {
        ShowProblem(m_strLoadProblem);
        // The caller gets the same result as from a cancelled dialog.
        return IDCANCEL;
    }
    return wxDialog::ShowModal();
}

// Gives the path for error messages: the open database's own name, or the configured path when
// there is no database or its name is empty.
std::string CDialogAddNewPlace::PlacesPath() const
{
    return m_pPlacesDb && !m_pPlacesDb->GetName().empty() ? m_pPlacesDb->GetName() : g_strPlacesDb;
}

// Runs a database action and turns a CDaoException into a message with the given text and the
// path. On failure it also updates the buttons, since callers may have disabled them before; on
// success that is left to the caller. Other exceptions pass through.
bool CDialogAddNewPlace::Guarded(unsigned messageId, const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const CDaoException& e) {
        ShowProblem(DatabaseFailureText(messageId, PlacesPath(), e));
        UpdateButtons();
        return false;
    }
}

void CDialogAddNewPlace::FillTree()
{
    // Read completely before the tree is cleared, so an exception here leaves the old items for
    // the caller to deal with.
    const std::vector<ContinentNode> tree = CPlaceEditor::CountryTree(*m_pPlacesDb);
    m_treeCountries->DeleteAllItems();
    const wxTreeItemId root = m_treeCountries->AddRoot(wxEmptyString);
    for (const ContinentNode& continent : tree) {
        const wxTreeItemId item = m_treeCountries->AppendItem(root, Kz(continent.name));
        // Only country items carry data, and the tree control deletes it with the item.
        // ChooseTreeItem tells continents from countries by its absence.
        for (const CountryNode& country : continent.countries)
            m_treeCountries->AppendItem(item, Kz(country.name), -1, -1,
                                        new CountryData(continent.continent, country.country));
    }
}

void CDialogAddNewPlace::OnTreeSelChanged(wxTreeEvent& event)
{
    ChooseTreeItem(event.GetItem());
}

// Makes a tree item the current country and lists its places. A continent or an invalid item sets
// both numbers to -1, which disables the form. The form's contents and the loaded place number
// stay, so a place saved afterwards is passed on with the newly chosen country.
void CDialogAddNewPlace::ChooseTreeItem(const wxTreeItemId& item)
{
    const auto* data = item.IsOk() ? dynamic_cast<CountryData*>(m_treeCountries->GetItemData(item)) : nullptr;
    m_lstPlaces->Clear();
    if (!data) {
        m_nCountry = m_nContinent = -1;
    } else {
        m_nCountry = data->country;
        m_nContinent = data->continent;
        Guarded(IDS_CANNOT_READ, [this] {
            m_lstPlaces->Requery(FormatText(LoadKzString(IDS_COUNTRY_SQL), m_nCountry));
        });
    }
    UpdateButtons();
}

// Lists the places of the current country within a box around the typed coordinates; the radius in
// kilometres sets its size.
void CDialogAddNewPlace::OnSearch()
{
    DisableActionButtons();
    // Text without digits gives 0 here; an empty radius field already keeps the search button
    // disabled.
    const long km = std::atol(Utf8(m_edtRadius->GetValue()).c_str());
    const PlaceBox box = CPlaceEditor::SearchBox(m_edtLongitude->GetArcSeconds(),
                                                 m_edtLatitude->GetArcSeconds(), km);
    m_lstPlaces->Clear();
    // The early return after a failed query keeps the "no places" message for searches that ran
    // and found nothing.
    bool found = true;
    if (!Guarded(IDS_CANNOT_READ, [&] {
            found = m_lstPlaces->Requery(CPlaceEditor::SearchStatement(),
                                         CPlaceEditor::SearchParameters(m_nCountry, box));
        }))
        return;
    if (!found)
        KzMessageBox(LoadKzString(IDS_NO_PLACES), "Kairoscope", MB_OK);
    UpdateButtons();
}

void CDialogAddNewPlace::LoadPlace(long number)
{
    // Cleared before reading, so a failed read or a missing row leaves no place number and
    // deleting stays disabled.
    m_nPlaceNumber = -1;
    if (!Guarded(IDS_CANNOT_READ, [&] { ReadPlace(number); }))
        return;
    // Uses the place selected in the list rather than the number passed in, and updates the
    // buttons afterwards.
    OnTakeZone();
}

// Copies one place row into the members and the form. A number without a row changes nothing.
// Database exceptions go to LoadPlace, which guards the call.
void CDialogAddNewPlace::ReadPlace(long number)
{
    CDaoRecordset rs(m_pPlacesDb);
    rs.Open(dbOpenSnapshot, FormatText(CPlaceEditor::WithLanguage(LoadKzString(IDS_LOAD_SQL)), number));
    if (rs.IsEOF())
        return;
    m_nPlaceNumber = rs.GetFieldValue("OrtsNummer").AsLong();
    m_nCountry = rs.GetFieldValue("LandNummer").AsLong();
    // ChangeValue, unlike SetValue, sends no text event, so the buttons are not recalculated with
    // half of the place loaded.
    m_edtPlaceName->ChangeValue(Kz(rs.GetFieldValue("OrtsName").AsText()));
    m_nTimeTable = rs.GetFieldValue("TTNummer").AsLong();
    const long lat = CTimeZone::ParseCoordinate(rs.GetFieldValue("Breitengrad").AsText());
    const long lon = CTimeZone::ParseCoordinate(rs.GetFieldValue("Laengengrad").AsText());
    // Zero counts as north and east. Setting a radio button from code sends no event, so the
    // signed values go to the edits separately below.
    static_cast<wxRadioButton*>(FindWindow(lat >= 0 ? IDC_NORTH : IDC_SOUTH))->SetValue(true);
    static_cast<wxRadioButton*>(FindWindow(lon >= 0 ? IDC_EAST : IDC_WEST))->SetValue(true);
    m_edtLatitude->SetValue(lat);
    m_edtLongitude->SetValue(lon);
    m_nContinent = rs.GetFieldValue("KontNummer").AsLong();
}

// Adopts the zone table of the selected place, both on the button and after loading a place. The
// form's own coordinates and name stay as they are, so a new place can borrow the zone of a listed
// neighbour.
void CDialogAddNewPlace::OnTakeZone()
{
    const long selected = m_lstPlaces->GetSelectedPlace();
    if (selected == -1)
        return;  // no place chosen: no zone to take
    Guarded(IDS_CANNOT_READ, [&] {
        m_nTimeTable = CPlaceEditor::TimeTableOf(*m_pPlacesDb, selected);
        std::string zone;
        // The text is the zone at the current date and only for display; what OnSave stores is the
        // table number.
        CTimeZone::GetZoneAtDate(m_pPlacesDb, m_nTimeTable, m_nContinent,
                                 COleDateTime::GetCurrentTime(), zone);
        m_edtZone->ChangeValue(Kz(zone));
    });
    UpdateButtons();
}

// Checks the coordinates, hands the form to CPlaceEditor and empties it on success. A failed save
// leaves the input in place for another try, and Guarded brings the buttons back.
void CDialogAddNewPlace::OnSave()
{
    // A coordinate off the globe is refused before anything changes; the form stays.
    for (const CEditPlace* edit : {m_edtLatitude, m_edtLongitude})
        if (const std::string problem = edit->Check(); !problem.empty()) {
            KzMessageBox(problem, "Kairoscope", MB_OK | MB_ICONWARNING);
            return;
        }
    DisableActionButtons();
    EditedPlace place;
    place.number = g_bNewPlace ? -1 : m_nPlaceNumber;
    place.country = m_nCountry;
    place.timeTable = m_nTimeTable;
    place.name = Utf8(m_edtPlaceName->GetValue());
    place.latitude = m_edtLatitude->GetArcSeconds();
    place.longitude = m_edtLongitude->GetArcSeconds();
    if (!Guarded(IDS_SAVE_FAILED, [&] { CPlaceEditor::Save(*m_pPlacesDb, place); }))
        return;
    g_bNewPlace = false;
    m_lstPlaces->Clear();
    // The place is already stored at this point, so a failure gets the reading message, not the
    // saving one, and the form is still emptied.
    Guarded(IDS_CANNOT_READ, [this] { m_lstPlaces->Refresh(); });
    // No place is loaded any more, so deleting is disabled. The country stays, and the next place
    // can be entered there.
    m_nPlaceNumber = -1;
    EmptyForm();
    UpdateButtons();
}

// Deletes the loaded place if no person uses it and the user agrees. The returns for a place in
// use, a refusal or nothing deleted skip UpdateButtons, so the buttons stay off until the next
// timer tick.
void CDialogAddNewPlace::OnDelete()
{
    DisableActionButtons();
    bool inUse = false;
    try {
        // Opened only for this check and closed at the end of the block, before the user is asked.
        CDaoDatabase persons;
        persons.Open(g_strPersonsDb, FALSE, FALSE, CRegistryDB::GetConnectString());
        inUse = CPlaceEditor::InUse(persons, m_nPlaceNumber);
    } catch (const CDaoException& e) {
        // Without the persons the place may be in use: it is kept.
        ShowProblem(DatabaseFailureText(IDS_PERSONS_UNREADABLE, g_strPersonsDb, e));
        UpdateButtons();
        return;
    }
    if (inUse) {
        KzMessageBox(LoadKzString(IDS_IN_USE), "Kairoscope '98", MB_OK);
        return;
    }
    if (KzMessageBox(LoadKzString(IDS_SURE), "Kairoscope", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    bool deleted = false;
    // Short-circuit order: without a loaded place nothing is run, a database failure has already
    // been reported by Guarded, and a false result from Delete keeps the form as it is.
    if (m_nPlaceNumber == -1 ||
        !Guarded(IDS_DELETE_FAILED, [&] { deleted = CPlaceEditor::Delete(*m_pPlacesDb, m_nPlaceNumber); }) ||
        !deleted)
        return;
    m_lstPlaces->Clear();
    Guarded(IDS_CANNOT_READ, [this] { m_lstPlaces->Refresh(); });
    m_nPlaceNumber = m_nTimeTable = -1;
    EmptyForm();
    UpdateButtons();
}

// Starts an empty form. Since the first tree item is a continent, the country becomes -1 and the
// fields stay disabled until the user picks a country.
void CDialogAddNewPlace::OnNew()
{
    g_bNewPlace = true;
    m_nPlaceNumber = m_nCountry = m_nContinent = m_nTimeTable = -1;
    EmptyForm();
    m_treeCountries->CollapseAll();
    wxTreeItemIdValue cookie;
    const wxTreeItemId first = m_treeCountries->GetFirstChild(m_treeCountries->GetRootItem(), cookie);
    if (first.IsOk())
        m_treeCountries->SelectItem(first);
    // Called directly because selecting an item that is already selected need not send a selection
    // event. It also covers an empty tree and updates the buttons.
    ChooseTreeItem(first);
}

// Clears name, coordinates and zone text but keeps the radius. Callers have to update the buttons,
// as ChangeValue sends no event.
void CDialogAddNewPlace::EmptyForm()
{
    m_edtZone->ChangeValue(wxEmptyString);
    m_edtPlaceName->ChangeValue(wxEmptyString);
    m_edtLatitude->ChangeValue(wxEmptyString);
    m_edtLongitude->ChangeValue(wxEmptyString);
    static_cast<wxRadioButton*>(FindWindow(IDC_EAST))->SetValue(true);
    static_cast<wxRadioButton*>(FindWindow(IDC_NORTH))->SetValue(true);
    // The radio buttons were set from code, without events, so the edits' signs are reset
    // explicitly to match north and east.
    m_edtLatitude->SetNegative(false);
    m_edtLongitude->SetNegative(false);
}

// Switches off the actions that depend on the current place or selection before database work
// starts. Clearing the flag as well means that taking a zone needs a fresh selection afterwards.
void CDialogAddNewPlace::DisableActionButtons()
{
    Enable(IDC_SAVE, false);
    Enable(IDC_TAKEZONE, false);
    Enable(IDC_DELETE, false);
    m_bTakeZoneEnabled = false;
}

void CDialogAddNewPlace::Enable(int id, bool on)
{
    // An id without a window is ignored.
    if (wxWindow* w = FindWindow(id))
        w->Enable(on);
}

// Collects the state from members and controls, lets NewPlaceButtons decide and applies the
// answer. It reads no database, so it is cheap enough for the timer and for each typed character.
void CDialogAddNewPlace::UpdateButtons()
{
    NewPlaceButtons::State s;
    s.country = m_nCountry;
    s.continent = m_nContinent;
    s.timeTable = m_nTimeTable;
    s.placeNumber = m_nPlaceNumber;
    s.nameEmpty = m_edtPlaceName->IsEmpty();
    s.coordinatesComplete = m_edtLongitude->IsComplete() && m_edtLatitude->IsComplete();
    s.radiusEmpty = m_edtRadius->IsEmpty();
    s.listHasRows = m_lstPlaces->GetItemCount() > 0;
    s.listSelection = !m_lstPlaces->GetSelectedText().empty();
    // Feeds back the previous answer: with rows in the list, the button stays enabled when the
    // selection is lost, and goes off once the list is empty or DisableActionButtons has cleared
    // the flag.
    s.takeZoneWasEnabled = m_bTakeZoneEnabled;
    const NewPlaceButtons b = NewPlaceButtons::For(s);
    for (int id : {IDC_NAME, IDC_LATITUDE, IDC_LONGITUDE, IDC_EAST, IDC_WEST, IDC_NORTH,
                   IDC_SOUTH, IDC_RADIUS})
        Enable(id, b.editing);
    Enable(IDC_SEARCH, b.search);
    Enable(IDC_SAVE, b.save);
    Enable(IDC_DELETE, b.remove);
    Enable(IDC_TAKEZONE, b.takeZone);
    m_bTakeZoneEnabled = b.takeZone;
}
