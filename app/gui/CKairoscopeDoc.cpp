/*
 * Ties one chart window to a person: the document manager hands over a person ID in place of a
 * path, and the document loads that person and the partner. SetChartTitle then computes the Radix,
 * and menu and toolbar events reach the document through the event table. Changes end in a refresh
 * that sets the title and, outside the text mode, redraws the view and rebuilds the data pane. The
 * toolbars belong to the main frame and are shared by the charts, so they are laid out again for
 * the document's kind and may be absent.
 */
#include "CKairoscopeDoc.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <wx/menu.h>
#include <wx/filefn.h>
#include <wx/print.h>

#include "CPrintDialogTemplate.h"
#include <wx/app.h>

#include "AppStringIds.h"
#include "CAstroCalc.h"
#include "CChildFrame.h"
#include "CDataView.h"
#include "CDesignerBar.h"
#include "DesignerIds.h"
#include "CChartDesignerRadixPlanet.h"
#include "CEpheData.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeView.h"
#include "CKosmos.h"
#include "CLayOut.h"
#include "CMainFrame.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CPlanetBar.h"
#include "CRadix.h"
#include "CRadixBar.h"
#include "ShellSettings.h"
#include "CTransitExtender.h"
#include "CTransitFind.h"
#include "CDaoException.h"
#include "CRegistryDB.h"
#include "CalendarBarLink.h"
#include "ChartBarLayouts.h"
#include "ChartDialogs.h"
#include "ChartPartner.h"
#include "ChartTitle.h"
#include "ChartWindowRules.h"
#include "CChartCanvas.h"
#include "DaoErrorReason.h"
#include "DataStringIds.h"
#include "DocumentCommandRules.h"
#include "GifExportPath.h"
#include "GifFileChooser.h"
#include "StatisticView.h"
#include "TransitSearchMode.h"
#include "CommandIds.h"
#include "CWarningPorgnose.h"
#include "ForecastComputation.h"
#include "ForecastRange.h"
#include "FinderLists.h"
#include "FormatText.h"
#include "KzCommandIds.h"
#include "LayoutMirror.h"
#include "MessageBox.h"
#include "MissingPersonNotice.h"
#include "PlanetBarPopups.h"
#include "PersonRowFields.h"
#include "ProgramState.h"
#include "RadixBarPlanner.h"
#include "SettingValues.h"
#include "LunarReturnChoice.h"
#include "StringTable.h"
#include "ChartDocDates.h"

CKairoscopeDoc* g_pActiveChartDoc = nullptr;
CKairoscopeDoc* g_pLastActivatedDoc = nullptr;
bool g_bCountCharts = false;
bool g_bLayoutKept = false;

// Asks the main frame anew at each call instead of keeping a pointer. Callers test the result, as
// a document can exist without a main frame.
ChartBarLayouts* ChartBar() { return g_pMainFrame ? g_pMainFrame->GetChartBar() : nullptr; }
CalendarBarLink* CalendarBar() { return g_pMainFrame ? g_pMainFrame->GetCalendarBar() : nullptr; }

// The class information lets a document template create this document by its class, which needs
// the constructor without arguments.
wxIMPLEMENT_DYNAMIC_CLASS(CKairoscopeDoc, wxDocument);

