/*
 * Switches the document from one chart kind to another and reacts to the choice made in the chart
 * toolbar. A kind's handler returns at once if that kind is already shown; otherwise it restores
 * the dates, sets ChartKind and has CRadix compute, while the view's elements are removed before
 * and rebuilt after. Callers that need a rebuild of the same kind first set ChartKind to -1, which
 * matches no kind. The two-person kinds need a partner before anything changes, and a lunar chart
 * can be refused, in which case the former chart is kept. The forecast takes its own way through
 * ApplyForecastRange, which fills the ephemeris table. ChartKind, m_dtTransitMoment and the lunar
 * return index are shared by these paths, so their order of assignment matters.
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
#include "ForecastSettings.h"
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

// ---- chart kinds ----

template <typename Calc>
void CKairoscopeDoc::BuildKind(Calc calc)
{
    // The old elements go before the calculation and the new ones are built from its results, so
    // the view never holds elements of one kind over data of another. The calculation runs even
    // without a view. The toolbars are only scheduled here, not changed at once.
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
    // For kinds that have nothing left to do before the redraw. Transit and secondary direction
    // call BuildKind themselves, because they finish with RefreshAll(1) instead.
    BuildKind(calc);
    RefreshAll(0);
}

void CKairoscopeDoc::CopyPlanetLayout()
{
    CLayOut& layout = *m_pLayOut;
    // Each of the 14 bodies starts on the common ring. The second ring is set only for kinds from
    // kChartSynastrie to kChartSekDirektion, a test that relies on the numeric order of the kind
    // constants: a new kind placed between them would be included.
    for (int i = 0; i < 14; ++i) {
        layout.m_dPlanetRadius[i] = layout.m_dPlanetRing;
        if (ChartKind >= kChartSynastrie && ChartKind <= kChartSekDirektion)
            layout.m_dSecondRadius[i] = layout.m_dSecondPlanetRing;
    }
}

void CKairoscopeDoc::LoadChart2Visibility()
{
    // The saved mask is stored in reverse order: bit 0 belongs to entry 15 and bit 15 to entry 0.
    // A mask of 0x0003, for example, shows entries 15 and 14 and hides the other fourteen.
    g_layoutMirror.nPComVisible = PComVisibleSaved;
    for (int i = 0; i < 16; ++i)
        m_pLayOut->m_bShowSecond[15 - i] = (PComVisibleSaved >> i) & 1;
}

bool CKairoscopeDoc::ChoosePartner()
{
    // A partner with a name counts as chosen, so the dialog opens only when the name is empty.
    // False means cancelled or not applicable, and callers must then leave the chart alone.
    if (!m_pPartner->m_strName.empty())
        return true;
    g_strOpenCaption = LoadKzString(7183);
    const auto chosen = ::ChoosePartner(g_pMainFrame);
    if (!chosen)
        return false;
    if (!ApplyPartnerById(*this, chosen->id))
        return false;
    // The pairing is stored only after the partner was applied, so a failed load is not remembered
    // for this person.
    StorePartnerOfPerson(m_pPerson->m_nID, chosen->id);
    return true;
}

void CKairoscopeDoc::RunKindCommand(UINT kind)
{
    // The kind constants double as menu command ids: OnKindMenu passes its id straight in. A value
    // that is no kind does nothing.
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
    if (auto* menu = dynamic_cast<wxMenu*>(event.GetEventObject()))
        if (wxMenuItem* item = menu->FindItem(event.GetId()); item && !item->IsCheckable())
            return;
    event.Check(static_cast<int>(ChartKind) == FromWxId(event.GetId()));
}

// Closing is allowed when there is no view; otherwise the view decides whether its text may be
// left.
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
    // The position in the menu becomes the index of the return: the item with
    // ID_LUNAR_RETURN_FIRST gives 0, the next one 1.
    if (!m_bTextMode)
        OnLunarReturn(FromWxId(event.GetId()) - ID_LUNAR_RETURN_FIRST);
}

void CKairoscopeDoc::OnRadix()
{
    if (ChartKind == kChartRadix)
        return;
    // Going back to the radix resets the solar and lunar choices to the current year, so a later
    // solar or lunar chart does not start from a year picked earlier.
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
    // Looks up the return that belongs to the present moment among the 13 entries. A negative
    // answer means none was found, and the first entry is taken instead.
    const int index = FindLunarIndex(m_pKosmos->m_mrLunarReturns, 13, 1, COleDateTime::GetCurrentTime());
    m_nLunarReturnIndex = index < 0 ? 0 : index;
}

void CKairoscopeDoc::OnLunar()
{
    if (ChartKind == kChartLunar)
        return;
    // With the kind cleared, a refusal further down has to find the kind to keep from
    // m_nShownKind; see KeepKindWithoutLunar.
    ChartKind = static_cast<UINT>(-1);
    m_pPerson->UpdateDateFields();
    if (m_nLunarYear == 0)
        m_nLunarYear = ThisYear();
    // PrepareLunarYear overwrites the returns and the index, so both are saved first. They are put
    // back together on refusal, because an index is meaningful only with the array it was chosen
    // from.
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
    // Accepts 0 up to the distance between the first and last menu id. The toolbar passes its
    // selection through here too, so this guards both sources.
    if (index < 0 || index > ID_LUNAR_RETURN_LAST - ID_LUNAR_RETURN_FIRST)
        return;
    m_pPerson->UpdateDateFields();
    if (m_nLunarYear == 0)
        m_nLunarYear = ThisYear();
    // A day of 0 in the first entry marks returns that have not been computed yet. Once they are
    // there, choosing another return of the year does not repeat the search.
    if (m_pKosmos->m_mrLunarReturns[0].nDay == 0)
        m_pRadix->CalcLunarYear(1, m_nLunarYear);
    ShowLunarReturn(index);
}

bool CKairoscopeDoc::ShowLunarReturn(int index)
{
    const LunarReturnChoice choice = ChooseLunarReturn(m_pKosmos->m_mrLunarReturns, 13, index, m_nLunarYear);
    // A negative index is a refusal and comes with its explanation. Kind, index and search start
    // are still untouched at this point, which is what lets the former chart be kept.
    if (choice.index < 0) {
        KeepKindWithoutLunar(choice.refusal);
        return false;
    }
    OnShowAll();
    CopyPlanetLayout();
    ChartKind = kChartLunar;
    m_nLunarReturnIndex = choice.index;
    // These members must be set before Finish: the calculation reads month, year and day from them
    // when it runs, not when it is passed in.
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
    // The message comes last, since the box blocks until it is answered and the kept chart should
    // already be drawn behind it.
    KzMessageBox(why, "Kairoscope", MB_OK | MB_ICONWARNING);
}

void CKairoscopeDoc::OnKombin() { RunPartnerKind(kChartKombin); }

void CKairoscopeDoc::OnKomposit() { RunPartnerKind(kChartKomposit); }

void CKairoscopeDoc::RunPartnerKind(UINT kind)
{
    // The kind is tested first, so choosing the kind already shown does not open the partner
    // dialog. A cancelled dialog returns before anything has changed.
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
    // BuildKind is used instead of Finish because the calendar and the finder's combos still have
    // to follow the new moment before the one redraw at the end.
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
    // The period start and the transit moment are made equal here. ApplyForecastRange(0) then
    // finds the moment inside its window and leaves the start as it is.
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
    // One day after birth stands for one year of life. For a birth year of 1980 and a current year
    // of 2020 the index is 40, and the moment shown lies 40 days after the birth.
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
    // Leaves both search modes, so the transit chart opens as a plain one. Clearing the kind then
    // gets past the check in OnTransit, which would otherwise return when a transit is already
    // shown.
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
    // The same toolbar list means something different for each kind: a person, a year, a lunar
    // return, a partner, a forecast range or a year of life. Without a bar the selection and the
    // id are -1, which the lunar, direction and person branches ignore.
    switch (ChartKind) {
    case kChartRadix: {
        const long id = bar ? bar->GetChoicePersonId() : -1;
        if (id <= 0)
            return;
        // Must be compared before ShowPersonAsRadix, which loads the new person and would make the
        // two ids equal.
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
        // No selection falls back to range 0 instead of being ignored.
        ApplyForecastRange(selection < 0 ? 0 : selection);
        return;
    case kChartSekDirektion:
        if (selection < 0)
            return;
        // The list position is the year of life and at the same time the number of days added to
        // the birth: entry 30 shows the sky 30 days after it.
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
    // An id of 0 or less is no partner; only the title is renewed and the present partner stays.
    if (partnerId <= 0) {
        UpdateTitle();
        return;
    }
    // Choosing the loaded partner again costs no recalculation. The name is tested too, because a
    // matching id alone does not show that a partner is loaded.
    if (partnerId == m_nPartnerID && !m_pPartner->m_strName.empty())
        return;
    if (!ApplyPartnerById(*this, partnerId))
        return;
    // The chart's own moment and place are kept across the recalculation and restored after it, so
    // that changing the partner cannot alter them.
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
        // Range 0 covers eight days from the period start. With a start on 1 March the window ends
        // on 9 March: a moment on 5 March keeps the start, while one on 12 March lies outside, so
        // a new start is derived from that moment.
        const COleDateTime end = m_dtPeriodStart + COleDateTimeSpan(8, 0, 0, 0);
        if (m_dtTransitMoment < m_dtPeriodStart || end < m_dtTransitMoment) {
            m_dtPeriodStart = MidnightOf(m_dtTransitMoment, PrActualDay != 0);
            m_dtTransitMoment = m_dtPeriodStart;
        }
        break;
    }
    case 1: multiplier = 2; break;
    case 2: multiplier = 7; break;
    default: break;
    }
    // The picture's period is the list's, the one the forecast settings show.
    if (range >= 0 && range <= 2)
        m_dtPeriodEnd = ForecastSettings::PeriodEnd(range, m_dtPeriodStart);
    // COleDateTime counts in days, so the difference is the length of the period in days; a period
    // from 1 to 15 March gives 14 steps. The cast drops any fraction.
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
    // Start, end, step and record interval are inputs of Compute and must be set before it. The
    // step stays one day for every range; only the interval changes, to 2 for range 1 and 7 for
    // range 2.
    table.SetStart(m_dtPeriodStart);
    table.SetEnd(m_dtPeriodEnd);
    table.SetStep(m_tsTimeStep);
    table.m_nRecordInterval = multiplier;
    table.Compute();
    // The list takes the picture's place: it computes the transits of its range.
    if (m_pChartView && m_pChartView->ForecastList()) {
        // This path returns early, so neither the chart elements nor the toolbars are rebuilt
        // while the list is showing.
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
    // Forces OnRadix to run in full even if a radix is on screen, since it would otherwise return
    // and leave the former person's chart there.
    ChartKind = static_cast<UINT>(-1);
    // Person and partner together: the two-person kinds must not keep the partner of
    // the person shown before.
    m_pPerson->Load(std::to_string(id));
    // An empty name is what ChoosePartner takes as "none chosen yet". It is cleared before Load,
    // so a leftover name cannot pass for a partner of the new person.
    m_pPartner->m_strName.clear();
    m_pPartner->Load();
    OnRadix();
}

void CKairoscopeDoc::OnShowAll()
{
    // -1 means nothing selected. The document, the layout and the view each hold a selection, and
    // all three are cleared together so that none refers to a body of the former chart.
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
    // The moment is stored first because the steps below work from it. The sequence resembles
    // BuildKind but leaves the toolbars alone, as the kind does not change; redrawing is left to
    // the caller.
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
    // Ending the search returns the chart to the present moment rather than to the one shown
    // before the search.
    MoveTransitTo(COleDateTime::GetCurrentTime());
    InvalidateView();
    if (m_pDataView && !m_bTextMode)
        m_pDataView->OnChartChanged(0);
}

void CKairoscopeDoc::ShowCalendar(const COleDateTime& moment)
{
    // Without a calendar bar the call does nothing, so the kinds can call it unconditionally.
    if (CalendarBarLink* calendar = CalendarBar())
        calendar->SetFromChart(this, moment);
}

void CKairoscopeDoc::HideCalendar()
{
    if (CalendarBarLink* calendar = CalendarBar())
        calendar->HideBar();
}
