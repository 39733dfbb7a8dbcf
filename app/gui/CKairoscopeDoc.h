#pragma once
// The document of one chart window: the chart document of the person it was opened with
// (a person ID in place of a file path), its title, the nine chart kinds and the lunar
// returns as commands, and the refreshes that end them. The chart view and the data pane
// of its window show it.
#include <functional>
#include <string>

#include <wx/docview.h>

#include "ChartDocument.h"
#include "ChartVisibilityCommands.h"

class CChildFrame;
class CDataView;
class CKairoscopeView;
class ChartBarLayouts;
class CalendarBarLink;

class CKairoscopeDoc : public wxDocument, public CChartDocument {
public:
    // The bodies' labels back on their rings, before a new computation lays them out.
    void CopyPlanetLayout();
    CKairoscopeDoc();
    ~CKairoscopeDoc() override;

    // The text is a person ID in decimal; a path (with ':') or an ID that names no person
    // opens nothing, the latter with a message.
    bool OnOpenDocument(const wxString& text) override;
    bool OnNewDocument() override;
    bool IsModified() const override { return false; }
    // Closing the window (or the program) with a changed text in the text mode: asked
    // first; "Abbrechen" keeps the window open.
    bool OnSaveModified() override;

    // A freshly loaded chart as Radix: computed, titled, the bars told.
    void SetChartTitle();
    void UpdateTitle();
    std::string GetChartKindName() const;
    // The kind's name in the captions of the print option dialogs.
    std::string PrintDialogKindName() const;
    // The chart moment's parts cleared; its date value stays.
    void ClearChart();
    void InitLayout();
    // The common end of the commands: title, and unless in text mode the view and the
    // active data page.
    void RefreshAll(BOOL reset);
    void RecalcAspectsAndRedraw();
    // Computes the chart anew with the program's house system, which has just changed.
    void HouseSystemChanged();
    void ResetLayout();
    // The chart toolbar, main toolbar and planet toolbar laid out for the current kind.
    void UpdateBarsForKind();
    // The same, soon and once, from the main frame's timer.
    void ScheduleBarsForKind();

    // The chart-kind commands by their ids; each does nothing when the chart already has
    // that kind.
    void RunKindCommand(UINT kind);
    void OnRadix();
    void OnSolar();
    void OnLunar();
    void OnLunarReturn(int index);
    void OnKombin();
    void OnKomposit();
    void OnSynastrie();
    void OnTransit();
    void OnPrognose();
    void OnSekDirektion();
    void OnTransitNow();
    void OnSaveAsStandard();
    void OnResetStandard();
    // The chart toolbar's choice (person, partner, year, lunar return, range, life year)
    // applied to the chart.
    void OnSelectPartner();
    // What the user chose in the chart toolbar (an entry of its lists, its date with
    // Enter) applied by change, once a changed text of the text mode may be left; kept,
    // the toolbar shows the chart's own again.
    void TakeChartBarInput(const std::function<void()>& change);
    // The chart changed by change, once a changed text may be left: the text mode's pane
    // then shows the rows of the chart as it now stands.
    void ChangeUnderText(const std::function<void()>& change);
    // "Einstellungen" of the Prognose: the forecast settings; after OK the forecast of
    // the chosen range from the chosen period.
    void OnForecastSettings();
    // The two-person kinds with the partner of that person ID, stored for the person.
    void SelectPartnerById(long partnerId);
    // The person of that ID, without partner, as the chart's Radix; the program's current
    // person.
    void ShowPersonAsRadix(long id);
    void OnShowAll();
    void OnFindStop();
    // The transit search of the chart toolbar: its two modes, and "Start", which moves
    // the transit to the moment the search finds.
    void OnAspectSearch();
    void OnHouseSearch();
    void OnFindStart();
    // "Personendaten bearbeiten...": the person dialog; on OK the chart of the changed
    // person as a Radix.
    void OnEditPerson();
    // False when the person's row is gone (told the user, the chart offered to close) or
    // cannot be read (told the user).
    bool PersonStillStored();
    // "Orte eingeben/bearbeiten...", then the chart computed again.
    void OnPlaces();
    // "Export Graphik": the chart picture as a GIF file the user names.
    void OnExportGraphic();
    // "Drucken..." and "Seitenansicht": the chart view's print path.
    void OnPrint();
    void OnPrintPreview();

    // The aspect and body switches of "Ansicht > Aspekte", "Ansicht > Planeten" and the
    // planet toolbar, each followed by the chart computed and drawn again.
    void OnAspectToggle(int aspect);
    void OnBodyToggle(int body);
    void OnAllBodies();
    // The chart toolbar's body combo: that body highlighted.
    void OnSelectBody(int selection);
    // The chart toolbar's year of a Solar or Lunar chart.
    void OnSelectYear();
    // "Chart Daten": the data pane's first page.
    void OnChartData();
    // What the switches act on and show, for the chart window's planet toolbar ring.
    ChartVisibilityCommands Visibility();

    // "Alle Planeten" of the first and of the second chart, kept by the switches.
    BOOL m_bAllBodies = FALSE;
    BOOL m_bAllBodies2 = FALSE;