// A range entry takes each id from its first to its last, both included, so a new command id
// placed between them lands in the same handler. Where several entries share a handler, it can
// tell the commands apart by the event's id.
wxBEGIN_EVENT_TABLE(CKairoscopeDoc, wxDocument)
    EVT_MENU_RANGE(ID_KIND_RADIX, ID_KIND_SEK_DIREKTION, CKairoscopeDoc::OnKindMenu)
    EVT_UPDATE_UI_RANGE(ID_KIND_RADIX, ID_KIND_SEK_DIREKTION, CKairoscopeDoc::OnUpdateKind)
    EVT_MENU_RANGE(ToWxId(ID_LUNAR_RETURN_FIRST), ToWxId(ID_LUNAR_RETURN_LAST), CKairoscopeDoc::OnLunarMenu)
    // The chart window's own commands: from its menu, the main frame's bars or its frame.
    EVT_MENU_RANGE(ID_HOUSE_PLACIDUS, ID_HOUSE_EQUAL, CKairoscopeDoc::OnFrameCommand)
    EVT_UPDATE_UI_RANGE(ID_HOUSE_PLACIDUS, ID_HOUSE_EQUAL, CKairoscopeDoc::OnFrameUpdate)
    EVT_MENU(ToWxId(ID_KIND_TOGGLE), CKairoscopeDoc::OnFrameCommand)
    EVT_MENU(ToWxId(ID_KIND_TOGGLE_BAR), CKairoscopeDoc::OnFrameCommand)
    EVT_MENU_RANGE(ID_PLANETS_INNER, ID_PLANETS_OUTER, CKairoscopeDoc::OnFrameCommand)
    EVT_UPDATE_UI_RANGE(ID_PLANETS_INNER, ID_PLANETS_OUTER, CKairoscopeDoc::OnFrameUpdate)
    EVT_MENU(ToWxId(ID_CALENDAR_STOP), CKairoscopeDoc::OnFrameCommand)
    EVT_UPDATE_UI(ToWxId(ID_CALENDAR_STOP), CKairoscopeDoc::OnFrameUpdate)
    EVT_MENU(ToWxId(ID_FULL_SCREEN), CKairoscopeDoc::OnFrameCommand)
    EVT_MENU(ToWxId(ID_TEXT_GRAPHIC_MODE), CKairoscopeDoc::OnFrameCommand)
    EVT_UPDATE_UI(ToWxId(ID_FULL_SCREEN), CKairoscopeDoc::OnFrameUpdate)
    EVT_UPDATE_UI(ToWxId(ID_TEXT_GRAPHIC_MODE), CKairoscopeDoc::OnFrameUpdate)
    // "Standard": the designer bar's context menu and "Alles" of the designer's menus.
    EVT_MENU(ToWxId(kCmdResetAll), CKairoscopeDoc::OnFrameCommand)
    EVT_UPDATE_UI(ToWxId(kCmdResetAll), CKairoscopeDoc::OnFrameUpdate)
    EVT_MENU(ToWxId(ID_TRANSIT_NOW), CKairoscopeDoc::OnTransitNowMenu)
    // The chart toolbar's choice combo ("Auswahl"), whatever it lists for the kind.
    EVT_CHOICE(kRadixChoice, CKairoscopeDoc::OnChoiceMenu)
    EVT_MENU(ID_SAVE_AS_STANDARD, CKairoscopeDoc::OnSaveAsStandardMenu)
    EVT_MENU(ID_RESET_STANDARD, CKairoscopeDoc::OnResetStandardMenu)
    // The body switches; the aspect switches are bound in the constructor.
    EVT_MENU_RANGE(kFirstBodyCommand, kLastBodyCommand, CKairoscopeDoc::OnBodyMenu)
    EVT_UPDATE_UI_RANGE(kFirstBodyCommand, kLastBodyCommand, CKairoscopeDoc::OnUpdateBody)
    EVT_MENU(kAllBodiesCommand, CKairoscopeDoc::OnAllBodiesMenu)
    EVT_UPDATE_UI(kAllBodiesCommand, CKairoscopeDoc::OnUpdateAllBodies)
    EVT_MENU(ToWxId(ID_SHOW_ALL), CKairoscopeDoc::OnShowAllMenu)
    EVT_UPDATE_UI(ToWxId(ID_SHOW_ALL), CKairoscopeDoc::OnUpdateDocCommand)
    EVT_MENU(ToWxId(ID_CHART_DATA), CKairoscopeDoc::OnChartDataMenu)
    EVT_UPDATE_UI(ToWxId(ID_CHART_DATA), CKairoscopeDoc::OnUpdateDocCommand)
    EVT_MENU(ToWxId(ID_DIAGRAM), CKairoscopeDoc::OnDiagramMenu)
    EVT_UPDATE_UI(ToWxId(ID_DIAGRAM), CKairoscopeDoc::OnUpdateDiagram)
    // The chart toolbar's body combo and the Lunar chart's year.
    EVT_CHOICE(kRadixBody, CKairoscopeDoc::OnBodyChoice)
    EVT_CHOICE(kRadixYear, CKairoscopeDoc::OnYearChoice)
    // The planet toolbar's button sets, by its buttons and its drop-down menus.
    EVT_MENU(ID_VIEW_ASPECTS, CKairoscopeDoc::OnPlanetBarSetMenu)
    EVT_MENU(ID_VIEW_BODIES, CKairoscopeDoc::OnPlanetBarSetMenu)
    EVT_UPDATE_UI(ID_VIEW_ASPECTS, CKairoscopeDoc::OnUpdateNotInTextMode)
    EVT_UPDATE_UI(ID_VIEW_BODIES, CKairoscopeDoc::OnUpdateNotInTextMode)
    EVT_MENU(ToWxId(ID_PLASP_ASPECTS), CKairoscopeDoc::OnPlanetBarSetMenu)
    EVT_MENU(ToWxId(ID_PLASP_BODIES), CKairoscopeDoc::OnPlanetBarSetMenu)
    EVT_MENU(ToWxId(ID_PLASP_HOUSES), CKairoscopeDoc::OnPlanetBarSetMenu)
    EVT_UPDATE_UI(ToWxId(ID_PLASP_ASPECTS), CKairoscopeDoc::OnUpdatePlanetBarSetMenu)
    EVT_UPDATE_UI(ToWxId(ID_PLASP_BODIES), CKairoscopeDoc::OnUpdatePlanetBarSetMenu)
    EVT_UPDATE_UI(ToWxId(ID_PLASP_HOUSES), CKairoscopeDoc::OnUpdatePlanetBarSetMenu)
    EVT_MENU(ToWxId(ID_MAGNIFIER), CKairoscopeDoc::OnMagnifier)
    EVT_UPDATE_UI(ToWxId(ID_MAGNIFIER), CKairoscopeDoc::OnUpdateMagnifier)
    EVT_MENU(ToWxId(ID_FORECAST_LIST), CKairoscopeDoc::OnForecastList)
    EVT_MENU(ToWxId(ID_FORECAST_SETTINGS), CKairoscopeDoc::OnForecastSettingsMenu)
    EVT_UPDATE_UI(ToWxId(ID_FORECAST_LIST), CKairoscopeDoc::OnUpdateForecastList)
    // The transit search, the person and places dialogs, export and printing.
    EVT_MENU(ToWxId(kRadixAspectSearch), CKairoscopeDoc::OnSearchMenu)
    EVT_MENU(ToWxId(kRadixHouseSearch), CKairoscopeDoc::OnSearchMenu)
    EVT_MENU(ToWxId(kRadixFindStart), CKairoscopeDoc::OnSearchMenu)
    EVT_MENU(ToWxId(kRadixFindStop), CKairoscopeDoc::OnSearchMenu)
    EVT_UPDATE_UI(ToWxId(kRadixAspectSearch), CKairoscopeDoc::OnUpdateDocCommand)
    EVT_UPDATE_UI(ToWxId(kRadixHouseSearch), CKairoscopeDoc::OnUpdateDocCommand)
    EVT_MENU(ToWxId(ID_EDIT_PERSON), CKairoscopeDoc::OnEditPersonMenu)
    EVT_UPDATE_UI(ToWxId(ID_EDIT_PERSON), CKairoscopeDoc::OnUpdateDocCommand)
    EVT_MENU(ToWxId(ID_PLACES), CKairoscopeDoc::OnPlacesMenu)
    EVT_UPDATE_UI(ToWxId(ID_PLACES), CKairoscopeDoc::OnUpdateDocCommand)
    EVT_MENU(ToWxId(ID_EXPORT_GRAPHIC), CKairoscopeDoc::OnExportGraphicMenu)
    EVT_UPDATE_UI(ToWxId(ID_EXPORT_GRAPHIC), CKairoscopeDoc::OnUpdateDocCommand)
    EVT_MENU(ToWxId(ID_PRINT), CKairoscopeDoc::OnPrintMenu)
    EVT_MENU(ToWxId(ID_PRINT_PREVIEW), CKairoscopeDoc::OnPrintPreviewMenu)
