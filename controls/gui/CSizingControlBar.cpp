/*
 * Describes a panel to a wxAuiManager and passes on its size changes. PaneInfo turns the caption
 * and default size kept by the constructor into a pane description. Once the pane is added,
 * GetManager finds the manager through the window, and IsFloating and ToggleDocking read the state
 * from the pane, so the bar keeps no docking flag of its own.
 */
#include "CSizingControlBar.h"

CSizingControlBar::CSizingControlBar(wxWindow* parent, wxWindowID id, const wxString& title,
                                     wxSize defaultSize)
    : wxPanel(parent, id, wxDefaultPosition, defaultSize, wxTAB_TRAVERSAL, title),
      m_strCaption(title), m_sizeDefault(defaultSize)
{
    // The default size is where the bar starts, not its least: the pane description
    // gives that, and a sizer the bar sits in takes its best size.
    SetMinSize(wxDefaultSize);
    Bind(wxEVT_SIZE, &CSizingControlBar::OnSize, this);
}

wxAuiPaneInfo CSizingControlBar::PaneInfo(const wxString& name) const
{
    return wxAuiPaneInfo()
        .Name(name)
        .Caption(m_strCaption)
        .CaptionVisible(true)
        .CloseButton(true)
        .DestroyOnClose(false)
        .Dockable(true)
        .Floatable(true)
        .Movable(true)
        .Resizable(true)
        .BestSize(m_sizeDefault)
        .FloatingSize(m_sizeDefault + wxSize(0, 24))
        .MinSize(wxSize(kMinSize, kMinSize));
}

wxAuiManager* CSizingControlBar::GetManager() const
{
    return wxAuiManager::GetManager(const_cast<CSizingControlBar*>(this));
}

bool CSizingControlBar::IsFloating() const
{
    wxAuiManager* manager = GetManager();
    // Without a manager the bar counts as not floating.
    return manager && manager->GetPane(const_cast<CSizingControlBar*>(this)).IsFloating();
}

void CSizingControlBar::ToggleDocking()
{
    wxAuiManager* manager = GetManager();
    if (!manager)
        return;
    wxAuiPaneInfo& pane = manager->GetPane(this);
    if (!pane.IsOk())
        return;
    if (pane.IsFloating())
        pane.Dock();
    else
        pane.Float();
    // Dock and Float only alter the pane's description; Update makes the manager carry it out.
    manager->Update();
}

void CSizingControlBar::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (m_onLayoutChanged)
        m_onLayoutChanged();
}
