#pragma once
// The third page, "Aspektarium": the chart's aspects as the grid or as a list (tabs
// "Chart" and "Liste"), and the text of the chosen aspect below. A click on a grid cell
// or a list row selects the aspect in the document and in the chart view; over a cell a
// tip names the aspect and its bodies.
#include "CDataPageBase.h"
#include "DataPageIds.h"

class CAspectariumWnd;
class CUserAspektList;
class wxNotebook;
class wxScrolledWindow;
class wxTextCtrl;
class wxMouseEvent;
class wxCommandEvent;
class wxBookCtrlEvent;

class CDataPage2 : public CDataPageBase {
public:
    static constexpr int kDialogId = 137;

    CDataPage2(wxWindow* parent, CChartDocument* doc, DataPaneHost* host);

    int DialogId() const override { return kDialogId; }
    int PageId() const override { return kDataPageIdAspectarium; }

    CAspectariumWnd* GetGrid() const { return m_pGrid; }
    CUserAspektList* GetList() const { return m_pList; }
    wxTextCtrl* GetTextView() const { return m_pText; }
    // Selects an aspect-list entry as a click does (-1: none).
    void SelectEntry(int entry);

protected:
    void DoUpdate(int hint) override;
    void OnSetActive() override;
    void ShowChosenText() override;

private:
    void SizeGrid();
    void ShowAspectText(int entry);
    int RowOfEntry(int entry) const;
    void OnGridClick(wxMouseEvent& event);
    void OnGridMotion(wxMouseEvent& event);
    void OnListSelect(wxCommandEvent& event);
    void OnTabChanged(wxBookCtrlEvent& event);

    wxNotebook* m_pTabs;
    wxScrolledWindow* m_pGridScroll;
    CAspectariumWnd* m_pGrid;
    CUserAspektList* m_pList;
    wxTextCtrl* m_pText;
    int m_nTipEntry = -1;
};
