#include "CRadixBar.h"

#include <algorithm>
#include <optional>

#include <wx/choice.h>
#include <wx/image.h>
#include <wx/menu.h>

#include "AppStringIds.h"
#include "CDaoDatabase.h"
#include "CDaoException.h"
#include "CDataView.h"
#include "CEditDate.h"
#include "CalendarBarLink.h"
#include "CKairoscopeDoc.h"
#include "CLongChoice.h"
#include "PersonListCache.h"
#include "CKairoscopeView.h"
#include "CKosmos.h"
#include "CMainFrame.h"
#include "CPerson.h"
#include "CRadixFinderLists.h"
#include "CRegistryDB.h"
#include "CUserExportMenu.h"
#include "ChartDocument.h"
#include "CommandIds.h"
#include "ForecastRange.h"
#include "DaoErrorReason.h"
#include "FormatText.h"
#include "KzArt.h"
#include "MessageBox.h"
#include "PaneLayoutBatch.h"
#include "RadixBarLists.h"
#include "StringTable.h"
#include "ToolkitCall.h"

namespace {

constexpr int kSaveAsStandard = 7255;
constexpr int kResetStandard = 7256;
// A combo grows with its longest entry up to this width (at 96 dpi).
constexpr int kMaxControlWidth = 420;
// The entries of the choice combo measured for its width: the longest texts, since
// letters differ in width, a few more than one.
constexpr std::size_t kMeasuredEntries = 24;

// The room a one-line field takes beside its text: frame and padding, read from the text
// area it was last given on the screen. The toolkit's own measure adds the offset of a
// centred text, which grows with the field: the field grew at each layout. None before
// the field was first laid out on the screen.
std::optional<int> RoomBesideText(wxTextCtrl& field)
{
    struct Rectangle {
        int x, y, width, height;
    };
    static const auto textArea = ToolkitCall<void (*)(void*, Rectangle*)>("gtk_entry_get_text_area");
    static const auto allocatedWidth = ToolkitCall<int (*)(void*)>("gtk_widget_get_allocated_width");
    if (!textArea || !allocatedWidth || !field.GetHandle())
        return std::nullopt;
    Rectangle area{};
    textArea(field.GetHandle(), &area);
    const int width = allocatedWidth(field.GetHandle());
    if (width <= 1 || area.width <= 1 || area.width >= width)
        return std::nullopt;
    return width - area.width;
}

// Tooltips of the buttons, as the status line of the chart window names the commands.
const char* ToolTip(int command)
{
    switch (command) {
    case kRadixTextGraphic: return "Text/Graphikmodus";
    case kRadixFullScreen: return "Vollbild";
    case kRadixAspectSearch: return "Aspekt suchen";
    case kRadixHouseSearch: return "Haus suchen";
    case kRadixFindStart: return "Start";
    case kRadixFindStop: return "Stop";
    case kRadixTransitNow: return "Transit";
    case kRadixForecastSettings: return "Einstellungen";
    case kRadixForecastList: return "Liste";
    default: return "Horoskoparten";  // the kind menu and the plain bar's button
    }
}

const wxBitmapBundle& Blank()
{
    static const wxBitmapBundle blank = [] {
        wxImage image(16, 16);
        image.InitAlpha();
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                image.SetAlpha(x, y, 0);
        return wxBitmapBundle(wxBitmap(image));
    }();
    return blank;
}

}  // namespace

CRadixBar::CRadixBar(wxWindow* parent)
    : KzToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                   wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_HORZ_LAYOUT),
      m_personCache(std::make_unique<PersonListCache>())
{
    // Every layout shows the controls it places and hides the others.
    m_cbChoice = new CLongChoice(this, kRadixChoice);  // it may list every person of the database
    m_cbYear = new wxChoice(this, kRadixYear);
    m_cbAspect = new wxChoice(this, kRadixAspect);
    m_cbBody = new wxChoice(this, kRadixBody);
    m_cbSecondBody = new wxChoice(this, kRadixSecondBody);
    m_editDate = new CEditDate(this, kRadixDate, wxTE_CENTRE);
    // Measured while the combo is empty: the toolkit measures every entry of a filled one,
    // which takes minutes for a person list of thousands.
    m_comboHeight = m_cbAspect->GetBestSize().y;
    // Measured before the bar places it: once placed, the toolkit gives the height the bar
    // allotted it as its best, and the bar grew by a few pixels at each layout.
    m_dateHeight = m_editDate->GetBestSize().y;
    m_pFinderLists = std::make_unique<CRadixFinderLists>(m_cbBody, m_cbSecondBody, m_cbAspect, m_editDate);
    Bind(wxEVT_CHOICE, &CRadixBar::OnChoice, this);
    Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, &CRadixBar::OnDropDown, this);
    Bind(wxEVT_AUITOOLBAR_RIGHT_CLICK, &CRadixBar::OnRightClick, this);
    for (const int id : {kRadixChoice, kRadixYear, kRadixAspect, kRadixBody, kRadixSecondBody,
                         kRadixDate})
        Control(id)->Bind(wxEVT_KEY_DOWN, &CRadixBar::OnControlKey, this);
    ShowPlainBar();
}

