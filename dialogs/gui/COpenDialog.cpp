#include "COpenDialog.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include "CAdvancedListCtrl.h"
#include "CDaoDatabase.h"
#include "CDaoException.h"
#include "CDialogNew.h"
#include "CFolderDialog.h"
#include "CGenMDB.h"
#include "CRegistryDB.h"
#include "DaoErrorReason.h"
#include "DataStringIds.h"
#include "DeleteQuestion.h"
#include "ListSelection.h"
#include "MessageBox.h"
#include "OpenChartColumns.h"
#include "PersonArt.h"
#include "PersonDeletedHook.h"
#include "PersonsIndexes.h"
#include "ProgramState.h"
#include "ReadOnlyNotice.h"
#include "UnsavedResidenceZones.h"
#include "WxText.h"

namespace {
constexpr unsigned IDS_DELETE_CAPTION = 7095, IDS_CHOOSE_FIRST = 7096,
                   IDS_GROUP_NOT_EMPTY = 7098, IDS_GROUP = 7099, IDS_OPEN = 7100,
                   IDS_PARTNER = 7183;

// Groups of many thousands need the file's group-order index. A file that cannot take it
// (read-only, held by another program) is shown all the same; its user hears why once a run.
void EnsureGroupIndex(CDaoDatabase& persons)
{
    try {
        PersonsIndexes::Ensure(persons);
    } catch (const CDaoException& e) {
        // A damaged file or one without persons is reported when its rows are read.
        const bool unwritable = e.GetErrorCode() == DaoError::kReadOnly || e.GetErrorCode() == DaoError::kLocked;
        if (unwritable && !ReadOnlyNotice::WasTold(persons.GetName())) {
            ReadOnlyNotice::Told(persons.GetName());
            KzMessageBox(DatabaseFailureText(IDS_PERSONS_NO_GROUP_INDEX, persons.GetName(), e), "Kairoscope",
                         MB_OK | MB_ICONINFORMATION);
        }
    }
}
}  // namespace

COpenDialog::COpenDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, KzText(IDS_OPEN), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_timer(this)
{
    m_pPersons = std::make_unique<CDaoDatabase>();
    // A persons database that cannot be opened gives the message here; the dialog then
    // ends as cancelled as soon as it is run.
    if (g_strPersonsDb.empty()) {
        m_bUsable = false;
        KzMessageBox(PersonsDatabaseUnavailable(), "Kairoscope", MB_OK | MB_ICONWARNING);
    } else {
        m_bUsable = Guarded(IDS_PERSONS_NOT_READABLE, [this] {
            m_pPersons->Open(g_strPersonsDb, FALSE, FALSE, CRegistryDB::GetConnectString());
        });
        if (m_bUsable)
            EnsureGroupIndex(*m_pPersons);
    }
    m_model = std::make_unique<COpenChartModel>(*m_pPersons);

    // The list asks for the rows in view: a group of many thousands fills at once.
    m_lstPersons = new CAdvancedListCtrl(this, IDC_LIST, wxDefaultPosition, wxSize(640, 320),
                                         wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_VIRTUAL);
    m_lstPersons->SetSmallImages(PersonListImages());
    m_lstPersons->SetRowSource(
        [this](long row, long column) { return Kz(m_model->Item(row).Column(column)); },
        [this](long row) { return row < m_model->Count() ? m_model->Item(row).image : -1; });
    // Typing a name's beginning asks the persons table, not each of many thousands of rows.
    m_lstPersons->SetTypeSearch([this](const wxString& prefix, long from) {
        long row = -1;
        Guarded(IDS_PERSONS_NOT_READABLE, [&] { row = m_model->FindPrefix(Utf8(prefix), from); });
        return row;
    });
    const auto widths = OpenChartColumnWidths(640);
    for (int i = 0; i < 5; ++i)
        m_lstPersons->AppendColumn(KzText(7101 + i), wxLIST_FORMAT_LEFT, widths[i]);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    const auto button = [this, buttons](int id, const char* text) {
        auto* b = new wxButton(this, id, Kz(text));
        buttons->Add(b, 0, wxRIGHT, 6);
        return b;
    };
    button(wxID_OK, "OK")->SetDefault();
    button(wxID_CANCEL, "Abbrechen");
    buttons->AddStretchSpacer();
    button(IDC_NEW, "Neu");
    button(IDC_NEWGROUP, "Neue Gruppe");
    button(IDC_CHANGE, "Ändern");
    button(IDC_DELETE, "Löschen");
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_lstPersons, 1, wxEXPAND | wxALL, 8);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(top);
    SetEscapeId(wxID_CANCEL);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(IDCANCEL); }, wxID_CANCEL);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNew(); }, IDC_NEW);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNewGroup(); }, IDC_NEWGROUP);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChange(); }, IDC_CHANGE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, IDC_DELETE);
    // The item data are the rows' places in the model, which carries the full IDs.
    m_lstPersons->Bind(EVT_KZ_LIST_DROP, [this](ListDropEvent& e) {
        OnMovePerson(static_cast<long>(e.GetDraggedData()), static_cast<long>(e.GetTargetData()));
    });
    m_lstPersons->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& e) { Choose(e.GetIndex()); });
    m_lstPersons->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& e) {
        if (e.GetKeyCode() == WXK_DELETE)
            OnDelete();
        else
            e.Skip();
    });
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { EnableButtons(); });
    // Another program (a second copy of this one) may have changed the persons meanwhile:
    // coming back to the dialog shows them as they are now.
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& e) {
        if (e.GetActive() && IsShown() && !m_lstPersons->IsDragging())
            CallAfter([this] { ShowChanges(); });
        e.Skip();
    });
    FillList();
    m_lstPersons->SetFocus();
    m_timer.Start(200);
}