wxEND_EVENT_TABLE()

CKairoscopeDoc::CKairoscopeDoc()
{
    // The aspect commands are no range: each is bound by its id.
    for (const int command : kAspectCommands) {
        // Bound to this object at run time; the toolkit tries such bindings before the static
        // event table.
        Bind(wxEVT_MENU, &CKairoscopeDoc::OnAspectMenu, this, ToWxId(command));
        Bind(wxEVT_UPDATE_UI, &CKairoscopeDoc::OnUpdateAspect, this, ToWxId(command));
    }
    // The period of a new chart is eight days.
    m_dtPeriodEnd = m_dtPeriodStart + COleDateTimeSpan(8, 0, 0, 0);
    m_nStepCount = 8;
    // Without a main frame the progress sink stays as the base class set it.
    if (g_pMainFrame)
        m_pProgressSink = g_pMainFrame->ProgressOfWork();
}

CKairoscopeDoc::~CKairoscopeDoc()
{
    // Whichever chart they name: a later document may be made at this address.
    g_pActiveChartDoc = nullptr;
    // Unlike the active chart, this one is cleared only when it names this document, so that
    // closing another chart does not make the last activated one count as new.
    if (g_pLastActivatedDoc == this)
        g_pLastActivatedDoc = nullptr;
    // The toolbar is shared: it lets go of the document only when it still shows this one, and
    // keeps a chart that has taken it over since.
    if (ChartBarLayouts* bar = ChartBar(); bar && bar->GetDocument() == this)
        bar->SetDocument(nullptr);
}

