#pragma once
// What the data pane needs of the chart window it stands in: the chart view's state (its
// highlighted aspect line), a repaint of the chart view after a selection in a page, and
// whether the chart view shows its text window in place of the picture. The chart window
// implements it; the tests' frame too.
#include <array>
#include <functional>
#include <string>

struct ChartViewState;
class wxDC;
class wxRect;

class DataPaneHost {
public:
    virtual ~DataPaneHost() = default;
    virtual ChartViewState& ViewState() = 0;
    // The pane changed the highlight members; the chart view marks them.
    virtual void InvalidateChartView() = 0;
    virtual bool ChartViewShowsText() const { return false; }
    // The text/graphic switch: the chart view's text window is made and laid over the
    // picture (on), or taken away and the picture fitted again (off).
    virtual void ShowChartTextWindow(bool on) {}
    // Before the pane turns the chart view's text window away from its text (another
    // factor or page, the picture again): false when the user keeps a changed text, or
    // while a question about it is open; again, when given, runs once that question's
    // answer has left the text (the user's choice carried out after all).
    virtual bool MayLeaveChartText(std::function<void()> again = {}) { return true; }
    // The interpretation text of that key in the chart view's text window, in the form
    // the user chose (HTML page or rich text); a missing text of a named factor shows its
    // name and the note that there is none.
    virtual void ShowTextInChartView(int textKind, const std::array<int, 3>& key, const std::string& factorName) {}
    // The chart picture fitted into a box of a page, while the text window covers the
    // chart view.
    virtual void DrawChartPicture(wxDC& dc, const wxRect& box) {}
    // A help request: the help context id of the active page.
    virtual void ShowHelp(int contextId);
    // A right click on a page: the pane's popup menu at that screen point, its commands
    // going to the chart window as from the main menu.
    virtual void ShowPaneMenu(int screenX, int screenY) {}
    // The text of the main window's status bar (its second field); empty clears it.
    virtual void ShowStatusText(const std::string& text) {}
};
