/*
 * Builds the chart entry form and moves its data between the controls, the form object m_form and
 * two databases. The places database opens in the constructor and stays open for the dialog's
 * life, while the persons database is opened afresh for each load, save or group refresh. Prepare
 * must succeed before the dialog appears; it fills the controls from m_form. Leaving a place edit
 * queues a lookup that writes the result into m_form and redraws from there, guarded by a changed
 * flag for each place and one shared busy flag. Save runs pending lookups, copies the other
 * controls into m_form and lets it write.
 */
#include "CDialogNew.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CComboMW.h"
#include "CDaoDatabase.h"
#include "CDaoException.h"
#include "CDialogAddNewPlace.h"
#include "CEditDate.h"
#include "CEditPlace.h"
#include "CEditTime.h"
#include "CFolderDialog.h"
#include "CGroupRows.h"
#include "CGenMDB.h"
#include "CListFolder.h"
#include "CPlaceList.h"
#include "CRegistryDB.h"
#include "DaoErrorReason.h"
#include "MessageBox.h"
#include "PlaceSummary.h"
#include "WxText.h"

namespace {
constexpr unsigned IDS_CHANGE = 7091, IDS_EAST = 7141, IDS_WEST = 7142, IDS_NORTH = 7143,
                   IDS_SOUTH = 7144, IDS_PERSONS_CANNOT_LOAD = 9428, IDS_PLACES_CANNOT_LOAD = 9429,
                   IDS_SAVE_FAILED = 9430, IDS_PLACES_UNREADABLE = 9433,
                   IDS_PERSONS_UNREADABLE = 9404;

void ShowProblem(const std::string& text)
{
    KzMessageBox(text, "Kairoscope", MB_OK | MB_ICONERROR);
}

// The controls of one place: its edit, coordinates with their letters, zone name, offset.
struct PlaceIds {
    int edit, lon, lonSign, lat, latSign, zoneName, zone, info;
};
// Birth and residence share one layout and one display routine; these two tables are all that
// tells placeBox and ShowPlace which controls to use.
constexpr PlaceIds kBirth{CDialogNew::IDC_BIRTHPLACE, CDialogNew::IDC_BIRTHLON,
                          CDialogNew::IDC_BIRTHLONSIGN, CDialogNew::IDC_BIRTHLAT,
                          CDialogNew::IDC_BIRTHLATSIGN, CDialogNew::IDC_BIRTHZONENAME,
                          CDialogNew::IDC_BIRTHZONE, CDialogNew::IDC_BIRTHPLACEINFO};
constexpr PlaceIds kResidence{CDialogNew::IDC_RESIDENCE, CDialogNew::IDC_RESLON,
                              CDialogNew::IDC_RESLONSIGN, CDialogNew::IDC_RESLAT,
                              CDialogNew::IDC_RESLATSIGN, CDialogNew::IDC_RESZONENAME,
                              CDialogNew::IDC_RESZONE, CDialogNew::IDC_RESPLACEINFO};

// Opens shared and writable. A failure throws CDaoException, so callers keep this call inside
// their try block, and the connection lives only as long as the returned pointer.
std::unique_ptr<CDaoDatabase> OpenPersons()
{
    auto db = std::make_unique<CDaoDatabase>();
    db->Open(g_strPersonsDb, FALSE, FALSE, CRegistryDB::GetConnectString());
    return db;
}
}  // namespace