// Works through checks from cheap to costly: the text must be a number, the number a person, and
// the loaded row that same person. The wxDocument version is not called, since it would try to
// read a file of that name. The global traces of an open chart, its count and the last person ID,
// are left only after the last check.
bool CKairoscopeDoc::OnOpenDocument(const wxString& text)
{
    const std::string id = text.utf8_string();
    char* end = nullptr;
    const long number = std::strtol(id.c_str(), &end, 10);
    // The whole text must be used up and the number positive: "42" passes, "12a" stops at the "a"
    // and fails, "0" and "-3" fail on the sign test.
    const bool isNumber = !id.empty() && end && *end == '\0' && number > 0;
    if (id.find(':') != std::string::npos || !isNumber) {
        // Empty text and a path are refused without a message; other text that is no number is
        // named to the user.
        if (!id.empty() && id.find(':') == std::string::npos)
            KzMessageBox(FormatText(LoadKzString(IDS_NO_SUCH_PERSON), id), "Kairoscope", MB_OK | MB_ICONWARNING);
        return false;
    }
    // A group row has no birth data to compute.
    if (!IsPersonId(number)) {
        KzMessageBox(FormatText(LoadKzString(IDS_NO_SUCH_PERSON), id), "Kairoscope", MB_OK | MB_ICONWARNING);
        return false;
    }
    // The old moment and the hidden parts go before the load, so nothing of an earlier chart mixes
    // with the new person.
    ClearChart();
    OnShowAll();
    m_strTxtDb = g_strTxtDbName;
    m_pPerson->Load(id);
    // A load that did not bring the wanted row shows in the ID: the person object then holds a
    // different one.
    if (m_pPerson->m_nID != number) {
        KzMessageBox(FormatText(LoadKzString(IDS_NO_SUCH_PERSON), id), "Kairoscope", MB_OK | MB_ICONWARNING);
        return false;
    }
    m_pPartner->Load();
    InitLayout();
    if (ChartBarLayouts* bar = ChartBar())
        bar->SetDocument(this);
    // LayOutChartBar reads this count: a Radix gets the partner bar only while it is above zero.
    // m_bCounted remembers that this document raised it, since one opened before counting began
    // did not.
    if (g_bCountCharts) {
        ++g_nOpenCharts;
        m_bCounted = true;
    }
    // The ID serves as the file name, by which the document manager can recognise an open chart;
    // false leaves the views without a notice.
    SetFilename(text, false);
    g_nLastPersonID = number;
    return true;
}

// Needs a current person and refuses without one before anything is changed. Other than
// OnOpenDocument it neither sets up the layout nor counts the chart nor stores the last person ID.
bool CKairoscopeDoc::OnNewDocument()
{
    if (g_nCurrentPersonID == 0)
        return false;
    ClearChart();
    if (ChartBarLayouts* bar = ChartBar())
        bar->SetDocument(this);
    m_pPerson->Load("");
    m_pPartner->Load();
    return true;
}

void CKairoscopeDoc::ClearChart()
{
    // The date is carried across the reset, because assigning a fresh record clears each field,
    // also ones added later.
    const COleDateTime value = m_mrChart.dtValue;
    m_mrChart = MomentRecord{};
    m_mrChart.dtValue = value;
}

// This hides the base method of the same name, so the base's form with an argument must be called
// with its class name. Either a saved placement or a layout kept by a closed window of this run
// makes the argument true.
void CKairoscopeDoc::InitLayout() { CChartDocument::InitLayout(g_bPlacementSaved || g_bLayoutKept); }

