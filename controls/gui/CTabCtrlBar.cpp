/*
 * Keeps a notebook and a list of views in step, one list slot per tab at the same index. A tab
 * click arrives through OnPageChanged and a call from code through SetActiveTab; both end in
 * Activate, which records the view, gives it the focus and tells the handler. AddView does this
 * itself for the first view, without moving the focus.
 */
#include "CTabCtrlBar.h"

#include <algorithm>

#include <wx/sizer.h>

#include "KzArt.h"

namespace {

constexpr int kBorder = 3;
constexpr int kTabImageSize = 16;

}  // namespace

CTabCtrlBar::CTabCtrlBar(wxWindow* parent, wxWindowID id, const wxString& title, wxSize defaultSize)
    : CControlBarEx(parent, id, title, defaultSize)
{
    m_tabCtrl = new wxNotebook(this, 1002, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_tabCtrl, 1, wxEXPAND | wxALL, kBorder);
    SetSizer(sizer);
    m_tabCtrl->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CTabCtrlBar::OnPageChanged, this);
}

bool CTabCtrlBar::AddView(const wxString& label, const std::function<wxWindow*(wxWindow*)>& make)
{
    wxWindow* view = make ? make(m_tabCtrl) : nullptr;
    if (!view)
        return false;
    m_views.push_back(view);
    const int index = GetViewCount() - 1;
    const bool first = index == 0;
    // The tab takes the image of its own index if LoadTabImages already supplied one, else -1 for
    // none.
    m_tabCtrl->AddPage(view, label, first, m_tabCtrl->GetImageCount() > index ? index : -1);
    if (first) {
        m_pActiveView = view;
        m_nActiveTab = 0;
        if (m_onViewChanged)
            m_onViewChanged(view, nullptr);
    }
    return true;
}

void CTabCtrlBar::LoadTabImages(const std::vector<int>& imageIds)
{
    wxVector<wxBitmapBundle> images;
    for (const int id : imageIds)
        images.push_back(KzArt::ForCommand(id));
    m_tabCtrl->SetImages(images);
    // Tabs added before the images get theirs here; later ones get them in AddView.
    for (size_t i = 0; i < m_tabCtrl->GetPageCount() && i < imageIds.size(); ++i)
        m_tabCtrl->SetPageImage(i, static_cast<int>(i));
}

int CTabCtrlBar::TabRowWidth() const
{
    // A GTK tab adds its padding, border and focus frame to the label, and a gap
    // between image and label.
    const int padding = FromDIP(48);
    const int image = FromDIP(kTabImageSize + 6);
    int row = 0;
    for (size_t i = 0; i < m_tabCtrl->GetPageCount(); ++i) {
        // At 100% scaling a label 60 wide with an image takes 60 + 48 + 22 = 130.
        row += m_tabCtrl->GetTextExtent(m_tabCtrl->GetPageText(i)).x + padding;
        if (m_tabCtrl->GetPageImage(i) >= 0)
            row += image;
    }
    return row + 2 * kBorder;
}

wxSize CTabCtrlBar::DoGetBestSize() const
{
    wxSize best = CControlBarEx::DoGetBestSize();
    best.x = std::max(best.x, TabRowWidth());
    return best;
}

wxWindow* CTabCtrlBar::GetView(int index) const
{
    return index >= 0 && index < GetViewCount() ? m_views[index] : nullptr;
}

void CTabCtrlBar::SetActiveTab(int index)
{
    if (index < 0 || index >= GetViewCount() || index == m_nActiveTab)
        return;
    // ChangeSelection sends no page event, so Activate has to be called here.
    m_tabCtrl->ChangeSelection(index);
    Activate(index);
}

void CTabCtrlBar::RemoveView(int index)
{
    if (index < 0 || index >= GetViewCount())
        return;
    // The slot stays, emptied, because erasing it would shift later views away from their tabs.
    m_views[index] = nullptr;
}

void CTabCtrlBar::OnPageChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    // A tab control inside a view reports its own changes through here as well.
    if (event.GetEventObject() != m_tabCtrl)
        return;
    const int index = event.GetSelection();
    if (index != wxNOT_FOUND && index != m_nActiveTab)
        Activate(index);
}

void CTabCtrlBar::Activate(int index)
{
    wxWindow* old = m_pActiveView;
    m_pActiveView = m_views[index];
    // Set before the handler runs, so GetActiveTab already answers with the new tab there.
    m_nActiveTab = index;
    if (m_pActiveView)
        m_pActiveView->SetFocus();
    if (m_onViewChanged)
        m_onViewChanged(m_pActiveView, old);
}
