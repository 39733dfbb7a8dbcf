#include "CChartTabs.h"

#include <set>
#include <vector>

#include <wx/aui/auibook.h>

#include "KzTabArt.h"

CChartTabs::CChartTabs(wxAuiMDIParentFrame* parent)
{
    // Without close buttons on the tabs: a window closes by "Fenster > Schließen" and its
    // document's own rules, as before.
    CreateClient(parent);
    SetArtProvider(new KzTabArt);
    SetWindowStyleFlag(GetWindowStyleFlag() &
                       ~(wxAUI_NB_CLOSE_BUTTON | wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxAUI_NB_CLOSE_ON_ALL_TABS));
}

bool CChartTabs::CanSideBySide()
{
    std::set<wxAuiTabCtrl*> columns;
    for (size_t i = 0; i < GetPageCount(); ++i) {
        wxAuiTabCtrl* column = nullptr;
        int index = 0;
        if (FindTab(GetPage(i), &column, &index) && !columns.insert(column).second)
            return true;
    }
    return false;
}

void CChartTabs::SideBySide()
{
    std::vector<wxWindow*> pages;
    for (size_t i = 0; i < GetPageCount(); ++i)
        pages.push_back(GetPage(i));
    if (pages.size() < 2)
        return;
    m_nColumns = static_cast<int>(pages.size());
    // A column split off stands right of the one it came from: splitting from the last
    // window backwards keeps the tab order from left to right.
    for (size_t i = pages.size() - 1; i > 0; --i)
        Split(static_cast<size_t>(GetPageIndex(pages[i])), wxRIGHT);
    SetSelection(static_cast<size_t>(GetPageIndex(pages.front())));
}

bool CChartTabs::SetPageText(size_t page, const wxString& text)
{
    if (page >= m_tabs.GetPageCount())
        return false;
    wxAuiNotebookPage& info = m_tabs.GetPage(page);
    if (info.caption == text)
        return true;
    info.caption = text;
    wxAuiTabCtrl* column = nullptr;
    int index = 0;
    if (FindTab(info.window, &column, &index)) {
        column->GetPage(static_cast<size_t>(index)).caption = text;
        column->Refresh();
    }
    return true;
}

wxSize CChartTabs::CalculateNewSplitSize()
{
    const wxSize area = GetClientSize();
    return wxSize(area.x / m_nColumns, area.y);
}
