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

CKairoscopeDoc* g_pActiveChartDoc = nullptr;
CKairoscopeDoc* g_pLastActivatedDoc = nullptr;
bool g_bCountCharts = false;
bool g_bLayoutKept = false;

ChartBarLayouts* ChartBar() { return g_pMainFrame ? g_pMainFrame->GetChartBar() : nullptr; }
CalendarBarLink* CalendarBar() { return g_pMainFrame ? g_pMainFrame->GetCalendarBar() : nullptr; }

wxIMPLEMENT_DYNAMIC_CLASS(CKairoscopeDoc, wxDocument);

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

namespace {

// The current year and month in local time.
int ThisYear() { return COleDateTime::GetCurrentTime().GetYear(); }

COleDateTime MidnightOf(const COleDateTime& t, bool ownDay)
{
    return COleDateTime(t.GetYear(), t.GetMonth(), ownDay ? t.GetDay() : 1, 0, 0, 0);
}

}  // namespace

CKairoscopeDoc::CKairoscopeDoc()
{
    // The aspect commands are no range: each is bound by its id.
    for (const int command : kAspectCommands) {
        Bind(wxEVT_MENU, &CKairoscopeDoc::OnAspectMenu, this, ToWxId(command));
        Bind(wxEVT_UPDATE_UI, &CKairoscopeDoc::OnUpdateAspect, this, ToWxId(command));
    }
    // The period of a new chart is eight days.
    m_dtPeriodEnd = m_dtPeriodStart + COleDateTimeSpan(8, 0, 0, 0);
    m_nStepCount = 8;
    if (g_pMainFrame)
        m_pProgressSink = g_pMainFrame->ProgressOfWork();
}

CKairoscopeDoc::~CKairoscopeDoc()
{
    // Whichever chart they name: a later document may be made at this address.
    g_pActiveChartDoc = nullptr;
    if (g_pLastActivatedDoc == this)
        g_pLastActivatedDoc = nullptr;
    if (ChartBarLayouts* bar = ChartBar(); bar && bar->GetDocument() == this)
        bar->SetDocument(nullptr);
}

bool CKairoscopeDoc::OnOpenDocument(const wxString& text)
{
    const std::string id = text.utf8_string();
    char* end = nullptr;
    const long number = std::strtol(id.c_str(), &end, 10);
    const bool isNumber = !id.empty() && end && *end == '\0' && number > 0;
    if (id.find(':') != std::string::npos || !isNumber) {
        if (!id.empty() && id.find(':') == std::string::npos)
            KzMessageBox(FormatText(LoadKzString(IDS_NO_SUCH_PERSON), id), "Kairoscope", MB_OK | MB_ICONWARNING);
        return false;
    }
    // A group row has no birth data to compute.
    if (!IsPersonId(number)) {
        KzMessageBox(FormatText(LoadKzString(IDS_NO_SUCH_PERSON), id), "Kairoscope", MB_OK | MB_ICONWARNING);
        return false;
    }
    ClearChart();
    OnShowAll();
    m_strTxtDb = g_strTxtDbName;
    m_pPerson->Load(id);
    if (m_pPerson->m_nID != number) {
        KzMessageBox(FormatText(LoadKzString(IDS_NO_SUCH_PERSON), id), "Kairoscope", MB_OK | MB_ICONWARNING);
        return false;
    }
    m_pPartner->Load();
    InitLayout();
    if (ChartBarLayouts* bar = ChartBar())
        bar->SetDocument(this);
    if (g_bCountCharts) {
        ++g_nOpenCharts;
        m_bCounted = true;
    }
    SetFilename(text, false);
    g_nLastPersonID = number;
    return true;
}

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
    const COleDateTime value = m_mrChart.dtValue;
    m_mrChart = MomentRecord{};
    m_mrChart.dtValue = value;
}

void CKairoscopeDoc::InitLayout() { CChartDocument::InitLayout(g_bPlacementSaved || g_bLayoutKept); }

void CKairoscopeDoc::SetChartTitle()
{
    m_nLunarMonth = 1;
    m_nLunarYear = ThisYear();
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
    if (!title.empty())
        m_nShownKind = ChartKind;
    SetTitle(wxString::FromUTF8(title));
    if (m_pChildFrame)
        m_pChildFrame->ShowTitle(title);
}

std::string CKairoscopeDoc::GetChartKindName() const
{
    const ChartBarLayouts* bar = ChartBar();
    return ChartKindName(ChartKind, bar ? bar->GetChoiceSelection() : m_nLifeYearIndex);
}

std::string CKairoscopeDoc::PrintDialogKindName() const
{
    const ChartBarLayouts* bar = ChartBar();
    return ::PrintDialogKindName(ChartKind, bar ? bar->GetChoiceSelection() : m_nLifeYearIndex);
}

void CKairoscopeDoc::InvalidateView()
{
    if (m_pChartView && !m_bTextMode)
        m_pChartView->Invalidate();
}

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
    RecalcAspects();
    if (m_bTextMode)
        return;
    if (m_pChartView)
        m_pChartView->BuildChartElements();
    InvalidateView();
    if (m_pDataView)
        m_pDataView->OnChartChanged(1);
}