void CKairoscopeDoc::SetChartTitle()
{
    m_nLunarMonth = 1;
    m_nLunarYear = ThisYear();
    // The kind is set before the computation and the title, as UpdateTitle builds its text from
    // it.
    ChartKind = kChartRadix;
    m_pRadix->CalcRadix();
    if (ChartBarLayouts* bar = ChartBar())
        bar->SetDocument(this);
    UpdateTitle();
    ShowCalendar(m_pPerson->m_dtBirth);
    if (g_pMainFrame && g_pMainFrame->PlanetBar())
        g_pMainFrame->PlanetBar()->SetStandardButtons();
}

void CKairoscopeDoc::UpdateTitle()
{
    const std::string title = FormatChartTitle(ChartKind, m_pAstroCalc->GetChartHouseSystemName(),
                                               m_pPerson->m_strName, m_pPartner->m_strName);
    // An empty title leaves the shown kind at the last one that had a title, so it survives while
    // a kind command has cleared ChartKind.
    if (!title.empty())
        m_nShownKind = ChartKind;
    SetTitle(wxString::FromUTF8(title));
    if (m_pChildFrame)
        m_pChildFrame->ShowTitle(title);
}

std::string CKairoscopeDoc::GetChartKindName() const
{
    const ChartBarLayouts* bar = ChartBar();
    // The toolbar's present selection goes before the stored life year index, which stands in only
    // when there is no toolbar.
    return ChartKindName(ChartKind, bar ? bar->GetChoiceSelection() : m_nLifeYearIndex);
}

std::string CKairoscopeDoc::PrintDialogKindName() const
{
    const ChartBarLayouts* bar = ChartBar();
    // The leading colons reach the free function; without them the name would mean this method,
    // which takes no arguments.
    return ::PrintDialogKindName(ChartKind, bar ? bar->GetChoiceSelection() : m_nLifeYearIndex);
}

void CKairoscopeDoc::InvalidateView()
{
    if (m_pChartView && !m_bTextMode)
        m_pChartView->Invalidate();
}

// The title changes in the text mode too; the picture and the data pane are then left alone, so
// the text being edited stays.
void CKairoscopeDoc::RefreshAll(BOOL reset)
{
    UpdateTitle();
    if (m_bTextMode)
        return;
    InvalidateView();
    if (m_pDataView)
        m_pDataView->OnChartChanged(reset);
}

void CKairoscopeDoc::RecalcAspectsAndRedraw()
{
    // The aspects come first, because the elements built below are made from the chart's data. In
    // the text mode only this computation is done.
    RecalcAspects();
    if (m_bTextMode)
        return;
    if (m_pChartView)
        m_pChartView->BuildChartElements();
    InvalidateView();
    if (m_pDataView)
        m_pDataView->OnChartChanged(1);
}

void CKairoscopeDoc::HouseSystemChanged()
{
    // The house search starts again at the first house, as the cusps have moved.
    m_nSearchHouse = 1;
    if (m_pChartView)
        m_pChartView->RecalcChart(!m_bTextMode);
    RefreshAll(0);
}

void CKairoscopeDoc::ResetLayout()
{
    // Without a view there is nothing to rebuild, and the layout keeps its values.
    if (!m_pChartView)
        return;
    OnShowAll();
    m_pLayOut->SetDefaults();
    m_pChartView->RecalcChart(FALSE);
    // The whole wheel anew: the old elements go first, or it would stand twice.
    m_pChartView->RemoveAllElements();
    m_pChartView->RebuildObjects();
    if (!m_bTextMode) {
        InvalidateView();
        if (m_pDataView)
            m_pDataView->OnChartChanged(0);
    }
}

void CKairoscopeDoc::ScheduleBarsForKind()
{
    if (g_pMainFrame)
        g_pMainFrame->ScheduleKindBars();
}