CRadixBar::~CRadixBar() = default;

void CRadixBar::ReadPersonsAhead() { m_personCache->ReadAhead(g_strPersonsDb); }

void CRadixBar::SetDocument(CChartDocument* doc)
{
    m_pDoc = doc;
    if (doc)
        doc->m_pFinderLists = m_pFinderLists.get();
}

void CRadixBar::ShowPlainBar() { Apply(RadixBarPlanner::Plain()); }

void CRadixBar::ShowTextBar()
{
    Apply(RadixBarPlanner::Text());
    if (m_pDoc)
        m_editDate->SetDate(m_pDoc->m_dtTransitMoment);
}

void CRadixBar::ShowPartnerBar() { Apply(RadixBarPlanner::Partner(m_pDoc)); }
void CRadixBar::ShowSelection() { Apply(RadixBarPlanner::Selection(m_pDoc)); }
void CRadixBar::ShowYearBar() { Apply(RadixBarPlanner::Year(m_pDoc)); }
void CRadixBar::ShowLunarBar() { Apply(RadixBarPlanner::Lunar(m_pDoc)); }
void CRadixBar::ShowTransitBar() { Apply(RadixBarPlanner::Transit(true)); }
void CRadixBar::ShowTransitBar2() { Apply(RadixBarPlanner::Transit(false)); }
void CRadixBar::ShowStatisticBar() { Apply(RadixBarPlanner::Statistic(m_pDoc)); }
void CRadixBar::ShowListBar() { Apply(RadixBarPlanner::List(m_pDoc)); }

int CRadixBar::GetChoiceSelection() const { return m_cbChoice->GetSelection(); }

void CRadixBar::SelectChoice(int index)
{
    if (index >= 0 && index < static_cast<int>(m_cbChoice->GetCount()))
        m_cbChoice->SetSelection(index);
}

void CRadixBar::ShowLifeYear(const COleDateTime& birth, const COleDateTime& moment)
{
    const ChoiceList years = RadixBarLists::LifeYears(birth, moment);
    Fill(m_cbChoice, years, false);
    m_cbChoice->Enable(years.selection >= 0);
}

long CRadixBar::GetChoicePersonId() const
{
    const int selection = m_cbChoice->GetSelection();
    if (selection < 0 || static_cast<size_t>(selection) >= m_choiceIds.size())
        return -1;
    return m_choiceIds[static_cast<size_t>(selection)];
}

long CRadixBar::FindChoicePerson(long personId) const
{
    const auto at = std::find(m_choiceIds.begin(), m_choiceIds.end(), personId);
    return at == m_choiceIds.end() ? -1 : static_cast<long>(at - m_choiceIds.begin());
}

void CRadixBar::EnableChoice(bool enable) { m_cbChoice->Enable(enable); }

wxWindow* CRadixBar::Control(int id) const
{
    switch (id) {
    case kRadixChoice: return m_cbChoice;
    case kRadixYear: return m_cbYear;
    case kRadixAspect: return m_cbAspect;
    case kRadixBody: return m_cbBody;
    case kRadixSecondBody: return m_cbSecondBody;
    default: return m_editDate;
    }
}

