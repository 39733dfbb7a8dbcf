#pragma once
// A bar that docks at any side of a frame or floats, and whose docked size the user
// changes by dragging its inner edge. The frame's wxAuiManager does the docking,
// floating and sizing: the bar is one of its panes and says how (PaneInfo). The shell
// keeps the panes' layout as the manager's perspective string.
//
//     auto* bar = new CTabCtrlBar(frame, 172, "ChartDesigner");
//     manager.AddPane(bar, bar->PaneInfo("designer").Right());
//     manager.Update();
#include <functional>

#include <wx/aui/framemanager.h>
#include <wx/panel.h>

class CSizingControlBar : public wxPanel {
public:
    CSizingControlBar(wxWindow* parent, wxWindowID id, const wxString& title,
                      wxSize defaultSize = wxSize(200, 200));

    // The pane's description: caption, close button (which hides the bar), dockable on
    // every side, floatable, its default size docked and floating, at least 32 × 32.
    wxAuiPaneInfo PaneInfo(const wxString& name) const;

    const wxString& GetCaption() const { return m_strCaption; }
    // Called after the bar changed its size or place (docked, floated, resized): the
    // main frame lays its chart windows out again.
    void SetLayoutChangedHandler(std::function<void()> handler) { m_onLayoutChanged = std::move(handler); }

    // Its frame's manager, once the bar is one of its panes.
    wxAuiManager* GetManager() const;
    // Docked ↔ floating.
    void ToggleDocking();
    bool IsFloating() const;

    static constexpr int kMinSize = 32;

private:
    void OnSize(wxSizeEvent& event);

    wxString m_strCaption;
    wxSize m_sizeDefault;
    std::function<void()> m_onLayoutChanged;
};