// A failed open is not thrown from here: the message waits in m_strLoadProblem until Prepare finds
// it and refuses to show the dialog. Lookups therefore never run from a shown dialog whose places
// database failed to open.
CDialogNew::CDialogNew(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, Kz("Neu"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    m_pPlacesDb = std::make_unique<CDaoDatabase>();
    try {
        m_pPlacesDb->Open(g_strPlacesDb, FALSE, FALSE, CRegistryDB::GetConnectString());
    } catch (const CDaoException& e) {
        m_strLoadProblem = DatabaseFailureText(IDS_PLACES_CANNOT_LOAD, g_strPlacesDb, e);
    }
    Build();
    // The list works on the same open database through a raw pointer. It is declared after
    // m_pPlacesDb in the class, so it is destroyed first and never outlives what it points to.
    m_pPlaceList = std::make_unique<CPlaceList>(m_pPlacesDb.get(), this);
}

// Defined here because the unique_ptr members hold types that are only forward declared in the
// header; their destructors need the full definitions.
CDialogNew::~CDialogNew() = default;

// Creates the controls first and binds events last, since the bindings find controls by id. Each
// control has the dialog as parent and its id is what Text and FindWindow use later.
void CDialogNew::Build()
{
    const auto label = [this](const char* text) { return new wxStaticText(this, wxID_ANY, Kz(text)); };
    const auto edit = [this](int id, long style = 0) {
        return new wxTextCtrl(this, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, style);
    };

    auto* person = new wxFlexGridSizer(2, 6, 8);
    person->Add(label("Name:"), 0, wxALIGN_CENTER_VERTICAL);
    person->Add(edit(IDC_LASTNAME), 1, wxEXPAND);
    person->Add(label("Vorname:"), 0, wxALIGN_CENTER_VERTICAL);
    person->Add(edit(IDC_FIRSTNAME), 1, wxEXPAND);
    person->Add(label("Geschlecht:"), 0, wxALIGN_CENTER_VERTICAL);
    person->Add(m_cmbSex = new CComboMW(this, IDC_SEX), 1, wxEXPAND);
    person->Add(label("Datum:"), 0, wxALIGN_CENTER_VERTICAL);
    person->Add(m_edtDate = new CEditDate(this, IDC_DATE), 1, wxEXPAND);
    person->Add(label("Zeit:"), 0, wxALIGN_CENTER_VERTICAL);
    person->Add(m_edtTime = new CEditTime(this, IDC_TIME), 1, wxEXPAND);
    m_edtDate->SetFieldName("Geburtsdatum");
    m_edtTime->SetFieldName("Geburtszeit");
    person->AddGrowableCol(1);

    // lon and lat are references to the dialog's pointer members, so one call both lays out a box
    // and sets the two fields that ShowPlace uses.
    const auto placeBox = [&](const char* title, const char* placeLabel, const PlaceIds& ids,
                              CEditPlace*& lon, CEditPlace*& lat) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, Kz(title));
        // The grid has four columns and fills row by row, so each row must add exactly four cells.
        // The spacers stand for the empty ones; leaving one out would shift every later control.
        // The coordinate rows, for example, are label, edit, letter, spacer.
        auto* grid = new wxFlexGridSizer(4, 6, 8);
        grid->Add(label(placeLabel), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(edit(ids.edit), 1, wxEXPAND);
        grid->AddSpacer(0);
        grid->AddSpacer(0);
        grid->AddSpacer(0);
        grid->Add(new wxStaticText(this, ids.info, wxEmptyString), 1, wxEXPAND);
        grid->AddSpacer(0);
        grid->AddSpacer(0);
        grid->Add(label("Länge:"), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(lon = new CEditPlace(this, ids.lon, wxTE_READONLY), 1, wxEXPAND);
        grid->Add(new wxStaticText(this, ids.lonSign, wxEmptyString, wxDefaultPosition, wxSize(16, -1)),
                  0, wxALIGN_CENTER_VERTICAL);
        grid->AddSpacer(0);
        grid->Add(label("Breite:"), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(lat = new CEditPlace(this, ids.lat, wxTE_READONLY), 1, wxEXPAND);
        grid->Add(new wxStaticText(this, ids.latSign, wxEmptyString, wxDefaultPosition, wxSize(16, -1)),
                  0, wxALIGN_CENTER_VERTICAL);
        grid->AddSpacer(0);
        grid->Add(label("Zonenname:"), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(edit(ids.zoneName, wxTE_READONLY), 1, wxEXPAND);
        grid->AddSpacer(0);
        grid->AddSpacer(0);
        grid->Add(label("Zeitzone:"), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(edit(ids.zone, wxTE_READONLY), 1, wxEXPAND);
        grid->AddGrowableCol(1);
        for (int id : {ids.edit, ids.zoneName, ids.zone})
            FindWindow(id)->SetMinSize(wxSize(160, -1));
        box->Add(grid, 1, wxEXPAND | wxALL, 4);
        return box;
    };
    auto* birth = placeBox("Geburtsort", "Geburtsort:", kBirth, m_edtBirthLongitude, m_edtBirthLatitude);
    auto* residence = placeBox("Wohnort", "Wohnort:", kResidence, m_edtResLongitude, m_edtResLatitude);

    auto* groups = new wxStaticBoxSizer(wxVERTICAL, this, Kz("Gruppe"));
    groups->Add(edit(IDC_GROUP), 0, wxEXPAND | wxALL, 4);
    groups->Add(m_lstGroups = new CListFolder(this, IDC_GROUPS), 1, wxEXPAND | wxLEFT | wxRIGHT, 4);
    m_lstGroups->SetMinSize(wxSize(180, 160));
    groups->Add(new wxButton(this, IDC_NEWGROUP, Kz("Neue Gruppe")), 0, wxEXPAND | wxALL, 4);

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* ok = new wxButton(this, wxID_OK, Kz("OK"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxEXPAND | wxBOTTOM, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, Kz("Abbrechen")), 0, wxEXPAND | wxBOTTOM, 6);
    buttons->Add(new wxButton(this, IDC_ADDPLACE, Kz("Ort hinzufügen")), 0, wxEXPAND);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(person, 0, wxEXPAND | wxBOTTOM, 8);
    left->Add(birth, 0, wxEXPAND | wxBOTTOM, 8);
    left->Add(residence, 0, wxEXPAND);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(groups, 1, wxEXPAND | wxBOTTOM, 8);
    right->Add(buttons, 0, wxEXPAND);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(left, 1, wxEXPAND | wxALL, 10);
    top->Add(right, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);

    for (CEditPlace* e : {m_edtBirthLongitude, m_edtBirthLatitude, m_edtResLongitude, m_edtResLatitude}) {
        e->SetShowSeconds(false);
        e->SetMinSize(wxSize(160, -1));
    }
    m_edtBirthLongitude->SetLongitude();
    m_edtResLongitude->SetLongitude();

    // These four fields decide whether the place edits and OK are enabled. Skip lets the date and
    // time controls still handle their own text events.
    for (int id : {IDC_LASTNAME, IDC_FIRSTNAME, IDC_DATE, IDC_TIME})
        FindWindow(id)->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
            UpdateOK();
            e.Skip();
        });
    // Only marks the place as stale. The lookup waits until the focus leaves the edit or Save
    // runs, so typing does not search on every letter.
    Text(IDC_BIRTHPLACE)->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_bBirthPlaceChanged = true; });
    Text(IDC_RESIDENCE)->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_bResidenceChanged = true; });
    // The chooser may open a dialog: not inside the focus change itself.
    Text(IDC_BIRTHPLACE)->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        CallAfter([this] { LookupBirthPlace(); });
        e.Skip();
    });
    Text(IDC_RESIDENCE)->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        CallAfter([this] { LookupResidence(); });
        e.Skip();
    });
    Text(IDC_GROUP)->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UnderscoreBlanksIn(Text(IDC_GROUP)); });
    // The event is not skipped, so wxDialog's own handling of wxID_OK does not close the dialog.
    // It stays open with its entries when Save answers false.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (Save())
            EndModal(IDOK);
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(IDCANCEL); }, wxID_CANCEL);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNewGroup(); }, IDC_NEWGROUP);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddPlace(); }, IDC_ADDPLACE);
    SetEscapeId(wxID_CANCEL);
}