void CRadixBar::Apply(const RadixBarPlan& plan)
{
    if (plan.unchanged)
        return;
    Freeze();
    ClearTools();
    for (const RadixBarTool& tool : plan.tools) {
        if (tool.command == 0) {
            AddSeparator();
            continue;
        }
        const wxBitmapBundle image = KzArt::ForCommand(tool.command);
        const wxString tip = wxString::FromUTF8(ToolTip(tool.command));
        AddTool(ToWxId(tool.command), tip, image.IsOk() ? image : Blank(), tip);
        if (tool.dropDown)
            SetToolDropDown(ToWxId(tool.command), true);
    }
    for (const int id : {kRadixChoice, kRadixYear, kRadixAspect, kRadixBody, kRadixSecondBody,
                         kRadixDate})
        Control(id)->Hide();
    FillChoice(plan.choice);
    if (plan.fillYears && m_pDoc && m_pDoc->m_pPerson)
        Fill(m_cbYear, RadixBarLists::Years(m_pDoc->m_pPerson->m_dtBirth.GetYear(), m_pDoc->m_nLunarYear),
             false);
    m_slots = plan.controls;
    for (const RadixBarSlot& slot : m_slots) {
        wxWindow* control = Control(slot.control);
        control->Show();
        control->Enable();
        // Its size is measured once, by the fit below.
        AddControl(static_cast<wxControl*>(control));
    }
    Refit(plan.showPane);
    Thaw();
}

// Room for the longest entry of a combo, or for a whole date in the date edit.
int CRadixBar::TextWidth(int id) const
{
    const auto* control = static_cast<wxControl*>(Control(id));
    std::vector<wxString> texts;
    if (control == m_cbChoice) {
        // It may list every person: only the entries with the longest texts are measured.
        for (const unsigned i : m_cbChoice->LongestEntries(kMeasuredEntries))
            texts.push_back(m_cbChoice->GetString(i));
    } else if (const auto* entries = dynamic_cast<const wxItemContainerImmutable*>(control)) {
        const unsigned count = entries->GetCount();  // the toolkit's drop-down counts one by one
        for (unsigned i = 0; i < count; ++i)
            texts.push_back(entries->GetString(i));
    } else {
        texts.push_back("00.00.0000");  // the longest date the field takes
    }
    if (!m_measuredLook.Holds()) {
        m_measuredTexts.clear();
        m_measuredLook.Take();
    }
    const wxFont font = control->GetFont();
    for (const MeasuredTexts& measured : m_measuredTexts[id])
        if (measured.texts == texts && measured.font.IsSameAs(font))
            return measured.width;
    if (control == m_editDate)
        return DateWidth(texts, font);
    int longest = 0;
    for (std::size_t i = 0; i < texts.size() && longest < FromDIP(kMaxControlWidth); ++i)
        longest = std::max(longest, control->GetTextExtent(texts[i]).x);
    return KeepMeasure(id, {std::move(texts), font, control->GetSizeFromTextSize(longest).x});
}

int CRadixBar::KeepMeasure(int id, MeasuredTexts measured) const
{
    std::vector<MeasuredTexts>& kept = m_measuredTexts[id];
    if (kept.size() >= kMeasuredListsKept)
        kept.erase(kept.begin());
    kept.push_back(std::move(measured));
    return kept.back().width;
}

// The date and the cursor after it; kept once the field's frame could be read.
int CRadixBar::DateWidth(std::vector<wxString> texts, const wxFont& font) const
{
    constexpr int kCursor = 2;
    const wxSize extent = m_editDate->GetTextExtent(texts.front());
    const std::optional<int> room = RoomBesideText(*m_editDate);
    if (!room)
        return m_editDate->GetSizeFromTextSize(extent).x;
    return KeepMeasure(kRadixDate, {std::move(texts), font, extent.x + kCursor + *room});
}

wxSize CRadixBar::SlotSize(const RadixBarSlot& slot) const
{
    const int width = std::max(FromDIP(slot.width), TextWidth(slot.control));
    const int height = slot.control == kRadixDate ? m_dateHeight : m_comboHeight;
    return wxSize(std::min(width, FromDIP(kMaxControlWidth)), height);
}

