#pragma once
// The full-screen presentation: a window without border over the whole display of its
// parent, showing the chart as the chart view draws it, and on demand the aspect grid in
// the lower left corner and the chart's data as text. A right click opens its menu
// ("Aspektarium", "Horoskopdaten", "Ende"); "Ende" or Escape closes it.
#include <wx/dialog.h>

#include "CAspectarium.h"
#include "FoolScreenGrid.h"
#include "FoolScreenMenu.h"

class CChartDocument;
class CVViewCore;

class CListPrognoseView;

class CFoolScreen : public wxDialog {
public:
    // The view must already draw onto the screen's rectangle (FoolScreenSession).
    CFoolScreen(wxWindow* parent, CChartDocument& doc, CVViewCore& view, const wxString& title,
                const wxRect& screen);

    const FoolScreenMenu& Menu() const { return m_menu; }
    // The grid as the next paint draws it.
    FoolScreenGrid Grid() const;
    // The menu the right click opens, with its check marks.
    wxMenu* CreatePopupMenu() const;

    // The display the window stands on: its whole area.
    static wxRect DisplayRect(const wxWindow* window);

private:
    void OnPaint(wxPaintEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);
    void DrawChartData(wxDC& dc) const;
    void End();
    int ChartAreaBottom() const;

    CChartDocument& m_doc;
    CVViewCore& m_view;
    wxString m_strTitle;
    wxRect m_rcScreen;
    wxWindow* m_pCanvas = nullptr;
    // The chart window's forecast list, which the presentation shows in the picture's place.
    CListPrognoseView* m_pList = nullptr;
    CAspectarium m_aspectarium;
    FoolScreenMenu m_menu;
    int m_nSizeRestores = 0;
    static constexpr int kMaxSizeRestores = 5;
};

// Runs the presentation of the document's chart modally over the parent's display and
// gives the chart view and the document back their state when it ends. The caller
// recomputes and redraws the chart afterwards, as after any change of the chart window.
int RunFullScreen(wxWindow* parent, CChartDocument& doc, CVViewCore& view, const wxString& title);
