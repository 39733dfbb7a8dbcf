#pragma once
// The chart view: recomputes its document's chart for the current kind, has the chart
// picture built into the vector view of the window's left pane, keeps the highlight of
// the selection, and does the bookkeeping of activation and closing (the active chart,
// the open-charts count, the settings written when a chart window closes).
#include <memory>

#include <wx/docview.h>

#include "ChartViewState.h"
#include "KzTypes.h"

class CChartCanvas;
class CChildFrame;
class CVElement;
struct ChartClickFollowUp;
class CKairoscopeDoc;
class CObjects;

class CKairoscopeView : public wxView {
public:
    CKairoscopeView();
    ~CKairoscopeView() override;

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC*) override {}
    bool OnClose(bool deleteWindow) override;
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;

    // The first showing of a freshly opened chart: the Radix computed, the window's panes
    // made and the picture built.
    void InitialUpdate();
    // The document's chart computed again for its kind; with build the picture too.
    BOOL RecalcChart(BOOL build);
    // The whole picture for the kind, then fitted into the window.
    void RebuildObjects();
    // The moving parts (bodies, ticks, axes, aspect lines) made again.
    void BuildChartElements();
    void RemoveAllElements();
    // The document's moment changed elsewhere: the chart computed and drawn for it.
    void FollowNewMoment();
    void ClearSelection();
    void Invalidate();

    CKairoscopeDoc* ChartDoc() const;
    CChartCanvas* Canvas() const { return m_pCanvas; }
    ChartViewState& State() { return m_state; }
    CChildFrame* Frame() const { return m_pFrame; }

private:
    // Before each paint: the layout's switches, the background, the highlight.
    void PrepareDrawing();
    void CloseBookkeeping();
    // The picture's mouse: a click selects, a double click on empty space clears, a
    // dragged body label becomes the designer's body.
    void OnChartClick(CVElement* hit);
    void OnChartDoubleClick(bool hitNothing);
    void OnLabelMoved(CVElement* element);
    void FollowUp(const ChartClickFollowUp& next, CVElement* hit);
    void TellDesigner(const ChartClickFollowUp& next);

    ChartViewState m_state;
    std::unique_ptr<CObjects> m_pObjects;
    CChartCanvas* m_pCanvas = nullptr;
    CChildFrame* m_pFrame = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CKairoscopeView);
};
