/*
 * Shows one of three button sets on a toolbar and keeps its pane and overflow arrow matched to
 * them. Each switch notes the set in an integer the caller owns, fills the bar and calls Refit,
 * which queues the overflow check and requests a pane layout if the best size changed. A click on
 * a button's arrow pops up a menu built for that button.
 */
#include "CPlanetBar.h"

#include <wx/aui/framemanager.h>
#include <wx/menu.h>

#include "CMainFrame.h"
#include "CommandIds.h"
#include "PaneLayoutBatch.h"
#include "PlanetBarPopups.h"
#include "ToolbarButtons.h"

CPlanetBar::CPlanetBar(wxWindow* parent, int& setShown)
    : KzToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                   wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_TEXT | wxAUI_TB_HORZ_LAYOUT |
                       wxAUI_TB_OVERFLOW),
      m_nSet(setShown)
{
    Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, &CPlanetBar::OnDropDown, this);
    // The check is queued so that it runs after the toolbar's own size handling, which Skip lets
    // through.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        CallAfter([this] { ShowOverflowWhenNeeded(); });
    });
    SetStandardButtons();
}

void CPlanetBar::SetStandardButtons()
{
    // The caller's value counts from construction on: -1 gets the aspects filled in, 0 returns
    // here with nothing filled.
    if (m_nSet == 0)
        return;
    m_nSet = 0;
    FillToolbar(*this, PlanetAspectButtons());
    Refit();
}

void CPlanetBar::ShowBodyButtons(unsigned chartKind, bool outer)
{
    // No early return for a set already shown, since these buttons also depend on chart kind and
    // ring.
    m_nSet = 1;
    SetButtonsForChartKind(outer, chartKind);
}

void CPlanetBar::SetButtonsForChartKind(bool outer, unsigned chartKind)
{
    FillToolbar(*this, PlanetBodyButtons(outer, chartKind));
    Refit();
}

void CPlanetBar::SetTransitButtons()
{
    if (m_nSet == 2)
        return;
    m_nSet = 2;
    FillToolbar(*this, PlanetHouseButtons());
    Refit();
}

void CPlanetBar::ShowOverflowWhenNeeded()
{
    bool hidden = false;
    for (int i = 0; i < static_cast<int>(GetToolCount()) && !hidden; ++i)
        hidden = !GetToolFitsByIndex(i);
    if (GetOverflowVisible() == hidden)
        return;
    SetOverflowVisible(hidden);
    Realize();
    Refresh();
}

void CPlanetBar::Refit()
{
    CallAfter([this] { ShowOverflowWhenNeeded(); });
    wxAuiManager* aui = wxAuiManager::GetManager(this);
    if (!aui)
        return;
    wxAuiPaneInfo& pane = aui->GetPane(this);
    if (!pane.IsOk() || pane.best_size == GetBestSize())
        return;
    pane.BestSize(GetBestSize());
    PaneLayoutBatch::Request(*aui);
}

// A click on an arrow opens its menu below the button, owned by the main window, whose
// commands reach the active chart.
void CPlanetBar::OnDropDown(wxAuiToolBarEvent& event)
{
    if (!event.IsDropDownClicked()) {
        event.Skip();
        return;
    }
    // PopupMenu returns only once the menu has closed, so a local menu lives long enough.
    wxMenu menu;
    for (const PlanetBarPopupItem& item : PlanetBarPopup(FromWxId(event.GetId())))
        menu.Append(ToWxId(item.command), wxString::FromUTF8(item.label));
    wxWindow* owner = g_pMainFrame ? static_cast<wxWindow*>(g_pMainFrame) : GetParent();
    const wxRect tool = GetToolRect(event.GetId());
    const wxPoint below = ClientToScreen(tool.GetBottomLeft() + wxPoint(0, 1));
    owner->PopupMenu(&menu, owner->ScreenToClient(below));
}