COpenDialog::~COpenDialog() { m_timer.Stop(); }

int COpenDialog::ShowModal() { return m_bUsable ? wxDialog::ShowModal() : IDCANCEL; }

bool COpenDialog::Guarded(unsigned messageId, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const PlacesDatabaseFailure& e) {
        KzMessageBox(DatabaseFailureText(IDS_PLACES_NOT_READABLE, g_strPlacesDb, e), "Kairoscope",
                     MB_OK | MB_ICONERROR);
        return false;
    } catch (const CDaoException& e) {
        KzMessageBox(DatabaseFailureText(messageId, g_strPersonsDb, e), "Kairoscope", MB_OK | MB_ICONERROR);
        return false;
    }
}

void COpenDialog::SetPartnerMode(bool on)
{
    m_bPartnerMode = on;
    FillList();
}

void COpenDialog::FillList()
{
    m_lstPersons->DeleteAllItems();
    if (!m_bUsable || !Guarded(IDS_PERSONS_NOT_READABLE, [&] { m_model->Fill(); })) {
        EnableButtons();
        return;
    }
    ShowFilled();
}

void COpenDialog::FillListSelecting(long id, long otherwiseId)
{
    FillList();
    for (long wanted : {id, otherwiseId}) {
        const long row = wanted != 0 ? FindRow(wanted) : -1;
        if (row >= 0) {
            SelectRow(row);
            break;
        }
    }
    EnableButtons();
}

void COpenDialog::ShowFilled()
{
    m_lstPersons->DeleteAllItems();
    ShowRows();
    if (m_lstPersons->GetItemCount() > 0)
        SelectRow(0);
    EnableButtons();
}

void COpenDialog::ShowRows()
{
    FindWindow(IDC_NEWGROUP)->Enable(m_model->AtTopLevel());
    SetTitle(m_bPartnerMode           ? KzText(IDS_PARTNER)
             : m_model->AtTopLevel() ? KzText(IDS_OPEN)
                                     : KzText(IDS_GROUP) + Kz(m_model->GroupName()));
    m_lstPersons->SetItemCount(m_model->Count());
    m_lstPersons->Refresh();
}