// The cast is unchecked: pass only ids of wxTextCtrl controls made by Build. The letters and the
// info line are static texts and go through FindWindow instead.
wxTextCtrl* CDialogNew::Text(int id) const { return static_cast<wxTextCtrl*>(FindWindow(id)); }

int CDialogNew::ShowModal()
{
    // A dialog that could not load its person, groups or places is never shown half
    // filled: the user learns why, and it ends as cancelled.
    if (!Prepare()) {
        ShowProblem(m_strLoadProblem);
        return IDCANCEL;
    }
    return wxDialog::ShowModal();
}

// Runs once the caller has set the person or group, because it reads personID and personGroup. A
// problem left by the constructor ends it before any control is filled.
bool CDialogNew::Prepare()
{
    // When both databases are unavailable, this message replaces the one about the places.
    if (g_strPersonsDb.empty())
        m_strLoadProblem = PersonsDatabaseUnavailable();
    if (!m_strLoadProblem.empty())
        return false;
    // Filled before LoadPerson, which selects the stored sex in it.
    m_cmbSex->Fill(0);
    if (m_form.personID != -1)
        SetTitle(KzText(IDS_CHANGE));
    // For a new person both places count as not yet looked up. LoadPerson clears the flags again
    // once it has shown stored places.
    m_bBirthPlaceChanged = m_bResidenceChanged = true;
    try {
        auto persons = OpenPersons();
        LoadPerson(*persons);
        m_lstGroups->Fill(*persons, m_form.personGroup, Text(IDC_GROUP));
    } catch (const CDaoException& e) {
        m_strLoadProblem = DatabaseFailureText(IDS_PERSONS_CANNOT_LOAD, g_strPersonsDb, e);
        return false;
    }
    m_bLookupBusy = false;
    CentreOnParent();
    UpdateOK();
    return true;
}

