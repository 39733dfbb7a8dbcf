#pragma once
// The first page, "Baum": the chart's factors as a tree (a node per shown body, under
// it sign, house and aspects) and below it the interpretation text of the chosen row.
// Choosing a row highlights the factor in the chart; a body highlighted in the chart
// selects its node at the next refresh. Turned to, the page brings its tree up to the
// chart, which may have changed while another page was shown.
#include <wx/treectrl.h>

#include "CDataPageBase.h"
#include "DataPageIds.h"
#include "ChartFactorCode.h"
#include "FactorTreeModel.h"

class wxStaticText;
class wxTextCtrl;

class CDataPageTree : public CDataPageBase {
public:
    static constexpr int kDialogId = 1075;

    CDataPageTree(wxWindow* parent, CChartDocument* doc, DataPaneHost* host);

    int DialogId() const override { return kDialogId; }
    int PageId() const override { return kDataPageIdTree; }
    void ShowFactorText(ChartFactorCode code);

    wxTreeCtrl* GetTree() const { return m_pTree; }
    wxTextCtrl* GetTextView() const { return m_pText; }
    // The node of a body, or an invalid item.
    wxTreeItemId FindNode(int body) const;
    ChartFactorCode GetItemCode(const wxTreeItemId& item) const;

protected:
    void DoUpdate(int hint) override;
    void OnSetActive() override;
    void ShowChosenText() override { ShowFactorText(m_nSelectedCode); }

private:
    void BuildTree();
    void RefreshTree();
    wxTreeItemId InsertNode(const FactorTreeNode& node);
    void InsertAspectRow(const wxTreeItemId& node, const FactorTreeRow& row);
    void ReplacePlacementRows(const wxTreeItemId& node, const FactorTreeModel& model);
    void SetRowText(const wxTreeItemId& item, const wxString& text);
    void RefreshAspectRows(const wxTreeItemId& node, const FactorTreeModel& model);
    void Reselect();
    // The row of that code under the node, or an invalid item.
    wxTreeItemId FindRow(const wxTreeItemId& node, ChartFactorCode code) const;
    // The row of that factor selected, its node opened; nothing for kNoFactor or a
    // factor the tree has no row of.
    void SelectCode(ChartFactorCode code);
    void ShowTitle();
    void OnSelChanging(wxTreeEvent& event);
    void OnSelChanged(wxTreeEvent& event);

    wxStaticText* m_pTitle;
    wxTreeCtrl* m_pTree;
    wxTextCtrl* m_pText;
    wxTreeItemId m_root;
    ChartFactorCode m_nSelectedCode = kNoFactor;
    bool m_bReady = false;
    UINT m_nBuiltKind = 0;  // the chart kind the rows were made for
};
