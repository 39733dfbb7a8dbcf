#pragma once
// A plain frame for the pane tests standing in for the chart window: a chart view with
// the document's wheel on the left, the data pane on the right. It marks the highlighted
// body or aspect line in the wheel when the pane asks for a repaint, and a click on a
// body glyph of the wheel highlights that body and refreshes the pane, as the chart
// window does.
#include <wx/frame.h>

#include "CObjects.h"
#include "CVView.h"
#include "CDataView.h"
#include "ChartViewState.h"
#include "DataPaneHost.h"

class CChartDocument;

class PaneTestFrame : public wxFrame, public DataPaneHost {
public:
    PaneTestFrame(CChartDocument& doc, wxSize clientSize);
    ~PaneTestFrame() override;

    ChartViewState& ViewState() override { return m_state; }
    void InvalidateChartView() override;
    void ShowHelp(int contextId) override { m_nLastHelp = contextId; }

    // The wheel anew after the chart changed, and the pane's refresh.
    void ChartChanged(int hint);
    // The body glyph element of the wheel's chart the tree's nodes stand for.
    CVElement* BodyGlyph(int body) const;

    CVView* m_pView;
    CDataView* m_pPane;
    int m_nLastHelp = 0;

private:
    void OnViewClick(wxMouseEvent& event);
    int BodyGlyphKind() const;

    CChartDocument& m_doc;
    ChartViewState m_state;
    CObjects m_objects;
};