// A personID of -1 means a new person: nothing is read and the changed flags stay set.
void CDialogNew::LoadPerson(CDaoDatabase& persons)
{
    if (m_form.personID == -1)
        return;
    if (!m_form.Load(persons, m_form.personID))
        return;
    // ChangeValue, unlike SetValue, sends no text event, so filling the form does not run the
    // handlers for typed input.
    Text(IDC_LASTNAME)->ChangeValue(Kz(m_form.lastName));
    Text(IDC_FIRSTNAME)->ChangeValue(Kz(m_form.firstName));
    m_edtDate->ChangeValue(Kz(m_form.dateText));
    m_edtTime->ChangeValue(Kz(m_form.timeText));
    m_cmbSex->SetSex(m_form.sex);
    ShowPlace(m_form.birth, 0);
    ShowPlace(m_form.residence, 1);
    // Stored places are kept as they are; without this, merely tabbing through the edits would
    // search for them again and might open the chooser.
    m_bBirthPlaceChanged = m_bResidenceChanged = false;
}

// Redraws all controls of one place from the form; 0 selects the birth place, any other value the
// residence. The name is shown even when the place was not found, while coordinates and letters
// are then blank.
void CDialogNew::ShowPlace(const PersonPlace& place, int which)
{
    const PlaceIds& ids = which == 0 ? kBirth : kResidence;
    CEditPlace* lon = which == 0 ? m_edtBirthLongitude : m_edtResLongitude;
    CEditPlace* lat = which == 0 ? m_edtBirthLatitude : m_edtResLatitude;
    // Must not send a text event, or the redraw after a lookup would mark the place as changed
    // again.
    Text(ids.edit)->ChangeValue(Kz(place.name));
    const bool found = place.IsFound();
    if (found) {
        lon->SetValue(place.longitude);
        lat->SetValue(place.latitude);
    } else {
        lon->ChangeValue(wxEmptyString);
        lat->ChangeValue(wxEmptyString);
    }
    // The sign of the coordinate chooses the letter: a longitude of 13.4 gets the text of
    // IDS_EAST, one of -70.6 that of IDS_WEST.
    FindWindow(ids.lonSign)->SetLabel(found ? KzText(place.longitude > 0 ? IDS_EAST : IDS_WEST) : "");
    FindWindow(ids.latSign)->SetLabel(found ? KzText(place.latitude > 0 ? IDS_NORTH : IDS_SOUTH) : "");
    Text(ids.zoneName)->ChangeValue(Kz(place.zoneName));
    Text(ids.zone)->ChangeValue(Kz(place.zoneOffset));
    // Which of the places of that name was taken, seen before the person is stored.
    FindWindow(ids.info)->SetLabel(Kz(PlaceSummary(place)));
    // The summary can be wider than the window. The dialog then grows in width only, keeps the
    // height the user gave it, and does not shrink back for a shorter text.
    if (GetBestSize().x > GetSize().x)
        SetSize(wxSize(GetBestSize().x, GetSize().y));
    Layout();
}