void COpenDialog::ShowChanges()
{
    if (!m_bUsable)
        return;
    const long row = SelectedRow();
    const long id = row >= 0 ? m_model->Item(row).id : 0;
    bool changed = false;
    if (!Guarded(IDS_PERSONS_NOT_READABLE, [&] { changed = m_model->RefillIfChanged(); }) || !changed)
        return;
    // The same person stays selected where the rows moved; the first row when it is gone.
    const long now = id != 0 ? FindRow(id) : -1;
    m_lstPersons->DeleteAllItems();
    ShowRows();
    SelectRow(now >= 0 ? now : 0);
    EnableButtons();
}

long COpenDialog::FindRow(long id) const
{
    try {
        return m_model->Find(id);
    } catch (const CDaoException&) {
        return -1;  // the row is not selected again; the list reports the failure when read
    }
}

void COpenDialog::SelectRow(long row)
{
    if (row < 0 || row >= m_lstPersons->GetItemCount())
        return;
    m_lstPersons->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                               wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_lstPersons->EnsureVisible(row);
}

long COpenDialog::SelectedRow() const
{
    return SelectedRowNear(*m_lstPersons, m_selectedHint);
}

void COpenDialog::EnableButtons()
{
    const bool selected = SelectedRow() >= 0 && !m_lstPersons->IsDragging();
    for (int id : {static_cast<int>(IDC_CHANGE), static_cast<int>(IDC_DELETE), static_cast<int>(wxID_OK)})
        FindWindow(id)->Enable(selected);
}

void COpenDialog::OnOK() { Choose(SelectedRow()); }

bool COpenDialog::RefusedFaulty(const OpenChartItem& item)
{
    if (item.fault.empty())
        return false;
    KzMessageBox(item.Refusal(), "Kairoscope", MB_OK | MB_ICONWARNING);
    return true;
}

void COpenDialog::Choose(long row)
{
    if (row < 0 || row >= m_model->Count())
        return;
    const OpenChartItem item = m_model->Item(row);
    if (!item.up && item.id == 0)
        return;  // a row whose page could not be read
    if (RefusedFaulty(item))
        return;
    if (item.group) {
        // Going in or out reads the group's rows once.
        if (Guarded(IDS_PERSONS_NOT_READABLE, [&] { m_model->Enter(item); }))
            ShowFilled();
        return;
    }
    m_nSelID = item.id;
    m_strSelText = item.Column(0);
    if (m_bPartnerMode) {
        EndModal(IDOK);
        return;
    }
    // A chart starts on the residence's clock of today; without a zone the person's
    // residence is to be corrected first.
    auto zoned = COpenChartModel::ZoneResult::Missing;
    std::optional<CDaoException> notStored;
    const bool toldBefore = UnsavedResidenceZones::Any();
    if (!Guarded(IDS_PERSONS_NOT_READABLE, [&] {
            zoned = m_model->UpdateResidenceZone(item.id, COleDateTime::GetCurrentTime(), &notStored);
        })) {
        m_nSelID = -1;
        return;
    }
    if (zoned == COpenChartModel::ZoneResult::Missing) {
        m_nSelID = -1;
        OnChange();
        return;
    }
    // A read-only archive is still shown; its user hears once why nothing is stored, not
    // at all when the start has said already that nothing is stored in the file.
    if (notStored && !toldBefore && !ReadOnlyNotice::WasToldNothingIsStored(g_strPersonsDb))
        KzMessageBox(DatabaseFailureText(IDS_PERSONS_ZONE_NOT_WRITTEN, g_strPersonsDb, *notStored),
                     "Kairoscope", MB_OK | MB_ICONINFORMATION);
    EndModal(IDOK);
}