void CKairoscopeDoc::ResetLayout()
{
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

void CKairoscopeDoc::UpdateBarsForKind()
{
    // The designer's shown page follows the chart and its kind. While a chart window is
    // being activated the toolkit names the new one only once its tab has switched: the
    // page reads the active chart after that.
    wxTheApp->CallAfter([] {
        if (CDesignerBar* designer = g_pMainFrame ? g_pMainFrame->ShownDesignerBar() : nullptr)
            designer->ActivePageChartChanged();
    });
    if (ChartBarLayouts* bar = ChartBar()) {
        const auto reset = [this] {
            if (m_pChildFrame)
                m_pChildFrame->m_bOuterPlanets = false;
        };
        bool enable = true;
        switch (ChartKind) {
        case kChartRadix:
            if (g_nOpenCharts > 0) {
                reset();
                bar->ShowPartnerBar();
            } else {
                bar->ShowPlainBar();
                enable = false;
            }
            break;
        case kChartSolar: bar->ShowYearBar(); reset(); break;
        case kChartLunar: bar->ShowLunarBar(); reset(); break;
        case kChartKombin: bar->ShowSelection(); reset(); break;
        case kChartKomposit: bar->ShowSelection1(); reset(); break;
        case kChartSynastrie: bar->ShowSelection2(); break;
        case kChartTransit:
            m_nLastShownKind = -1;
            if (m_bFinderAspectMode)
                bar->ShowTransitBar();
            else if (m_bFinderHouseMode)
                bar->ShowTransitBar2();
            else
                bar->ShowTextBar();
            break;
        case kChartPrognose: bar->ShowStatisticBar(); reset(); break;
        case kChartSekDirektion: bar->ShowListBar(); enable = false; break;
        default: enable = false; break;
        }
        if (enable)
            bar->EnableChoice(true);
    }
    if (g_pMainFrame) {
        g_pMainFrame->ShowPlanetBarForKind(ChartKind);
        // The body commands switch the ring whose bodies the bar shows.
        if (g_pMainFrame->PlanetBarSet() == 1 && m_pChildFrame)
            m_pChildFrame->m_bOuterPlanets = BodySetOuterRing(ChartKind, ChartKind > kChartSynastrie);
        g_pMainFrame->HideStatistikForKind(ChartKind);
    }
}

// ---- chart kinds ----

template <typename Calc>
void CKairoscopeDoc::BuildKind(Calc calc)
{
    if (m_pChartView)
        m_pChartView->RemoveAllElements();
    calc();
    if (m_pChartView)
        m_pChartView->RebuildObjects();
    ScheduleBarsForKind();
}

template <typename Calc>
void CKairoscopeDoc::Finish(Calc calc)
{
    BuildKind(calc);
    RefreshAll(0);
}

void CKairoscopeDoc::CopyPlanetLayout()
{
    CLayOut& layout = *m_pLayOut;
    for (int i = 0; i < 14; ++i) {
        layout.m_dPlanetRadius[i] = layout.m_dPlanetRing;
        if (ChartKind >= kChartSynastrie && ChartKind <= kChartSekDirektion)
            layout.m_dSecondRadius[i] = layout.m_dSecondPlanetRing;
    }
}

void CKairoscopeDoc::LoadChart2Visibility()
{
    g_layoutMirror.nPComVisible = PComVisibleSaved;
    for (int i = 0; i < 16; ++i)
        m_pLayOut->m_bShowSecond[15 - i] = (PComVisibleSaved >> i) & 1;
}

bool CKairoscopeDoc::ChoosePartner()
{
    if (!m_pPartner->m_strName.empty())
        return true;
    g_strOpenCaption = LoadKzString(7183);
    const auto chosen = ::ChoosePartner(g_pMainFrame);
    if (!chosen)
        return false;
    if (!ApplyPartnerById(*this, chosen->id))
        return false;
    StorePartnerOfPerson(m_pPerson->m_nID, chosen->id);
    return true;
}

void CKairoscopeDoc::RunKindCommand(UINT kind)
{
    switch (kind) {
    case kChartRadix: OnRadix(); break;
    case kChartSolar: OnSolar(); break;
    case kChartLunar: OnLunar(); break;
    case kChartKombin: OnKombin(); break;
    case kChartKomposit: OnKomposit(); break;
    case kChartSynastrie: OnSynastrie(); break;
    case kChartTransit: OnTransit(); break;
    case kChartPrognose: OnPrognose(); break;
    case kChartSekDirektion: OnSekDirektion(); break;
    default: break;
    }
}

void CKairoscopeDoc::OnKindMenu(wxCommandEvent& event)
{
    if (g_pMainFrame)
        g_pMainFrame->StopStepping();
    if (!m_bTextMode)
        RunKindCommand(static_cast<UINT>(FromWxId(event.GetId())));
}

void CKairoscopeDoc::OnUpdateKind(wxUpdateUIEvent& event)
{
    event.Enable(!m_bTextMode);
    // The chart toolbar's kind menu shows pictures, not check marks: its items cannot
    // take one (the toolkit would stop with an assertion when the menu opens).
    if (auto* menu = wxDynamicCast(event.GetEventObject(), wxMenu))
        if (wxMenuItem* item = menu->FindItem(event.GetId()); item && !item->IsCheckable())
            return;
    event.Check(static_cast<int>(ChartKind) == FromWxId(event.GetId()));
}

bool CKairoscopeDoc::OnSaveModified() { return !m_pChartView || m_pChartView->MayLeaveText(); }

void CKairoscopeDoc::OnFrameCommand(wxCommandEvent& event)
{
    if (m_pChildFrame)
        m_pChildFrame->OnCommand(FromWxId(event.GetId()));
}

void CKairoscopeDoc::OnFrameUpdate(wxUpdateUIEvent& event)
{
    if (m_pChildFrame)
        m_pChildFrame->OnUpdateCommand(FromWxId(event.GetId()), event);
}

void CKairoscopeDoc::OnLunarMenu(wxCommandEvent& event)
{
    if (!m_bTextMode)
        OnLunarReturn(FromWxId(event.GetId()) - ID_LUNAR_RETURN_FIRST);
}

void CKairoscopeDoc::OnRadix()
{
    if (ChartKind == kChartRadix)
        return;
    m_nSolarYear = ThisYear();
    m_nLunarMonth = 1;
    m_nLunarYear = ThisYear();
    m_pPerson->UpdateDateFields();
    ShowCalendar(MomentValue(m_mrChart));
    CopyPlanetLayout();
    ChartKind = kChartRadix;
    Finish([this] { m_pRadix->CalcRadix(); });
}

void CKairoscopeDoc::OnSolar()
{
    if (ChartKind == kChartSolar)
        return;
    m_pPerson->UpdateDateFields();
    OnShowAll();
    ChartKind = kChartSolar;
    CopyPlanetLayout();
    Finish([this] { m_pRadix->CalcSolar(m_nSolarYear); });
    HideCalendar();
}

void CKairoscopeDoc::PrepareLunarYear()
{
    m_pRadix->CalcLunarYear(1, m_nLunarYear);
    const int index = FindLunarIndex(m_pKosmos->m_mrLunarReturns, 13, 1, COleDateTime::GetCurrentTime());
    m_nLunarReturnIndex = index < 0 ? 0 : index;
}

void CKairoscopeDoc::OnLunar()
{
    if (ChartKind == kChartLunar)
        return;
    ChartKind = static_cast<UINT>(-1);
    m_pPerson->UpdateDateFields();
    if (m_nLunarYear == 0)
        m_nLunarYear = ThisYear();
    const std::vector<MomentRecord> before(std::begin(m_pKosmos->m_mrLunarReturns),
                                           std::end(m_pKosmos->m_mrLunarReturns));
    const int indexBefore = m_nLunarReturnIndex;
    PrepareLunarYear();
    // A year without returns keeps the returns of the chart shown so far.
    if (!ShowLunarReturn(m_nLunarReturnIndex)) {
        std::copy(before.begin(), before.end(), m_pKosmos->m_mrLunarReturns);
        m_nLunarReturnIndex = indexBefore;
        return;
    }
    HideCalendar();
}

void CKairoscopeDoc::OnLunarReturn(int index)
{
    if (index < 0 || index > ID_LUNAR_RETURN_LAST - ID_LUNAR_RETURN_FIRST)
        return;
    m_pPerson->UpdateDateFields();
    if (m_nLunarYear == 0)
        m_nLunarYear = ThisYear();
    if (m_pKosmos->m_mrLunarReturns[0].nDay == 0)
        m_pRadix->CalcLunarYear(1, m_nLunarYear);
    ShowLunarReturn(index);
}

bool CKairoscopeDoc::ShowLunarReturn(int index)
{
    const LunarReturnChoice choice = ChooseLunarReturn(m_pKosmos->m_mrLunarReturns, 13, index, m_nLunarYear);
    if (choice.index < 0) {
        KeepKindWithoutLunar(choice.refusal);
        return false;
    }
    OnShowAll();
    CopyPlanetLayout();
    ChartKind = kChartLunar;
    m_nLunarReturnIndex = choice.index;
    m_mrLunarReturn = choice.searchStart;
    m_nLunarMonth = m_mrLunarReturn.nMonth;
    Finish([this] { m_pRadix->CalcLunar(m_nLunarMonth, m_mrLunarReturn.nYear, m_mrLunarReturn.nDay); });
    return true;
}

// The person's dates were put back for the lunar search: the kept chart is computed
// again from them, as it was.
void CKairoscopeDoc::KeepKindWithoutLunar(const std::string& why)
{
    ChartKind = KindToKeep(ChartKind, m_nShownKind);
    if (m_pChartView)
        m_pChartView->RecalcChart(TRUE);
    RefreshAll(0);
    KzMessageBox(why, "Kairoscope", MB_OK | MB_ICONWARNING);
}

void CKairoscopeDoc::OnKombin() { RunPartnerKind(kChartKombin); }

void CKairoscopeDoc::OnKomposit() { RunPartnerKind(kChartKomposit); }

void CKairoscopeDoc::RunPartnerKind(UINT kind)
{
    if (ChartKind == kind || !ChoosePartner())
        return;
    OnShowAll();
    ChartKind = kind;
    CopyPlanetLayout();
    m_pPerson->UpdateDateFields();
    m_pPartner->UpdateDateFields();
    Finish([this, kind] {
        if (kind == kChartKombin)
            m_pRadix->CalcKombin();
        else
            m_pRadix->CalcKomposit();
    });
    HideCalendar();
}

void CKairoscopeDoc::OnSynastrie()
{
    if (ChartKind == kChartSynastrie)
        return;
    // The partner first: a cancelled choice leaves the chart as it was.
    if (!ChoosePartner())
        return;
    OnShowAll();
    CopyPlanetLayout();
    LoadChart2Visibility();
    m_pPerson->UpdateDateFields();
    m_pPartner->UpdateDateFields();
    ChartKind = kChartSynastrie;
    Finish([this] { m_pRadix->CalcSynastrie(); });
    m_pLayOut->m_nSelectedBody = -1;
}

void CKairoscopeDoc::OnTransit()
{
    if (ChartKind == kChartTransit)
        return;
    m_dtTransitMoment = COleDateTime::GetCurrentTime();
    m_pPerson->UpdateDateFields();
    OnShowAll();
    CopyPlanetLayout();
    LoadChart2Visibility();
    ChartKind = kChartTransit;
    BuildKind([this] { m_pRadix->StartTransit(); });
    ShowCalendar(m_dtTransitMoment);
    m_nLastShownKind = -1;
    PComVisibleSaved = g_layoutMirror.nPComVisible;
    if (m_pFinderLists) {
        CTransitFind finder(this);
        finder.FillCombos();
    }
    RefreshAll(1);
}

void CKairoscopeDoc::OnPrognose()
{
    if (ChartKind == kChartPrognose)
        return;
    ChartKind = kChartPrognose;
    m_pPerson->UpdateDateFields();
    m_dtPeriodStart = MidnightOf(m_dtPeriodStart, PrActualDay != 0);
    m_dtTransitMoment = m_dtPeriodStart;
    ShowCalendar(m_dtTransitMoment);
    PComVisibleSaved = g_layoutMirror.nPComVisible;
    ApplyForecastRange(0);
    ScheduleBarsForKind();
}

void CKairoscopeDoc::OnSekDirektion()
{
    if (ChartKind == kChartSekDirektion)
        return;
    m_pPerson->UpdateDateFields();
    OnShowAll();
    CopyPlanetLayout();
    LoadChart2Visibility();
    ChartKind = kChartSekDirektion;
    m_nLifeYearIndex = ThisYear() - m_pPerson->m_dtBirth.GetYear();
    m_dtTransitMoment = m_pPerson->m_dtBirth + COleDateTimeSpan(m_nLifeYearIndex, 0, 0, 0);
    ShowCalendar(m_dtTransitMoment);
    BuildKind([this] { m_pRadix->CalcSekDirektion(); });
    RefreshAll(1);
}

void CKairoscopeDoc::OnTransitNow()
{
    m_dtTransitMoment = COleDateTime::GetCurrentTime();
    LoadChart2Visibility();
    m_bFinderAspectMode = m_bFinderHouseMode = FALSE;
    ChartKind = static_cast<UINT>(-1);
    OnTransit();
}

void CKairoscopeDoc::OnSaveAsStandard() { StHoroskop = static_cast<int>(ChartKind); }

void CKairoscopeDoc::OnResetStandard() { StHoroskop = kChartTransit; }

// ---- the chart toolbar's choice ----

void CKairoscopeDoc::OnSelectPartner()
{
    if (g_pMainFrame)
        g_pMainFrame->StopStepping();
    ChartBarLayouts* bar = ChartBar();
    const int selection = bar ? bar->GetChoiceSelection() : -1;
    switch (ChartKind) {
    case kChartRadix: {
        const long id = bar ? bar->GetChoicePersonId() : -1;
        if (id <= 0)
            return;
        const bool otherPerson = id != m_pPerson->m_nID;
        g_nLastPersonID = id;
        ShowPersonAsRadix(id);
        // Hits found for the person shown before mean nothing for this one.
        if (otherPerson && g_pMainFrame && g_pMainFrame->Statistik())
            g_pMainFrame->Statistik()->AttachDocument(false);
        return;
    }
    case kChartSolar:
        OnSelectYear();
        return;
    case kChartLunar:
        if (selection < 0)
            return;
        ChartKind = static_cast<UINT>(-1);
        OnLunarReturn(selection);
        UpdateTitle();
        return;
    case kChartKombin:
    case kChartKomposit:
    case kChartSynastrie:
        SelectPartnerById(bar ? bar->GetChoicePersonId() : -1);
        return;
    case kChartPrognose:
        ApplyForecastRange(selection < 0 ? 0 : selection);
        return;
    case kChartSekDirektion:
        if (selection < 0)
            return;
        m_nLifeYearIndex = selection;
        m_dtTransitMoment = m_pPerson->m_dtBirth + COleDateTimeSpan(selection, 0, 0, 0);
        ShowCalendar(m_dtTransitMoment);
        if (m_pChartView)
            m_pChartView->RecalcChart(TRUE);
        RefreshAll(0);
        return;
    default:
        return;
    }
}

void CKairoscopeDoc::SelectPartnerById(long partnerId)
{
    if (ChartKind == kChartKombin || ChartKind == kChartKomposit) {
        m_pPerson->UpdateDateFields();
        m_pPartner->UpdateDateFields();
    }
    if (partnerId <= 0) {
        UpdateTitle();
        return;
    }
    if (partnerId == m_nPartnerID && !m_pPartner->m_strName.empty())
        return;
    if (!ApplyPartnerById(*this, partnerId))
        return;
    const MomentRecord moment = m_mrChart;
    const PlaceRecord place = m_prChart;
    if (ChartKind != kChartSynastrie)
        CopyPlanetLayout();
    if (m_pChartView)
        m_pChartView->RecalcChart(TRUE);
    m_mrChart = moment;
    m_prChart = place;
    StorePartnerOfPerson(m_pPerson->m_nID, partnerId);
    RefreshAll(0);
}

void CKairoscopeDoc::ApplyForecastBodyMask(int range) { ::ApplyForecastBodyMask(*this, range); }

void CKairoscopeDoc::ApplyForecastRange(int range)
{
    int multiplier = 1;
    switch (range) {
    case 0: {
        const COleDateTime end = m_dtPeriodStart + COleDateTimeSpan(8, 0, 0, 0);
        if (m_dtTransitMoment < m_dtPeriodStart || end < m_dtTransitMoment) {
            m_dtPeriodStart = MidnightOf(m_dtTransitMoment, PrActualDay != 0);
            m_dtTransitMoment = m_dtPeriodStart;
        }
        m_dtPeriodEnd = m_dtPeriodStart + COleDateTimeSpan(8, 0, 0, 0);
        break;
    }
    case 1: {
        const COleDateTime next = m_dtTransitMoment.GetMonth() == 12
                                      ? COleDateTime(m_dtTransitMoment.GetYear() + 1, 1, 1, 0, 0, 0)
                                      : COleDateTime(m_dtTransitMoment.GetYear(), m_dtTransitMoment.GetMonth() + 1, 1, 0, 0, 0);
        const int days = static_cast<int>(next.GetValue() -
                                          COleDateTime(m_dtTransitMoment.GetYear(), m_dtTransitMoment.GetMonth(), 1, 0, 0, 0).GetValue());
        m_dtPeriodEnd = m_dtPeriodStart + COleDateTimeSpan(days, 0, 0, 0);
        multiplier = 2;
        break;
    }
    case 2:
        m_dtPeriodEnd = m_dtPeriodStart + COleDateTimeSpan(366, 0, 0, 0);
        multiplier = 7;
        break;
    default: break;
    }
    m_nStepCount = static_cast<int>(m_dtPeriodEnd.GetValue() - m_dtPeriodStart.GetValue());
    m_nForecastSelection = range;
    // The chart toolbar's range list shows the range drawn, also when the Prognose
    // command chose it rather than the list.
    g_nForecastRange = range;
    ApplyForecastBodyMask(range);
    m_pPerson->UpdateDateFields();
    ChartKind = kChartPrognose;
    m_pRadix->StartTransit();
    CEpheData& table = *m_pEpheData;
    m_tsTimeStep = COleDateTimeSpan(1, 0, 0, 0);
    table.SetStart(m_dtPeriodStart);
    table.SetEnd(m_dtPeriodEnd);
    table.SetStep(m_tsTimeStep);
    table.m_nRecordInterval = multiplier;
    table.Compute();
    // The list takes the picture's place: it computes the transits of its range.
    if (m_pChartView && m_pChartView->ForecastList()) {
        m_pChartView->UpdateForecastList();
        RefreshAll(1);
        return;
    }
    if (m_pChartView) {
        m_pChartView->RemoveAllElements();
        m_pChartView->RebuildObjects();
    }
    UpdateBarsForKind();
    RefreshAll(1);
}

// ---- small commands the kinds use ----

void CKairoscopeDoc::ShowPersonAsRadix(long id)
{
    // The person shown is the one the start-up's "last person" opens.
    g_nCurrentPersonID = g_nLastPersonID = id;
    ChartKind = static_cast<UINT>(-1);
    // Person and partner together: the two-person kinds must not keep the partner of
    // the person shown before.
    m_pPerson->Load(std::to_string(id));
    m_pPartner->m_strName.clear();
    m_pPartner->Load();
    OnRadix();
}

void CKairoscopeDoc::OnShowAll()
{
    m_nSelectedBodyA = m_nSelectedBodyB = m_nSelectedAspectKind = -1;
    m_pLayOut->m_nSelectedBody = -1;
    if (m_pChartView) {
        m_pChartView->ClearSelection();
        InvalidateView();
    }
}

// The transit chart at another moment: the person back at the birth data, the transit
// computed and built anew, the calendar bar showing the moment.
void CKairoscopeDoc::MoveTransitTo(const COleDateTime& moment)
{
    m_dtTransitMoment = moment;
    m_pPerson->UpdateDateFields();
    if (m_pChartView)
        m_pChartView->RemoveAllElements();
    m_pRadix->StartTransit();
    if (m_pChartView)
        m_pChartView->RebuildObjects();
    ShowCalendar(m_dtTransitMoment);
}

void CKairoscopeDoc::OnFindStop()
{
    MoveTransitTo(COleDateTime::GetCurrentTime());
    InvalidateView();
    if (m_pDataView && !m_bTextMode)
        m_pDataView->OnChartChanged(0);
}

void CKairoscopeDoc::ShowCalendar(const COleDateTime& moment)
{
    if (CalendarBarLink* calendar = CalendarBar())
        calendar->SetFromChart(this, moment);
}

void CKairoscopeDoc::HideCalendar()
{
    if (CalendarBarLink* calendar = CalendarBar())
        calendar->HideBar();
}

// ---- the aspect and body switches ----

ChartVisibilityCommands CKairoscopeDoc::Visibility()
{
    return ChartVisibilityCommands(*this, {m_bAllBodies, m_bAllBodies2},
                                   m_pChildFrame && m_pChildFrame->m_bOuterPlanets);
}

void CKairoscopeDoc::RecalcAfterSwitch()
{
    // The forecast's transits use the shown bodies and aspects too.
    if (ChartKind == kChartPrognose) {
        m_pTransit->Recalculate(TRUE);
        m_pTransit->Recalculate(FALSE);
    }
    if (m_pChartView)
        m_pChartView->RecalcChart(TRUE);
    // An open forecast list runs its range again with the switched aspects and bodies.
    if (m_pChartView && m_pChartView->ForecastList()) {
        OnSelectPartner();
        return;
    }
    if (m_bTextMode)
        return;
    InvalidateView();
    if (m_pDataView)
        m_pDataView->OnChartChanged(1);
}

void CKairoscopeDoc::RefreshDesignerPlanets(bool secondChart)
{
    CDesignerBar* bar = g_pMainFrame ? g_pMainFrame->ShownDesignerBar() : nullptr;
    if (bar && bar->ActivePage() == DesignerPage::Planets)
        bar->PlanetsPage()->OnChartChanged(true, secondChart);
}

void CKairoscopeDoc::OnAspectToggle(int aspect)
{
    Visibility().ToggleAspect(aspect);
    OnShowAll();
    RecalcAfterSwitch();
}

void CKairoscopeDoc::OnBodyToggle(int body)
{
    ChartVisibilityCommands visibility = Visibility();
    visibility.ToggleBody(body);
    // The view's aspect points into the list that is searched again.
    if (m_pChartView)
        m_pChartView->ClearSelection();
    if (g_pMainFrame && g_pMainFrame->ShownDesignerBar()) {
        m_nSelectedPlanet = body;
        RefreshDesignerPlanets(visibility.ActsOnSecondChart());
    }
    RecalcAfterSwitch();
}

void CKairoscopeDoc::OnAllBodies()
{
    ChartVisibilityCommands visibility = Visibility();
    visibility.ToggleAllBodies();
    RefreshDesignerPlanets(visibility.ActsOnSecondChart());
    OnShowAll();
    RecalcAfterSwitch();
}

void CKairoscopeDoc::OnSelectBody(int selection)
{
    m_pLayOut->m_nSelectedBody = HighlightOfBodyChoice(selection);
    InvalidateView();
}

void CKairoscopeDoc::OnSelectYear()
{
    if (g_pMainFrame && g_pMainFrame->RadixBar())
        g_pMainFrame->RadixBar()->OnSelectYear();
}

void CKairoscopeDoc::OnChartData()
{
    if (m_pDataView)
        m_pDataView->SetActivePage(0);
    m_nDataPageId = ID_CHART_DATA;
    if (m_pDataView && !m_bTextMode)
        m_pDataView->OnChartChanged(1);
}

void CKairoscopeDoc::OnAspectMenu(wxCommandEvent& event)
{
    const int aspect = AspectOfCommand(FromWxId(event.GetId()));
    if (aspect >= 0)
        OnAspectToggle(aspect);
}

void CKairoscopeDoc::OnBodyMenu(wxCommandEvent& event) { OnBodyToggle(BodyOfCommand(FromWxId(event.GetId()))); }

void CKairoscopeDoc::OnPlanetBarSetMenu(wxCommandEvent& event)
{
    CPlanetBar* bar = g_pMainFrame ? g_pMainFrame->PlanetBar() : nullptr;
    if (!bar)
        return;
    switch (PlanetBarSetOfCommand(FromWxId(event.GetId()))) {
    case PlanetBarSet::Aspects: bar->SetStandardButtons(); break;
    case PlanetBarSet::HouseSystems: bar->SetTransitButtons(); break;
    case PlanetBarSet::Bodies: {
        // The kinds with two wheels start on the outer one.
        const bool outer = BodySetOuterRing(ChartKind, true);
        if (m_pChildFrame)
            m_pChildFrame->m_bOuterPlanets = outer;
        bar->ShowBodyButtons(ChartKind, outer);
        break;
    }
    default: break;
    }
}

void CKairoscopeDoc::OnUpdateAspect(wxUpdateUIEvent& event)
{
    const ChartVisibilityCommands visibility = Visibility();
    event.Enable(visibility.AspectEnabled());
    event.Check(visibility.AspectChecked(AspectOfCommand(FromWxId(event.GetId()))));
}

void CKairoscopeDoc::OnUpdateBody(wxUpdateUIEvent& event)
{
    const ChartVisibilityCommands visibility = Visibility();
    event.Enable(visibility.BodyEnabled());
    event.Check(visibility.BodyChecked(BodyOfCommand(FromWxId(event.GetId()))));
}

void CKairoscopeDoc::OnUpdateAllBodies(wxUpdateUIEvent& event)
{
    const ChartVisibilityCommands visibility = Visibility();
    event.Enable(visibility.BodyEnabled());
    event.Check(visibility.AllBodiesChecked());
}

void CKairoscopeDoc::OnUpdateDiagram(wxUpdateUIEvent& event) { event.Check(false); }

void CKairoscopeDoc::OnUpdateNotInTextMode(wxUpdateUIEvent& event) { event.Enable(!m_bTextMode); }

void CKairoscopeDoc::OnMagnifier(wxCommandEvent&)
{
    RefreshAll(0);
    if (m_pChartView)
        m_pChartView->ToggleMagnifier();
}

void CKairoscopeDoc::OnUpdateMagnifier(wxUpdateUIEvent& event)
{
    event.Check(m_pChartView && m_pChartView->Magnifier());
    event.Enable(ChartKind != kChartPrognose);
}

void CKairoscopeDoc::OnForecastSettings()
{
    wxWindow* parent = m_pChildFrame ? static_cast<wxWindow*>(m_pChildFrame) : g_pMainFrame;
    CWarningPorgnose dialog(parent, this, [] { SaveSettings(); });
    if (dialog.ShowModal() != wxID_OK)
        return;
    g_nForecastRange = m_nForecastSelection;
    if (g_pMainFrame && g_pMainFrame->RadixBar())
        g_pMainFrame->RadixBar()->SelectChoice(m_nForecastSelection);
    m_dtTransitMoment = DateOnly(m_dtTransitMoment);
    ShowCalendar(m_dtTransitMoment);
    OnSelectPartner();
}

void CKairoscopeDoc::OnForecastList(wxCommandEvent&)
{
    if (m_pChartView)
        m_pChartView->ToggleForecastList();
}

// Checked while the list is shown; the text window leaves no room for it.
void CKairoscopeDoc::OnUpdateForecastList(wxUpdateUIEvent& event)
{
    const bool shown = m_pChartView && m_pChartView->ForecastList();
    event.Check(shown);
    event.Enable(shown || (m_pChartView && !m_pChartView->m_bShowsText));
}

// ---- transit search, person, places, export and printing ----

// The set the bar shows already is no choice.
void CKairoscopeDoc::OnUpdatePlanetBarSetMenu(wxUpdateUIEvent& event)
{
    const int shown = g_pMainFrame ? g_pMainFrame->PlanetBarSet() : -1;
    event.Enable(!m_bTextMode && static_cast<int>(PlanetBarSetOfCommand(FromWxId(event.GetId()))) != shown);
}

void CKairoscopeDoc::OnUpdateDocCommand(wxUpdateUIEvent& event)
{
    DocCommandState state;
    state.textMode = m_bTextMode;
    state.dataPageId = m_nDataPageId;
    state.designerShown = g_pMainFrame && g_pMainFrame->ShownDesignerBar();
    state.viewShowsText = m_pChildFrame && m_pChildFrame->ChartViewShowsText();
    state.aspectSearch = m_bFinderAspectMode;
    state.houseSearch = m_bFinderHouseMode;
    const DocCommandUpdate update = DocumentCommandRules::UpdateOf(FromWxId(event.GetId()), state);
    event.Enable(update.enable);
    if (update.checkable)
        event.Check(update.check);
}

void CKairoscopeDoc::OnSearchMenu(wxCommandEvent& event)
{
    switch (FromWxId(event.GetId())) {
    case kRadixAspectSearch: OnAspectSearch(); break;
    case kRadixHouseSearch: OnHouseSearch(); break;
    case kRadixFindStart: OnFindStart(); break;
    case kRadixFindStop: OnFindStop(); break;
    default: break;
    }
}

void CKairoscopeDoc::OnAspectSearch() { SwitchSearchMode(true); }

void CKairoscopeDoc::OnHouseSearch() { SwitchSearchMode(false); }

void CKairoscopeDoc::SwitchSearchMode(bool aspect)
{
    if (g_pMainFrame)
        g_pMainFrame->StopSteppingAndHideCalendar();
    if (!TransitSearchMode::Switch(*this, aspect ? TransitSearch::Aspect : TransitSearch::House))
        return;
    if (ChartBarLayouts* bar = ChartBar()) {
        if (aspect)
            bar->ShowTransitBar();
        else
            bar->ShowTransitBar2();
    }
    CTransitFind finder(this);
    finder.FillCombos();
}

void CKairoscopeDoc::OnFindStart()
{
    CTransitFind finder(this);
    const MomentRecord found = TransitSearchMode::ForStart(*this) == TransitSearch::Aspect
                                   ? finder.FindAspect()
                                   : finder.FindHouseIngress();
    // The finder has told the user why it found nothing; the chart stays as it is.
    if (!finder.Found())
        return;
    MoveTransitTo(CAstroCalc::MakeDateTime(found));
    if (m_pFinderLists)
        m_pFinderLists->SetDate(m_dtTransitMoment);
    RefreshAll(0);
}

void CKairoscopeDoc::OnEditPerson()
{
    if (g_pMainFrame)
        g_pMainFrame->StopSteppingAndHideCalendar();
    if (!PersonStillStored())
        return;
    const std::optional<ChosenPerson> changed = RunEditChartDialog(g_pMainFrame, m_pPerson->m_nID);
    if (!changed)
        return;
    OnShowAll();
    m_pPerson->Load(std::to_string(changed->id));
    SetChartTitle();
    if (m_pChartView) {
        m_pChartView->RemoveAllElements();
        m_pChartView->RebuildObjects();
    }
    m_pPerson->ResolveTextDatabase();
    UpdateBarsForKind();
    RecalcAspectsAndRedraw();
    RefreshAll(0);
    if (m_pDataView && !m_bTextMode)
        m_pDataView->OnChartChanged(1);
}

// Another copy of the program may have deleted the person since the chart opened: the
// user hears so instead of an empty "Ändern", and may close the chart.
bool CKairoscopeDoc::PersonStillStored()
{
    bool stored = true;
    try {
        stored = IsPersonId(m_pPerson->m_nID);
    } catch (const CDaoException& e) {
        KzMessageBox(DatabaseFailureText(IDS_PERSONS_NOT_READABLE, g_strPersonsDb, e), "Kairoscope",
                     MB_OK | MB_ICONERROR);
        return false;
    }
    if (stored)
        return true;
    if (KzMessageBox(MissingPersonNotice::Question(m_pPerson->m_strName), "Kairoscope",
                     MB_YESNO | MB_ICONWARNING) == IDYES)
        // Closed once this command is over: the document handles it.
        wxTheApp->CallAfter([this] {
            wxDocManager* manager = wxDocManager::GetDocumentManager();
            const auto& docs = manager ? manager->GetDocumentsVector() : wxDocVector();
            if (std::find(docs.begin(), docs.end(), this) != docs.end())
                manager->CloseDocument(this);
        });
    return false;
}

void CKairoscopeDoc::OnPlaces()
{
    if (g_pMainFrame)
        g_pMainFrame->StopSteppingAndHideCalendar();
    RunPlacesEditor(g_pMainFrame);
    if (m_pChartView)
        m_pChartView->RecalcChart(TRUE);
    InvalidateView();
}

void CKairoscopeDoc::OnExportGraphic()
{
    if (!m_pChartView || !m_pChartView->Canvas())
        return;
    if (g_pMainFrame)
        g_pMainFrame->StopSteppingAndHideCalendar();
    // Whatever the dialog does to the current folder, the program's stays.
    const wxString folder = wxGetCwd();
    const std::optional<std::string> chosen = AskGifFileName(g_pMainFrame, GetChartKindName());
    if (chosen && !chosen->empty()) {
        const KzRect drawn = m_pChartView->Canvas()->GetDrawRect();
        m_pChartView->RenderToGif(GifExportPath(*chosen), drawn.right, drawn.bottom, 0xFFFFFF);
    }
    wxSetWorkingDirectory(folder);
}

bool CKairoscopeDoc::BeforePrinting()
{
    if (g_pMainFrame)
        g_pMainFrame->StopSteppingAndHideCalendar();
    if (!m_pChartView || !m_pChartView->Canvas())
        return false;
    m_pChartView->Canvas()->SetFocus();
    return true;
}

// The option dialog of the chart kind comes first; its OK makes the options of the printout.
bool CKairoscopeDoc::ChoosePrintOptions(const char* captionPrefix)
{
    return RunPrintOptionsDialog(wxGetTopLevelParent(m_pChartView->Canvas()), ChartKind,
                                 wxString::FromUTF8(captionPrefix), wxString::FromUTF8(PrintDialogKindName()))
        .has_value();
}

void CKairoscopeDoc::OnPrint()
{
    if (!BeforePrinting() || !ChoosePrintOptions("Drucken - "))
        return;
    if (!m_pChartView->StartPrint() && wxPrinter::GetLastError() == wxPRINTER_ERROR)
        KzMessageBox(LoadKzString(IDS_PRINT_FAILED), "Kairoscope", MB_OK | MB_ICONERROR);
}

void CKairoscopeDoc::OnPrintPreview()
{
    if (BeforePrinting() && ChoosePrintOptions("Seitenansicht - "))
        m_pChartView->StartPreview();
}