bool CKairoscopeDoc::LayOutChartBar(ChartBarLayouts& bar)
{
    switch (ChartKind) {
    case kChartRadix:
        // The two Radix cases differ in the result as well: false keeps UpdateBarsForKind from
        // enabling the choice.
        if (g_nOpenCharts > 0) {
            bar.ShowPartnerBar();
            return true;
        }
        bar.ShowPlainBar();
        return false;
    case kChartSolar: bar.ShowYearBar(); return true;
    case kChartLunar: bar.ShowLunarBar(); return true;
    case kChartKombin: bar.ShowSelection(); return true;
    case kChartKomposit: bar.ShowSelection1(); return true;
    case kChartSynastrie: bar.ShowSelection2(); return true;
    case kChartTransit:
        // Forgets the kind laid out last, so that a Prognose chosen after this Transit fills its
        // range list again. Of the two search modes the aspect mode wins when both are set; with
        // neither the text bar appears.
        m_nLastShownKind = -1;
        if (m_bFinderAspectMode)
            bar.ShowTransitBar();
        else if (m_bFinderHouseMode)
            bar.ShowTransitBar2();
        else
            bar.ShowTextBar();
        return true;
    case kChartPrognose: bar.ShowStatisticBar(); return true;
    case kChartSekDirektion: bar.ShowListBar(); return false;
    // With no known kind, as while a kind command computes, the toolbar stays as it is.
    default: return false;
    }
}

// The text road decides two things separately: whether the toolbar goes back to the chart's own
// values, and whether the change may run. Without a main frame there is no question and the change
// runs at once.
void CKairoscopeDoc::TakeChartBarInput(const std::function<void()>& change)
{
    if (g_pMainFrame) {
        const ChartTextRoad::Plan plan = g_pMainFrame->TakeTextRoad(ChartTextRoad::Way::Input, this);
        if (plan.showKept) {
            // The entry or date the user picked gives way to the chart's own; a Prognose's
            // range list is otherwise laid out once only.
            m_nLastShownKind = -1;
            if (ChartBarLayouts* bar = ChartBar())
                LayOutChartBar(*bar);
        }
        if (!plan.go)
            return;
    }
    ChangeUnderText(change);
}

void CKairoscopeDoc::ChangeUnderText(const std::function<void()>& change)
{
    // Read before the change, which may drop the selection. With body 3 selected, a change that
    // leaves -1 gets 3 back in the text mode, while one that selects 5 keeps 5.
    const int body = m_pLayOut->m_nSelectedBody;
    change();
    if (m_bTextMode && m_pDataView) {
        // The text mode's pane shows the rows of the chart as it now stands, the factor
        // read before still chosen, as after a pick in the calendar bar.
        if (m_pLayOut->m_nSelectedBody < 0)
            m_pLayOut->m_nSelectedBody = body;
        m_pDataView->OnChartChanged(1);
    }
}

void CKairoscopeDoc::UpdateBarsForKind()
{
    // The designer's shown page follows the chart and its kind. While a chart window is
    // being activated the toolkit names the new one only once its tab has switched: the
    // page reads the active chart after that.
    wxTheApp->CallAfter([] {
        // The call runs later from the event loop, so it captures nothing of this document, which
        // may be closed by then, and looks up the main frame again.
        if (CDesignerBar* designer = g_pMainFrame ? g_pMainFrame->ShownDesignerBar() : nullptr)
            designer->ActivePageChartChanged();
    });
    if (ChartBarLayouts* bar = ChartBar()) {
        const bool enable = LayOutChartBar(*bar);
        // A chart of one ring, and the Prognose, whose outer ring its settings set up:
        // the planet toolbar switches the inner ring's bodies.
        const bool oneRing = (ChartKind == kChartRadix && g_nOpenCharts > 0) || ChartKind == kChartSolar ||
                             ChartKind == kChartLunar || ChartKind == kChartKombin ||
                             ChartKind == kChartKomposit || ChartKind == kChartPrognose;
        // The ring is reset here first; the planet toolbar's set further down may still choose the
        // other one.
        if (oneRing && m_pChildFrame)
            m_pChildFrame->m_bOuterPlanets = false;
        if (enable)
            bar->EnableChoice(true);
    }
    if (g_pMainFrame) {
        // This comes before PlanetBarSet is read, since laying out the bar for the kind can change
        // the set it shows. The comparison with Synastrie below rests on the order of the kind
        // values: kinds numbered above it ask for the outer ring.
        g_pMainFrame->ShowPlanetBarForKind(ChartKind);
        // The body commands switch the ring whose bodies the bar shows.
        if (g_pMainFrame->PlanetBarSet() == 1 && m_pChildFrame)
            m_pChildFrame->m_bOuterPlanets = BodySetOuterRing(ChartKind, ChartKind > kChartSynastrie);
        g_pMainFrame->HideStatistikForKind(ChartKind);
    }
}