// The controls keep their widths, but never clip the texts they show: this toolkit's
// combos need more room for their frame and arrow than the widths were made for.
void CRadixBar::Refit(bool showPane)
{
    for (const RadixBarSlot& slot : m_slots) {
        const wxSize size = SlotSize(slot);
        Control(slot.control)->SetMinSize(size);
        if (wxAuiToolBarItem* item = FindTool(slot.control))
            item->SetMinSize(wxSize(size.x, -1));
    }
    const wxSize placed = GetSize();
    Realize();
    const wxSize size = KeepHeight();
    wxAuiManager* aui = wxAuiManager::GetManager(this);
    if (!aui || !aui->GetPane(this).IsOk())
        return;
    // The pane takes the bar's new width.
    wxAuiPaneInfo& pane = aui->GetPane(this);
    pane.BestSize(size).MinSize(size);
    // Docked and shown, a bar whose new tools fit where it stands keeps its place: a layout
    // would move nothing and only repaint the whole main window.
    if (pane.IsShown() && pane.IsDocked() && size.y == placed.y && size.x <= placed.x) {
        SetSize(placed);
        return;
    }
    // Floating, its window is made to fit the layout: the docking manager keeps the size
    // the window had, and a longer layout was cut off.
    if (pane.IsFloating() && pane.frame) {
        pane.frame->SetClientSize(size);
        pane.FloatingSize(pane.frame->GetSize());
    }
    if (showPane)
        pane.Show();
    PaneLayoutBatch::Request(*aui);
}

// Every layout has the height of one with a combo, buttons alone too: a kind switch then
// moves nothing below the bar, and the chart and the data pane keep their size.
wxSize CRadixBar::KeepHeight()
{
    const int height = std::max(m_comboHeight, m_dateHeight) + m_topPadding + m_bottomPadding;
    wxSize size = GetBestSize();
    if (size.y >= height)
        return size;
    size.y = height;
    m_sizer->SetMinSize(wxSize(0, height));
    SetMinSize(size);
    SetClientSize(size);
    return size;
}

void CRadixBar::FillChoice(RadixChoiceFill fill)
{
    if (fill == RadixChoiceFill::None || !m_pDoc || !m_pDoc->m_pPerson)
        return;
    const CPerson& person = *m_pDoc->m_pPerson;
    switch (fill) {
    case RadixChoiceFill::PersonChooser: FillPersons(true); break;
    case RadixChoiceFill::PartnerList: FillPersons(false); break;
    case RadixChoiceFill::Years:
        Fill(m_cbChoice, RadixBarLists::Years(person.m_dtBirth.GetYear(), m_pDoc->m_nSolarYear), false);
        break;
    case RadixChoiceFill::LunarReturns:
        Fill(m_cbChoice,
             RadixBarLists::LunarReturns(m_pDoc->m_pKosmos->m_mrLunarReturns,
                                         static_cast<int>(std::size(m_pDoc->m_pKosmos->m_mrLunarReturns)),
                                         m_pDoc->m_nLunarReturnIndex),
             false);
        break;
    case RadixChoiceFill::ForecastRanges:
        Fill(m_cbChoice, RadixBarLists::ForecastRanges(g_nForecastRange), false);
        break;
    case RadixChoiceFill::LifeYears:
        Fill(m_cbChoice, RadixBarLists::LifeYears(person.m_dtBirth, m_pDoc->m_dtTransitMoment), false);
        break;
    case RadixChoiceFill::None: break;
    }
}

void CRadixBar::FillPersons(bool chooser)
{
    const long personId = m_pDoc->m_pPerson->m_nID;
    static const std::vector<PersonListRow> kNobody;
    const std::vector<PersonListRow>* rows = &kNobody;
    long partnerId = -1;
    long generation = -1;
    try {
        rows = &m_personCache->Rows(g_strPersonsDb);
        generation = m_personCache->Generation();
        if (!chooser)
            partnerId = RadixBarLists::ReadPartnerId(m_personCache->Database(), personId, m_pDoc->m_nPartnerID);
    } catch (const CDaoException& e) {
        KzMessageBox(FormatText(LoadKzString(IDS_PERSON_LIST_UNREADABLE), g_strPersonsDb, GermanDaoReason(e)),
                     "Kairoscope", MB_OK | MB_ICONWARNING);
    }
    // The entries depend on the persons read and, in the partner list, on the chart's
    // person: when they are the ones shown, only the selection follows the chart.
    const ShownPersons shown{generation, chooser, chooser ? 0 : personId};
    int selection = -1;
    if (generation >= 0 && shown == m_shownPersons && m_cbChoice->GetCount() == m_choiceIds.size()) {
        selection = RadixBarLists::PersonSelection(m_choiceIds, chooser, personId, partnerId);
        m_cbChoice->SetSelection(selection);
    } else {
        // The texts are made as the open list shows its entries.
        PersonEntries entries = chooser ? RadixBarLists::ChooserEntries(*rows, personId)
                                        : RadixBarLists::PartnerEntries(*rows, personId, partnerId);
        selection = entries.selection;
        const std::size_t skipped = entries.skippedRow;
        const auto rowOf = [rows, skipped](unsigned int i) -> const PersonListRow* {
            const std::size_t row = i < skipped ? i : std::size_t{i} + 1;
            return row < rows->size() ? &(*rows)[row] : nullptr;
        };
        m_cbChoice->SetEntries(
            static_cast<unsigned int>(entries.ids.size()),
            [rowOf](unsigned int i) {
                const PersonListRow* row = rowOf(i);
                return row ? wxString::FromUTF8(RadixBarLists::EntryText(*row)) : wxString();
            },
            [rowOf](unsigned int i) {
                const PersonListRow* row = rowOf(i);
                return row ? RadixBarLists::EntryLength(*row) : std::size_t{0};
            });
        m_cbChoice->SetSelection(selection);
        m_choiceIds = std::move(entries.ids);
        m_shownPersons = shown;
    }
    // The partner found in the list is the document's partner from now on.
    if (!chooser && partnerId > 0 && selection >= 0 && m_choiceIds[static_cast<size_t>(selection)] == partnerId)
        m_pDoc->m_nPartnerID = partnerId;
}

