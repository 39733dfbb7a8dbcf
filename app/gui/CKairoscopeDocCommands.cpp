/*
 * Carries out the document's commands for transit search, editing the person, places, graphic
 * export and printing, and decides which of them are enabled. The commands that open a dialog
 * first stop the stepping and hide the calendar, so that the chart does not move on underneath. A
 * change to the person or the places ends in a recalculation and a redraw, while a search hit
 * moves the transit moment and rebuilds the chart around it. Printing runs in a fixed order:
 * BeforePrinting checks that there is a canvas, ChoosePrintOptions asks for the options, and only
 * then does the view print or preview.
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

// ---- transit search, person, places, export and printing ----

// The set the bar shows already is no choice.
void CKairoscopeDoc::OnUpdatePlanetBarSetMenu(wxUpdateUIEvent& event)
{
    const int shown = g_pMainFrame ? g_pMainFrame->PlanetBarSet() : -1;
    event.Enable(!m_bTextMode && static_cast<int>(PlanetBarSetOfCommand(FromWxId(event.GetId()))) != shown);
}

void CKairoscopeDoc::OnUpdateDocCommand(wxUpdateUIEvent& event)
{
    // The document's state is copied into a plain record, so the decision itself sits in
    // DocumentCommandRules and needs neither windows nor the document. A missing main frame or
    // child frame simply counts as "not shown".
    DocCommandState state;
    state.textMode = m_bTextMode;
    state.dataPageId = m_nDataPageId;
    state.designerShown = g_pMainFrame && g_pMainFrame->ShownDesignerBar();
    state.viewShowsText = m_pChildFrame && m_pChildFrame->ChartViewShowsText();
    state.aspectSearch = m_bFinderAspectMode;
    state.houseSearch = m_bFinderHouseMode;
    const DocCommandUpdate update = DocumentCommandRules::UpdateOf(FromWxId(event.GetId()), state);
    event.Enable(update.enable);
    // Check is called only where the rules say the command can carry a mark, because the toolkit
    // asserts when a plain menu item is checked.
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
    // A refused switch ends here, before the toolbar and the combos are touched, so both keep
    // matching the mode that is still in force.
    if (!TransitSearchMode::Switch(*this, aspect ? TransitSearch::Aspect : TransitSearch::House))
        return;
    if (ChartBarLayouts* bar = ChartBar()) {
        if (aspect)
            bar->ShowTransitBar();
        else
            bar->ShowTransitBar2();
    }
    // The combos are filled after the mode and its bar have changed. This also happens when there
    // is no chart bar.
    CTransitFind finder(this);
    finder.FillCombos();
}

void CKairoscopeDoc::OnFindStart()
{
    CTransitFind finder(this);
    // ForStart settles which search runs; an answer other than Aspect leads to the house ingress
    // search. The result is usable only once Found() has confirmed it, which is why the chart is
    // not moved before that test.
    const MomentRecord found = TransitSearchMode::ForStart(*this) == TransitSearch::Aspect
                                   ? finder.FindAspect()
                                   : finder.FindHouseIngress();
    // The finder has told the user why it found nothing; the chart stays as it is.
    if (!finder.Found())
        return;
    MoveTransitTo(CAstroCalc::MakeDateTime(found));
    // MoveTransitTo has just stored the hit in m_dtTransitMoment, so the list must take its date
    // after that call; before it, the list would get the old moment.
    if (m_pFinderLists)
        m_pFinderLists->SetDate(m_dtTransitMoment);
    RefreshAll(0);
}

void CKairoscopeDoc::OnEditPerson()
{
    if (g_pMainFrame)
        g_pMainFrame->StopSteppingAndHideCalendar();
    // The check comes before the dialog, and it shows its own message when it fails, so nothing
    // more has to be reported here.
    if (!PersonStillStored())
        return;
    const std::optional<ChosenPerson> changed = RunEditChartDialog(g_pMainFrame, m_pPerson->m_nID);
    if (!changed)
        return;
    // The selection is cleared while the old elements still exist; they are removed and rebuilt a
    // few lines further down from the reloaded person.
    OnShowAll();
    // The person is read again from storage under the id the dialog returned, so the chart shows
    // what was saved and not what was held in memory before.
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
    // There are three outcomes: a stored person gives true, a database failure gives an error
    // message and false, and a missing person gives the question and false. Callers therefore need
    // only stop on false. Without the separate catch, an unreadable database would be mistaken for
    // a deleted person.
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
            // By the time this runs the document may already have been closed some other way. It
            // is therefore looked up in the manager's list by pointer value alone, and it is used
            // only if it is still found there.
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
    // The editor's outcome is not asked for: the chart is recalculated after every visit, even one
    // that changed nothing.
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
        // The image takes its width and height from the right and bottom edges of the rectangle
        // now drawn, so the exported picture has the proportions of the one on screen.
        const KzRect drawn = m_pChartView->Canvas()->GetDrawRect();
        m_pChartView->RenderToGif(GifExportPath(*chosen), drawn.right, drawn.bottom, 0xFFFFFF);
    }
    // Reached after a cancelled dialog as well, since the cancel case only skips the rendering and
    // does not return.
    wxSetWorkingDirectory(folder);
}

bool CKairoscopeDoc::BeforePrinting()
{
    if (g_pMainFrame)
        g_pMainFrame->StopSteppingAndHideCalendar();
    // True promises the callers a view with a canvas. ChoosePrintOptions and the print calls use
    // both without testing them again, so they may run only after this check.
    if (!m_pChartView || !m_pChartView->Canvas())
        return false;
    m_pChartView->Canvas()->SetFocus();
    return true;
}

// The option dialog of the chart kind comes first; its OK makes the options of the printout.
bool CKairoscopeDoc::ChoosePrintOptions(const char* captionPrefix)
{
    // The dialog returns a value only when it was confirmed; an empty result means cancelled and
    // stops the printout or the preview.
    return RunPrintOptionsDialog(wxGetTopLevelParent(m_pChartView->Canvas()), ChartKind,
                                 wxString::FromUTF8(captionPrefix), wxString::FromUTF8(PrintDialogKindName()))
        .has_value();
}

void CKairoscopeDoc::OnPrint()
{
    // The order within the condition matters: the option dialog opens only if BeforePrinting has
    // succeeded.
    if (!BeforePrinting() || !ChoosePrintOptions("Drucken - "))
        return;
    // StartPrint can also fail because the user cancelled the print dialog. Only wxPRINTER_ERROR
    // is reported, so a cancel stays silent.
    if (!m_pChartView->StartPrint() && wxPrinter::GetLastError() == wxPRINTER_ERROR)
        KzMessageBox(LoadKzString(IDS_PRINT_FAILED), "Kairoscope", MB_OK | MB_ICONERROR);
}

void CKairoscopeDoc::OnPrintPreview()
{
    if (BeforePrinting() && ChoosePrintOptions("Seitenansicht - "))
        m_pChartView->StartPreview();
}