    // The chart's window as its window parts set it.
    CKairoscopeView* m_pChartView = nullptr;
    CChildFrame* m_pChildFrame = nullptr;
    CDataView* m_pDataView = nullptr;
    // The open-charts count was raised for this document.
    bool m_bCounted = false;

private:
    // The chart toolbar laid out for the kind, its controls showing the chart's inputs;
    // true for the kinds whose choice the user may change.
    bool LayOutChartBar(ChartBarLayouts& bar);
    void OnKindMenu(wxCommandEvent& event);
    void OnLunarMenu(wxCommandEvent& event);
    void OnTransitNowMenu(wxCommandEvent&) { OnTransitNow(); }
    void OnSaveAsStandardMenu(wxCommandEvent&) { OnSaveAsStandard(); }
    void OnResetStandardMenu(wxCommandEvent&) { OnResetStandard(); }
    void OnChoiceMenu(wxCommandEvent&)
    {
        TakeChartBarInput([this] { OnSelectPartner(); });
    }
    void OnUpdateKind(wxUpdateUIEvent& event);
    void OnFrameCommand(wxCommandEvent& event);
    void OnFrameUpdate(wxUpdateUIEvent& event);
    void OnAspectMenu(wxCommandEvent& event);
    void OnBodyMenu(wxCommandEvent& event);
    void OnAllBodiesMenu(wxCommandEvent&) { OnAllBodies(); }
    void OnShowAllMenu(wxCommandEvent&) { OnShowAll(); }
    void OnChartDataMenu(wxCommandEvent&) { OnChartData(); }
    void OnDiagramMenu(wxCommandEvent&) {}
    void OnBodyChoice(wxCommandEvent& event) { OnSelectBody(event.GetSelection()); }
    void OnYearChoice(wxCommandEvent&)
    {
        TakeChartBarInput([this] { OnSelectYear(); });
    }
    void OnUpdatePlanetBarSetMenu(wxUpdateUIEvent& event);
    void OnPlanetBarSetMenu(wxCommandEvent& event);
    void OnUpdateAspect(wxUpdateUIEvent& event);
    void OnUpdateBody(wxUpdateUIEvent& event);
    void OnUpdateAllBodies(wxUpdateUIEvent& event);
    void OnUpdateDiagram(wxUpdateUIEvent& event);
    void OnUpdateNotInTextMode(wxUpdateUIEvent& event);
    // "Lupe" and the forecast list's "Liste", both the chart view's.
    void OnMagnifier(wxCommandEvent&);
    void OnForecastList(wxCommandEvent&);
    void OnForecastSettingsMenu(wxCommandEvent&) { OnForecastSettings(); }
    void OnUpdateMagnifier(wxUpdateUIEvent& event);
    void OnUpdateForecastList(wxUpdateUIEvent& event);
    void OnSearchMenu(wxCommandEvent& event);
    void OnEditPersonMenu(wxCommandEvent&) { OnEditPerson(); }
    void OnPlacesMenu(wxCommandEvent&) { OnPlaces(); }
    void OnExportGraphicMenu(wxCommandEvent&) { OnExportGraphic(); }
    void OnPrintMenu(wxCommandEvent&) { OnPrint(); }
    void OnPrintPreviewMenu(wxCommandEvent&) { OnPrintPreview(); }
    // The other commands' enabled states and check marks (DocumentCommandRules).
    void OnUpdateDocCommand(wxUpdateUIEvent& event);
    void SwitchSearchMode(bool aspect);
    // The print commands first stop the stepping and hide the calendar; the options of
    // the printout are asked with the printouts of each kind.
    bool ChoosePrintOptions(const char* captionPrefix);
    bool BeforePrinting();
    // After a switch: the forecast's transits and the chart computed again, the picture
    // built; then unless in text mode redrawn with the data pane.
    void RecalcAfterSwitch();
    // The designer's planet page, when the designer bar shows it, reads the flags again.
    void RefreshDesignerPlanets(bool secondChart);

    // The tail of a kind command: the picture made again around the computation, the
    // bars scheduled, title, view and pane refreshed.
    template <typename Calc>
    void Finish(Calc calc);
    // The same without the refresh, for a kind whose command refreshes at its end: the
    // data pane's page is built once, for the finished chart.
    template <typename Calc>
    void BuildKind(Calc calc);
    // Kombin and Komposit: the partner first, then the chart of both.
    void RunPartnerKind(UINT kind);
    void LoadChart2Visibility();
    // Asks for a partner when the chart has none; false when the user cancels.
    bool ChoosePartner();
    void PrepareLunarYear();
    // The return of that row of the year's table as a Lunar chart; false, and the chart
    // keeps its kind with a message, when the table holds no return.
    bool ShowLunarReturn(int index);
    void KeepKindWithoutLunar(const std::string& why);
    void ApplyForecastRange(int range);
    void ApplyForecastBodyMask(int range);
    void InvalidateView();
    void ShowCalendar(const COleDateTime& moment);
    void MoveTransitTo(const COleDateTime& moment);
    void HideCalendar();

    // The kind of the last title set: a kind command clears the kind while it computes.
    UINT m_nShownKind = kChartRadix;

    wxDECLARE_DYNAMIC_CLASS(CKairoscopeDoc);
    wxDECLARE_EVENT_TABLE();
};

// The chart document whose view was activated last; null when none is.
extern CKairoscopeDoc* g_pActiveChartDoc;
// The document activated last, so that activating it again recomputes nothing.
extern CKairoscopeDoc* g_pLastActivatedDoc;
// Charts are counted once the templates are registered.
extern bool g_bCountCharts;
// A chart window of this run closed and left its layout in the stored form.
extern bool g_bLayoutKept;

// The chart toolbar and the calendar toolbar of the main frame; null without them.
ChartBarLayouts* ChartBar();
CalendarBarLink* CalendarBar();