void CRadixBar::Fill(wxItemContainer* combo, const ChoiceList& list, bool personIds)
{
    wxWindow* window = dynamic_cast<wxWindow*>(combo);
    window->Freeze();
    combo->Clear();
    wxArrayString texts;
    texts.reserve(list.texts.size());
    for (const std::string& text : list.texts)
        texts.push_back(wxString::FromUTF8(text));
    combo->Append(texts);
    combo->SetSelection(list.selection);
    window->Thaw();
    if (window == m_cbChoice) {
        m_choiceIds = personIds ? list.ids : std::vector<long>();
        m_shownPersons = ShownPersons{};
    }
}

void CRadixBar::FillSelection(SelectionTexts which)
{
    const SelectionFill fill = RadixSelectionLists::For(which, m_nBodySel);
    FillCombo(m_cbBody, fill.body, m_nBodySel);
    FillCombo(m_cbAspect, fill.aspect, m_nAspectSel);
    FillCombo(m_cbSecondBody, fill.secondBody, m_nSecondBodySel);
    Refit(false);
}

void CRadixBar::FillCombo(wxChoice* combo, const SelectionComboFill& fill, int saved)
{
    if (!fill.touched)
        return;
    combo->Enable(fill.enabled);
    if (!fill.enabled) {
        combo->SetSelection(wxNOT_FOUND);
        return;
    }
    combo->Clear();
    for (const std::string& text : fill.texts)
        combo->Append(wxString::FromUTF8(text));
    if (saved >= 0 && static_cast<unsigned>(saved) < combo->GetCount())
        combo->SetSelection(saved);
}

void CRadixBar::AddPrologEntry()
{
    m_cbBody->Append(wxString::FromUTF8(RadixSelectionLists::PrologEntry()));
    if (m_nBodySel >= 0 && static_cast<unsigned>(m_nBodySel) < m_cbBody->GetCount())
        m_cbBody->SetSelection(m_nBodySel);
    Refit(false);
}

// The selections are kept for the next filling, and the person ID of the chosen entry
// rides along with the event to the main frame.
void CRadixBar::OnChoice(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case kRadixChoice: event.SetExtraLong(GetChoicePersonId()); break;
    case kRadixBody: m_nBodySel = event.GetSelection(); break;
    case kRadixAspect: m_nAspectSel = event.GetSelection(); break;
    case kRadixSecondBody: m_nSecondBodySel = event.GetSelection(); break;
    default: break;
    }
    event.Skip();
}

// Tab and Shift+Tab move through the controls the layout shows, in the order they stand.
void CRadixBar::OnControlKey(wxKeyEvent& event)
{
    const auto at = std::find_if(m_slots.begin(), m_slots.end(), [&](const RadixBarSlot& slot) {
        return slot.control == event.GetId();
    });
    if (event.GetKeyCode() != WXK_TAB || at == m_slots.end() || m_slots.size() < 2) {
        event.Skip();
        return;
    }
    const long n = static_cast<long>(m_slots.size());
    const long step = event.ShiftDown() ? n - 1 : 1;
    Control(m_slots[static_cast<size_t>(((at - m_slots.begin()) + step) % n)].control)->SetFocus();
}

