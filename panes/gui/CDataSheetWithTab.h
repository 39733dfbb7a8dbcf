#pragma once
// The tabbed sheet of the data pane: the factor tree, the chart data, the aspectarium
// and the weightings, in this order, each tab with its picture. The tab row wraps onto a
// second line when the pane is narrow, so that every tab stays in sight (the toolkit's
// own tab row would scroll them out of it). Only the active page is refreshed when the
// chart changes; a page turned to reads the document itself. A page is built when it is
// first asked for (the first one at once), so that a chart window opens without laying
// out pages nobody looked at. F1 asks for the help of the active page.
#include <array>

#include <wx/panel.h>

class CChartDocument;
class CDataPageBase;
class DataPaneHost;
class wxCommandEvent;
class wxKeyEvent;
class wxSimplebook;
class wxToggleButton;

class CDataSheetWithTab : public wxPanel {
public:
    static constexpr int kPageCount = 4;
    static constexpr int kHelpDialogBase = 0x20000;

    CDataSheetWithTab(wxWindow* parent, CChartDocument* doc, DataPaneHost* host);

    void UpdateActivePage(int hint);
    void RedrawActivePage();
    int GetActivePage() const { return m_nActive; }
    // Turns to the page as a click on its tab does; nothing for an index outside 0..3.
    void SetSelection(int index);
    // The page, built now if it was not yet; nullptr for an index outside 0..3.
    CDataPageBase* GetPage(int index);
    // The page if it was built already, else nullptr.
    CDataPageBase* BuiltPage(int index) const;
    // The chart window's view goes before its panes do: the built pages drop their
    // windows, and no page is built any more for a chart that is closing.
    void EmptyPages();
    size_t GetPageCount() const { return kPageCount; }
    // The least width at which the pane is of use: every tab whole (the row wraps, a tab
    // is not cut), the tree's body names and the heading's lines whole.
    int MinUsableWidth() const;
    // The tab the user clicks to turn to a page.
    wxToggleButton* GetTab(int index) const;

private:
    void OnTab(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    CDataPageBase* BuildPage(int index);

    wxSimplebook* m_pBook;
    std::array<CDataPageBase*, kPageCount> m_pages{};
    std::array<wxToggleButton*, kPageCount> m_tabs{};
    CChartDocument* m_pDoc;
    DataPaneHost* m_pHost;
    int m_nActive = 0;
    bool m_bEmptied = false;
};
