#pragma once
// The data pane: the right-hand side of a chart window, holding the tabbed sheet of the
// factor tree, the chart data, the aspectarium and the weightings.
//
// What the chart window calls:
//   OnChartChanged(hint)  after every change of the chart: hint 1 when its content
//                         changed in kind or structure (new kind, partner, bodies or
//                         aspects switched, a new calculation), 0 when the same chart moved
//                         in time or its selection changed (a body chosen in the wheel:
//                         set the layout's m_nSelectedBody, then call with 0). Only the
//                         active page is refreshed; the others read the chart when turned to.
//   GetActivePage / SetActivePage  the active page 0..3.
//   OnTextGraphicMode     the text/graphic switch, to the active page.
// What the pane calls back (DataPaneHost): the chart view's state and its repaint after a
// factor was chosen in a page; the layout's m_nSelectedBody, the document's selected
// aspect (m_nSelectedBodyA/B, m_nSelectedAspectKind) and the view's m_nSelectedAspect
// then name the choice.
#include <wx/panel.h>

class CChartDocument;
class CDataSheetWithTab;
class DataPaneHost;

class CDataView : public wxPanel {
public:
    CDataView(wxWindow* parent, CChartDocument* doc, DataPaneHost* host);

    void OnChartChanged(int hint);
    int GetActivePage() const;
    // FALSE, and nothing done, for an index outside 0..3.
    bool SetActivePage(int index);
    void OnTextGraphicMode();

    CDataSheetWithTab* GetSheet() const { return m_pSheet; }

private:
    CDataSheetWithTab* m_pSheet;
};
