#pragma once
// The tabbed sheet of the data pane: the factor tree, the chart data, the aspectarium
// and the weightings, in this order, each tab with its picture. Only the active page is
// refreshed when the chart changes; a page turned to reads the document itself. F1 asks
// for the help of the active page.
#include <array>

#include <wx/notebook.h>

class CChartDocument;
class CDataPageBase;
class DataPaneHost;

class CDataSheetWithTab : public wxNotebook {
public:
    static constexpr int kPageCount = 4;
    static constexpr int kHelpDialogBase = 0x20000;

    CDataSheetWithTab(wxWindow* parent, CChartDocument* doc, DataPaneHost* host);

    void UpdateActivePage(int hint);
    void RedrawActivePage();
    int GetActivePage() const;
    CDataPageBase* GetPage(int index) const;

private:
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnCharHook(wxKeyEvent& event);

    std::array<CDataPageBase*, kPageCount> m_pages{};
    DataPaneHost* m_pHost;
};