void COpenDialog::OnNew()
{
    const long row = SelectedRow();
    const long before = row >= 0 ? m_model->Item(row).id : 0;
    CDialogNew dialog(this);
    dialog.SetGroup(m_model->CurrentGroup());
    const bool stored = dialog.ShowModal() == IDOK;
    // The new person is shown selected; filed in another group, or not stored, the row
    // selected before stays so.
    FillListSelecting(stored ? dialog.GetPersonID() : before, before);
}

void COpenDialog::OnNewGroup()
{
    CGenMDB dialog(this);
    if (dialog.ShowModal() == IDOK)
        FillList();
}

void COpenDialog::OnChange()
{
    const long row = SelectedRow();
    if (row < 0 || row >= m_model->Count())
        return;
    const OpenChartItem item = m_model->Item(row);
    if (item.up || item.id == 0 || RefusedFaulty(item))
        return;
    if (item.group) {
        // The group name dialog takes the group's text database along to the new name.
        CFolderDialog dialog(this);
        dialog.SetGroupID(item.id);
        if (dialog.SetMode(2) != IDOK)
            return;
    } else {
        CDialogNew dialog(this);
        dialog.SetPersonID(item.id);
        dialog.ShowModal();
    }
    FillListSelecting(item.id, 0);
}

void COpenDialog::OnDelete()
{
    const std::string caption = LoadKzString(IDS_DELETE_CAPTION);
    const long row = SelectedRow();
    if (row < 0) {
        KzMessageBox(LoadKzString(IDS_CHOOSE_FIRST), caption, MB_OK | MB_ICONQUESTION);
        return;
    }
    const OpenChartItem item = m_model->Item(row);
    if (item.up || item.id == 0 || RefusedFaulty(item))
        return;
    bool members = false;
    if (!Guarded(IDS_PERSONS_NOT_READABLE, [&] { members = m_model->GroupHasMembers(item); }))
        return;
    if (members) {
        KzMessageBox(LoadKzString(IDS_GROUP_NOT_EMPTY), caption, MB_OK | MB_ICONQUESTION);
        return;
    }
    // The question names what goes and closes; Return alone answers "Nein".
    const DeletedPerson person{item.id, m_bPartnerMode};
    const std::string question =
        item.group ? DeleteQuestion::ForGroup(item.Column(0))
                   : DeleteQuestion::ForPerson(COpenChartModel::DisplayName(item.Column(0)),
                                               CountChartsClosingWith(person));
    if (KzMessageBox(question, caption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    // A changed text in a window that closes is asked about before anything goes;
    // "Abbrechen" keeps the person and every window.
    if (!item.group && !MayCloseChartsOf(person))
        return;
    auto result = COpenChartModel::DeleteResult::NotFound;
    const bool written = Guarded(IDS_PERSONS_NOT_DELETED, [&] { result = m_model->Delete(item); });
    // The list stays where it was: the row that now stands in the deleted one's place (the
    // last row when it was the last) is selected.
    FillList();
    SelectRow(std::min<long>(row, m_lstPersons->GetItemCount() - 1));
    EnableButtons();
    if (!written || result != COpenChartModel::DeleteResult::Deleted || item.group)
        return;
    if (g_nCurrentPersonID == item.id)
        g_nCurrentPersonID = 0;
    // The charts of the deleted person must not stay open.
    AnnouncePersonDeleted(person);
}

void COpenDialog::OnMovePerson(long draggedRow, long targetRow)
{
    if (draggedRow < 0 || targetRow < 0 || draggedRow >= m_model->Count() || targetRow >= m_model->Count() ||
        draggedRow == targetRow)
        return;
    const OpenChartItem dragged = m_model->Item(draggedRow);
    const OpenChartItem target = m_model->Item(targetRow);
    if (dragged.group)
        return;  // groups stay where they are
    if (RefusedFaulty(dragged) || RefusedFaulty(target))
        return;
    Guarded(IDS_PERSONS_NOT_MOVED, [&] { m_model->MovePerson(dragged.id, target); });
    FillList();
}