// Search settles which place is meant, then LookupPlace reads it for the given moment. The result
// goes into a local first, so a database error halfway cannot leave a mixture of old and new data
// in place.
bool CDialogNew::Lookup(PersonPlace& place, wxTextCtrl* edit, const COleDateTime& moment)
{
    const std::string text = Utf8(edit->GetValue());
    // The chooser takes the focus from the edit, which queues another lookup. While this flag is
    // set, both lookup methods return at once instead of opening a second chooser.
    m_bLookupBusy = true;
    PersonPlace found;
    bool ok = false;
    try {
        if (m_pPlaceList->Search(text) == IDOK)
            ok = CPersonForm::LookupPlace(*m_pPlacesDb, m_pPlaceList->GetChosenPlaceNumber(), moment,
                                          found);
    } catch (const CDaoException& e) {
        // The place stays unknown, so OK stays disabled until a lookup succeeds.
        ShowProblem(DatabaseFailureText(IDS_PLACES_UNREADABLE, g_strPlacesDb, e));
    }
    m_bLookupBusy = false;
    if (ok)
        place = found;
    else {
        // Reached when the chooser is cancelled, the place cannot be read or the database fails.
        // Clearing drops the coordinates and zone of the earlier place, so they cannot be stored
        // under the new name.
        place.Clear();
        place.name = text;  // the typed text stays for the user to correct
    }
    return ok;
}

// Does nothing unless the text was edited since the last completed lookup. An empty edit clears
// the place without needing a birth moment.
void CDialogNew::LookupBirthPlace(bool tellWhyNot)
{
    if (m_bLookupBusy || !m_bBirthPlaceChanged)
        return;
    // BirthMoment works on the form's date and time texts, so the controls must be copied first.
    TakeControls();
    if (Text(IDC_BIRTHPLACE)->IsEmpty()) {
        m_form.birth.Clear();
    } else {
        const COleDateTime moment = m_form.BirthMoment();
        if (moment.GetStatus() != COleDateTime::valid) {
            // The birth zone needs the birth moment: the user learns what is wrong with it.
            const std::string problem = m_form.Validate();
            if (tellWhyNot && !problem.empty())
                KzMessageBox(problem, "Kairoscope", MB_OK | MB_ICONWARNING);
            // The changed flag stays set here, so the lookup is tried again at the next focus loss
            // or by Save once date and time are corrected.
            return;
        }
        Lookup(m_form.birth, Text(IDC_BIRTHPLACE), moment);
    }
    ShowPlace(m_form.birth, 0);
    // Cleared even when no place was found: the same text does not bring the chooser up again
    // until it is edited.
    m_bBirthPlaceChanged = false;
    UpdateOK();
}

void CDialogNew::LookupResidence()
{
    if (m_bLookupBusy || !m_bResidenceChanged)
        return;
    // An empty residence means the birth place. With "Bern" as birth place and nothing here,
    // "Bern" is copied in and looked up as the residence too.
    if (Text(IDC_RESIDENCE)->IsEmpty())
        Text(IDC_RESIDENCE)->ChangeValue(Text(IDC_BIRTHPLACE)->GetValue());
    if (Text(IDC_RESIDENCE)->IsEmpty())
        m_form.residence.Clear();
    else
        Lookup(m_form.residence, Text(IDC_RESIDENCE), COleDateTime::GetCurrentTime());
    ShowPlace(m_form.residence, 1);
    m_bResidenceChanged = false;
    UpdateOK();
}

