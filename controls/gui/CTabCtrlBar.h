#pragma once
// A docking bar (CControlBarEx) filled with tabs at the bottom, each standing for one
// view window; choosing a tab shows its view and hides the others. The main frame makes
// two: the chart designer (four tabs) and the statistics.
//
//     auto* bar = new CTabCtrlBar(frame, 172, "ChartDesigner");
//     bar->AddView("Planeten", [](wxWindow* p) { return new CPlanetPage(p); });
//     bar->LoadTabImages({136, 137, 138, 139});
//     bar->SetActiveView<CPlanetPage>();
//
// Labels are strings of any length. A view learns that it became (or stopped being)
// the shown one through the handler of SetViewChangedHandler. The bar is a panel (tab
// row and view area), so it is the content of an AUI pane whether the bar's own
// PaneInfo or the owner's describes the pane; a class may derive from it to hold its
// views' shared state.
#include <functional>
#include <vector>

#include <wx/bmpbndl.h>
#include <wx/notebook.h>

#include "CControlBarEx.h"

class CTabCtrlBar : public CControlBarEx {
public:
    CTabCtrlBar(wxWindow* parent, wxWindowID id, const wxString& title,
                wxSize defaultSize = wxSize(300, 600));

    // Creates the view as a child of the bar (make gets the parent to create it in),
    // adds its tab at the end. The first view becomes the shown one. False when make
    // gives no window.
    bool AddView(const wxString& label, const std::function<wxWindow*(wxWindow*)>& make);
    // Tab images by the program's bitmap ids (KzArt), one per tab in order, 16 × 16.
    void LoadTabImages(const std::vector<int>& imageIds);

    wxWindow* GetActiveView() const { return m_pActiveView; }
    // The view of a tab; nullptr past the last one.
    wxWindow* GetView(int index) const;
    int GetActiveTab() const { return m_nActiveTab; }
    int GetViewCount() const { return static_cast<int>(m_views.size()); }
    // Shows a tab's view; an index out of range or the tab already shown changes nothing.
    void SetActiveTab(int index);
    // Shows the first view of the class (or one derived from it); none: nothing changes.
    template <typename View>
    void SetActiveView()
    {
        for (int i = 0; i < GetViewCount(); ++i)
            if (dynamic_cast<View*>(m_views[i])) {
                SetActiveTab(i);
                return;
            }
    }
    template <typename View>
    View* GetViewOfClass() const
    {
        for (wxWindow* view : m_views)
            if (auto* v = dynamic_cast<View*>(view))
                return v;
        return nullptr;
    }
    // Forgets a tab's view in the lookups; the window and its tab stay.
    void RemoveView(int index);

    void SetViewChangedHandler(std::function<void(wxWindow* shown, wxWindow* hidden)> handler)
    {
        m_onViewChanged = std::move(handler);
    }
    wxNotebook* GetTabCtrl() const { return m_tabCtrl; }
    // The width the tab row needs to show every tab whole, labels and images.
    int TabRowWidth() const;

protected:
    // At least as wide as the tab row: GTK scrolls tabs that do not fit out of sight.
    wxSize DoGetBestSize() const override;

private:
    void OnPageChanged(wxBookCtrlEvent& event);
    void Activate(int index);

    wxNotebook* m_tabCtrl = nullptr;
    std::vector<wxWindow*> m_views;
    wxWindow* m_pActiveView = nullptr;
    int m_nActiveTab = 0;
    std::function<void(wxWindow*, wxWindow*)> m_onViewChanged;
};