void CRadixBar::PopupBelow(int command, wxMenu& menu)
{
    wxWindow* owner = g_pMainFrame ? static_cast<wxWindow*>(g_pMainFrame) : GetParent();
    const wxRect tool = GetToolRect(ToWxId(command));
    const wxPoint below = ClientToScreen(tool.GetBottomLeft() + wxPoint(0, 1));
    owner->PopupMenu(&menu, owner->ScreenToClient(below));
}

void CRadixBar::OnDropDown(wxAuiToolBarEvent& event)
{
    const int command = FromWxId(event.GetId());
    if (!event.IsDropDownClicked() || (command != kRadixKindMenu && command != kRadixTransitNow)) {
        event.Skip();
        return;
    }
    wxWindow* owner = g_pMainFrame ? static_cast<wxWindow*>(g_pMainFrame) : GetParent();
    // The transit arrow first shows the transit for now, then offers the other kinds.
    if (command == kRadixTransitNow) {
        wxCommandEvent transit(wxEVT_MENU, ToWxId(kRadixTransitNow));
        transit.SetEventObject(this);
        owner->GetEventHandler()->ProcessEvent(transit);
    }
    CUserMenu kinds;
    PopupBelow(command, kinds);
}

void CRadixBar::OnRightClick(wxAuiToolBarEvent& event)
{
    if (FromWxId(event.GetId()) != kRadixKindMenu) {
        event.Skip();
        return;
    }
    wxMenu menu;
    menu.Append(kSaveAsStandard, "Als Standard speichern");
    menu.Append(kResetStandard, wxString::FromUTF8("Zurücksetzen"));
    PopupBelow(kRadixKindMenu, menu);
}

void CRadixBar::OnSelectYear()
{
    auto* doc = dynamic_cast<CKairoscopeDoc*>(m_pDoc);
    if (!doc || !doc->m_pPerson)
        return;
    const bool solar = doc->ChartKind == kChartSolar;
    if (!solar && doc->ChartKind != kChartLunar)
        return;
    const int selection = solar ? m_cbChoice->GetSelection() : m_cbYear->GetSelection();
    if (selection < 0)
        return;
    const int year = doc->m_pPerson->m_dtBirth.GetYear() + selection;
    if (solar)
        doc->m_nSolarYear = year;
    else
        doc->m_nLunarYear = year;
    doc->CopyPlanetLayout();
    // The kind commands do nothing for the kind the chart has: the chart is made anew.
    doc->ChartKind = static_cast<UINT>(-1);
    if (solar) {
        doc->OnSolar();
        return;
    }
    doc->OnLunar();
    if (!doc->m_bTextMode && doc->m_pDataView)
        doc->m_pDataView->OnChartChanged(1);
}

// The chart back at its standard moment: a Radix at the birth, a Solar of this year, the
// Lunar return of this month; the other kinds are computed again as they stand.
void CRadixBar::OnStandard()
{
    auto* doc = dynamic_cast<CKairoscopeDoc*>(m_pDoc);
    if (!doc || !doc->m_pPerson || !doc->m_pChartView)
        return;
    const COleDateTime now = COleDateTime::GetCurrentTime();
    switch (doc->ChartKind) {
    case kChartRadix:
        doc->m_pPerson->UpdateDateFields();
        if (CalendarBarLink* calendar = CalendarBar())
            calendar->SetFromChart(doc, doc->m_pPerson->m_dtBirth);
        break;
    case kChartSolar:
        if (now.GetYear() == doc->m_nSolarYear)
            return;
        doc->m_nSolarYear = now.GetYear();
        break;
    case kChartLunar:
        if (m_cbChoice && static_cast<int>(m_cbChoice->GetCount()) >= now.GetMonth())
            m_cbChoice->SetSelection(now.GetMonth() - 1);
        doc->m_nLunarYear = now.GetYear();
        doc->OnLunarReturn(now.GetMonth() - 1);
        return;
    default:
        break;
    }
    doc->CopyPlanetLayout();
    doc->m_pChartView->RecalcChart(TRUE);
    if (!doc->m_bTextMode) {
        doc->m_pChartView->Invalidate();
        if (doc->m_pDataView)
            doc->m_pDataView->OnChartChanged(0);
    }
}