// Leaves the two places out: m_form.birth and m_form.residence change only through the lookups, so
// typed text cannot pass for a found place.
void CDialogNew::TakeControls()
{
    m_form.lastName = Utf8(Text(IDC_LASTNAME)->GetValue());
    m_form.firstName = Utf8(Text(IDC_FIRSTNAME)->GetValue());
    m_form.dateText = Utf8(m_edtDate->GetValue());
    m_form.timeText = Utf8(m_edtTime->GetValue());
    m_form.sex = m_cmbSex->GetSex();
    m_form.groupName = Utf8(Text(IDC_GROUP)->GetValue());
}

// Called after each lookup as well as on typing, because OK depends on the birth place being
// found. A missing residence does not disable it.
void CDialogNew::UpdateOK()
{
    const wxString time = m_edtTime->GetValue();
    // A time ending in "M" is taken as twelve-hour: "09:30 AM" has 8 characters, "09:30" has 5.
    // Only lengths are compared here, as with the 10 of "24.12.1985"; whether the moment exists is
    // decided by BirthMoment.
    const size_t expected = time.EndsWith("M") ? 8 : 5;
    const bool named = !Text(IDC_LASTNAME)->IsEmpty() || !Text(IDC_FIRSTNAME)->IsEmpty();
    const bool dateTime = named && m_edtDate->GetValue().length() == 10 && time.length() == expected;
    Text(IDC_BIRTHPLACE)->Enable(dateTime);
    Text(IDC_RESIDENCE)->Enable(dateTime);
    FindWindow(wxID_OK)->Enable(dateTime && m_form.birth.IsFound());
}

// Pressing Enter in a place edit triggers OK without a focus change, and a lookup queued by
// CallAfter may not have run yet, so both are caught up here first. Birth comes before residence,
// because an empty residence copies the birth edit's text.
bool CDialogNew::Save()
{
    LookupBirthPlace(false);
    LookupResidence();
    // Needed again although LookupBirthPlace calls it, since that method returns early when the
    // birth place is unchanged.
    TakeControls();
    std::string problem;
    try {
        auto persons = OpenPersons();
        // An empty answer means success. Refusals by the form and database errors both end up as
        // text in problem and are shown the same way.
        problem = m_form.Save(*persons, AskWhetherToOverwrite);
    } catch (const CDaoException& e) {
        problem = DatabaseFailureText(IDS_SAVE_FAILED, g_strPersonsDb, e);
    }
    if (problem.empty())
        return true;
    KzMessageBox(problem, "Kairoscope", MB_OK | MB_ICONWARNING);
    return false;
}

// CGenMDB hands the name over in g_strNewGroupName. The list is filled again with the new group's
// number so that it can show the group.
void CDialogNew::OnNewGroup()
{
    CGenMDB dialog(this);
    if (dialog.ShowModal() != IDOK)
        return;
    try {
        auto persons = OpenPersons();
        GroupRow group;
        CGroupRows::FindByName(*persons, g_strNewGroupName, group);
        m_lstGroups->Fill(*persons, group.number, Text(IDC_GROUP));
    } catch (const CDaoException& e) {
        ShowProblem(DatabaseFailureText(IDS_PERSONS_UNREADABLE, g_strPersonsDb, e));
    }
    // SetValue is used on purpose: it sends the text event, so the name passes through
    // UnderscoreBlanksIn like typed text. TakeControls later reads the group name from this edit.
    Text(IDC_GROUP)->SetValue(Kz(g_strNewGroupName));
    Text(IDC_GROUP)->SetFocus();
}

// Lends its open places database to the dialog, which must have it before ShowModal and does not
// own it. Places added there go into the same database that later lookups search.
void CDialogNew::OnAddPlace()
{
    CDialogAddNewPlace dialog(this);
    dialog.SetDatabase(m_pPlacesDb.get());
    dialog.ShowModal();
}
