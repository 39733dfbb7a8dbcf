#pragma once
// "Statistiker": the statistics search as the page of the main frame's bar. Its criteria
// are preset from the active chart, "Berechnen" searches the persons database (or, with
// hits listed, only the hits). A click on a hit shows its Radix in the chart window the
// search was started from; a double click goes to that chart. The search computes in a
// chart document of its own: no chart window changes while it runs.
#include <functional>
#include <memory>
#include <vector>

#include <wx/panel.h>

#include "ProgressPace.h"
#include "StatisticCriteria.h"
#include "StatisticSearch.h"

class CChartDocument;
class CStatistikGrid;
class CStatistikHitList;
class wxButton;
class ProgressSink;
class wxListEvent;
class wxStaticText;
class wxStaticTextBase;

class CStatistik : public wxPanel {
public:
    // Mode commands of the "Konstellationen" menu.
    enum { ID_MODE_HOUSE = 7257, ID_MODE_SIGN = 7258, ID_MODE_ASPECT = 7259 };

    explicit CStatistik(wxWindow* parent);
    ~CStatistik() override;

    // The chart whose criteria a new selection starts from; null without a chart window.
    std::function<const CChartDocument*()> m_activeChart;
    // Called as "Berechnen" starts a search, before it runs.
    std::function<void()> m_searchStarting;
    // Shows the person of that ID as a Radix in the chart window the search started from.
    std::function<void(long)> m_showHit;
    // Goes to the chart window that shows the person of that ID, or opens one.
    std::function<void(long)> m_openHit;
    // "Alles anzeigen" in the chart the search works for.
    std::function<void()> m_showAll;
    // Marks an aspect (first body, second body, aspect) in that chart.
    std::function<void(int, int, int)> m_markAspect;
    // Marks the body of the grid's chosen row (mode, row) in the active chart and
    // repaints it.
    std::function<void(int mode, int row)> m_markChart;
    // The clock by which a search tells its progress (a test's own clock makes the
    // tellings independent of the machine's speed).
    std::function<ProgressPace::Clock::time_point()> m_clock = ProgressPace::Clock::now;
    // The status bar's progress bar; none: the search shows no progress.
    void SetProgressSink(ProgressSink* sink) { m_pProgress = sink; }

    // Unless keep: the hits deleted and the criteria loaded from the active chart; during
    // a search, the search is stopped and its hits are dropped.
    void AttachDocument(bool keep);
    void SetMode(int mode);
    int GetMode() const { return m_criteria.GetMode(); }
    StatisticCriteria& Criteria() { return m_criteria; }
    const std::vector<StatisticHit>& Hits() const;
    bool IsSearching() const { return m_bSearching; }
    void RequestStop() { m_bStopRequested = true; }
    // Stops the search and, once it has ended and its hits are listed, runs then (the
    // program's close, asked for while it ran); the last one asked for wins.
    void StopThen(std::function<void()> then);
    bool IsStopRequested() const { return m_bStopRequested; }

    // "Berechnen", "Neue Auswahl", "Treffer löschen".
    void OnCalculate();
    void OnNewSelection();
    void OnClearHits();

    CStatistikGrid* Grid() { return m_pGrid; }
    CStatistikHitList* HitList() { return m_pHits; }
    wxButton* StopButton() { return m_pStop; }
    // The count under the caption: the persons read or tested and the hits while a
    // search runs, the hits after it.
    wxString CountText() const;

private:
    class GaugeProgress;
    void CreateControls();
    void LoadCriteriaFromChart();
    void ShowHits(const StatisticResult& result);
    void ShowCaption();
    void ShowSelection();
    void OnConstellations(wxCommandEvent&);
    void OnModeMenu(wxCommandEvent& event);
    void OnHitActivated(wxListEvent& event);
    void OnHitClicked(wxMouseEvent& event);
    void EnableDuringSearch(bool searching);
    void ShowCount(const wxString& text);
    void BreakText(wxStaticTextBase* label, const wxString& text);
    void BreakTexts();

    StatisticCriteria m_criteria;
    std::unique_ptr<StatisticSearch> m_pSearch;
    bool m_bSearching = false;
    bool m_bStopRequested = false;
    bool m_bReattach = false;  // the chart's person changed during the search
    std::function<void()> m_afterSearch;
    ProgressSink* m_pProgress = nullptr;
    wxButton* m_pConstellations = nullptr;
    wxButton* m_pCalculate = nullptr;
    wxButton* m_pNewSelection = nullptr;
    wxButton* m_pClearHits = nullptr;
    wxButton* m_pStop = nullptr;
    wxStaticText* m_pCaption = nullptr;
    wxStaticTextBase* m_pCount = nullptr;
    // The caption and the count as told, before they are broken into lines, and the
    // bar's width they were broken for.
    wxString m_strCaption, m_strCount;
    int m_nWrappedAt = -1;
    CStatistikGrid* m_pGrid = nullptr;
    CStatistikHitList* m_pHits = nullptr;
};
