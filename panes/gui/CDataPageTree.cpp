#include "CDataPageTree.h"

#include <set>

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wupdlock.h>

#include "CAstroCalc.h"
#include "CLayOut.h"
#include "ChartDocument.h"
#include "ChartHighlight.h"
#include "ChartViewState.h"
#include "DataPaneHost.h"
#include "FactorText.h"
#include "KeptLook.h"
#include "PaneImages.h"

namespace {

class CodeData : public wxTreeItemData {
public:
    explicit CodeData(ChartFactorCode code) : m_nCode(code) {}
    ChartFactorCode m_nCode;
};

bool IsPlacement(ChartFactorCode code)
{
    return code >= 0 && (GetFactorKind(code) == FactorKindSign || GetFactorKind(code) == FactorKindHouse);
}

}  // namespace

CDataPageTree::CDataPageTree(wxWindow* parent, CChartDocument* doc, DataPaneHost* host)
    : CDataPageBase(parent, doc, host)
{
    m_pTitle = MakeTitle();
    m_pTree = new WithKeptLook<wxTreeCtrl>(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE);
    m_pText = LayOutColumn(m_pTitle, m_pTree, 5, 3);
    m_pTree->AssignImageList(MakeFactorTreeImages());
    m_pTree->Bind(wxEVT_TREE_SEL_CHANGING, &CDataPageTree::OnSelChanging, this);
    m_pTree->Bind(wxEVT_TREE_SEL_CHANGED, &CDataPageTree::OnSelChanged, this);

    m_pDoc->m_pLayOut->m_nSelectedBody = -1;
    m_pDoc->m_nSelectedBodyA = m_pDoc->m_nSelectedBodyB = m_pDoc->m_nSelectedAspectKind = -1;
    // The heading, the rows and the text are made when the page is turned to, which the
    // pane does as soon as it has built the page.
}

void CDataPageTree::ShowTitle()
{
    SetTitleText(m_pDoc->m_pAstroCalc->BuildHeaderText(m_pDoc->ChartKind));
}

ChartFactorCode CDataPageTree::GetItemCode(const wxTreeItemId& item) const
{
    auto* data = item.IsOk() ? static_cast<CodeData*>(m_pTree->GetItemData(item)) : nullptr;
    return data ? data->m_nCode : kNoFactor;
}

wxTreeItemId CDataPageTree::FindNode(int body) const
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId node = m_pTree->GetFirstChild(m_root, cookie); node.IsOk();
         node = m_pTree->GetNextChild(m_root, cookie))
        if (GetItemCode(node) == body)
            return node;
    return {};
}

wxTreeItemId CDataPageTree::InsertNode(const FactorTreeNode& node)
{
    // After the last node of a smaller body: the nodes stay in body order.
    wxTreeItemId after;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId n = m_pTree->GetFirstChild(m_root, cookie); n.IsOk(); n = m_pTree->GetNextChild(m_root, cookie)) {
        if (GetItemCode(n) > node.body)
            break;
        after = n;
    }
    const wxString text = wxString::FromUTF8(node.row.text);
    const wxTreeItemId item = after.IsOk()
        ? m_pTree->InsertItem(m_root, after, text, node.row.image, -1, new CodeData(node.row.code))
        : m_pTree->PrependItem(m_root, text, node.row.image, -1, new CodeData(node.row.code));
    for (const FactorTreeRow& row : node.children) {
        if (GetFactorKind(row.code) == FactorKindAspect)
            InsertAspectRow(item, row);
        else
            m_pTree->AppendItem(item, wxString::FromUTF8(row.text), row.image, -1, new CodeData(row.code));
    }
    return item;
}

void CDataPageTree::InsertAspectRow(const wxTreeItemId& node, const FactorTreeRow& row)
{
    // After the last child whose other body is not greater; sign and house rows are
    // passed over.
    const bool transit = HasMovingChart(m_pDoc->ChartKind);
    auto other = [transit](ChartFactorCode code) { return GetFactorNibble(code, transit ? 0 : 2); };
    wxTreeItemId after;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = m_pTree->GetFirstChild(node, cookie); c.IsOk(); c = m_pTree->GetNextChild(node, cookie)) {
        const ChartFactorCode code = GetItemCode(c);
        if (GetFactorKind(code) != FactorKindAspect || other(code) <= other(row.code))
            after = c;
        else
            break;
    }
    const wxString text = wxString::FromUTF8(row.text);
    if (after.IsOk())
        m_pTree->InsertItem(node, after, text, row.image, -1, new CodeData(row.code));
    else
        m_pTree->PrependItem(node, text, row.image, -1, new CodeData(row.code));
}

void CDataPageTree::BuildTree()
{
    m_nBuiltKind = m_pDoc->ChartKind;
    m_pTree->DeleteAllItems();
    m_root = m_pTree->AddRoot("");
    for (const FactorTreeNode& node : FactorTreeModel(*m_pDoc).Build())
        InsertNode(node);
}

void CDataPageTree::ReplacePlacementRows(const wxTreeItemId& node, const FactorTreeModel& model)
{
    std::vector<wxTreeItemId> old;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = m_pTree->GetFirstChild(node, cookie); c.IsOk(); c = m_pTree->GetNextChild(node, cookie))
        if (IsPlacement(GetItemCode(c)))
            old.push_back(c);
    for (const wxTreeItemId& c : old)
        m_pTree->Delete(c);
    const auto rows = model.PlacementRows(GetItemCode(node));
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        m_pTree->PrependItem(node, wxString::FromUTF8(it->text), it->image, -1, new CodeData(it->code));
}

// The tree measures a row again on every new text: a refresh that leaves the text as it
// was (most rows, most of the time) measures nothing.
void CDataPageTree::SetRowText(const wxTreeItemId& item, const wxString& text)
{
    if (m_pTree->GetItemText(item) != text)
        m_pTree->SetItemText(item, text);
}

void CDataPageTree::RefreshAspectRows(const wxTreeItemId& node, const FactorTreeModel& model)
{
    std::set<ChartFactorCode> wanted;
    for (const FactorTreeRow& row : model.AspectRows(GetItemCode(node))) {
        wanted.insert(row.code);
        wxTreeItemIdValue cookie;
        wxTreeItemId found;
        for (wxTreeItemId c = m_pTree->GetFirstChild(node, cookie); c.IsOk(); c = m_pTree->GetNextChild(node, cookie))
            if (GetItemCode(c) == row.code)
                found = c;
        if (found.IsOk())
            SetRowText(found, wxString::FromUTF8(row.text));
        else
            InsertAspectRow(node, row);
    }
    std::vector<wxTreeItemId> stale;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = m_pTree->GetFirstChild(node, cookie); c.IsOk(); c = m_pTree->GetNextChild(node, cookie)) {
        const ChartFactorCode code = GetItemCode(c);
        if (GetFactorKind(code) == FactorKindAspect && !wanted.count(code))
            stale.push_back(c);
    }
    for (const wxTreeItemId& c : stale)
        m_pTree->Delete(c);
}

void CDataPageTree::RefreshTree()
{
    if (!m_root.IsOk()) {
        BuildTree();
        return;
    }
    const FactorTreeModel model(*m_pDoc);
    wxWindowUpdateLocker noRedraw(m_pTree);
    for (int body = 0; body < 16; ++body) {
        const wxTreeItemId node = FindNode(body);
        const bool shown = model.IsNodeShown(body);
        if (shown && !node.IsOk())
            InsertNode(model.MakeNode(body));
        else if (!shown && node.IsOk())
            m_pTree->Delete(node);
    }
    wxTreeItemIdValue cookie;
    for (wxTreeItemId n = m_pTree->GetFirstChild(m_root, cookie); n.IsOk(); n = m_pTree->GetNextChild(m_root, cookie)) {
        ReplacePlacementRows(n, model);
        RefreshAspectRows(n, model);
    }
}

wxTreeItemId CDataPageTree::FindRow(const wxTreeItemId& node, ChartFactorCode code) const
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = m_pTree->GetFirstChild(node, cookie); c.IsOk(); c = m_pTree->GetNextChild(node, cookie))
        if (GetItemCode(c) == code)
            return c;
    return {};
}

void CDataPageTree::Reselect()
{
    const int body = m_pDoc->m_pLayOut->m_nSelectedBody;
    if (body >= 0) {
        if (const wxTreeItemId node = FindNode(body); node.IsOk()) {
            m_pTree->CollapseAll();
            m_pTree->Expand(node);
            m_pTree->SelectItem(node);
            m_pTree->ScrollTo(node);
        }
        return;
    }
    const int entry = m_pHost->ViewState().m_nSelectedAspect;
    if (entry < 0 || entry >= m_pDoc->m_nAspectCount)
        return;
    const FactorTreeModel model(*m_pDoc);
    const wxTreeItemId node = FindNode(model.NodeBodyOfEntry(entry));
    if (!node.IsOk())
        return;
    if (const wxTreeItemId row = FindRow(node, model.EntryCode(entry)); row.IsOk()) {
        m_pTree->CollapseAll();
        m_pTree->SelectItem(row);
        m_pTree->ScrollTo(node);
    }
}

void CDataPageTree::DoUpdate(int hint)
{
    m_bReady = false;
    const ChartFactorCode chosen = m_nSelectedCode;
    // Another kind has other nodes and rows: a refresh would mix the two.
    if (hint == 1 || m_nBuiltKind != m_pDoc->ChartKind)
        BuildTree();
    else
        RefreshTree();
    Reselect();
    // Nothing chosen on the chart picture meanwhile: the row chosen before stays chosen,
    // in the rows of the chart as it now stands. (A tree made anew has its hidden root
    // selected, which names no factor.)
    if (GetItemCode(m_pTree->GetSelection()) == kNoFactor)
        SelectCode(FactorTreeModel(*m_pDoc).Follow(chosen));
    // The text shown is that of the row now selected, of the chart's kind.
    const wxTreeItemId selected = m_pTree->GetSelection();
    m_nSelectedCode = selected.IsOk() ? GetItemCode(selected) : kNoFactor;
    ShowTitle();
    m_pDoc->m_nLastShownKind = static_cast<int>(m_pDoc->ChartKind);
    ShowFactorText(m_nSelectedCode);
    m_bReady = true;
    Layout();
}

void CDataPageTree::SelectCode(ChartFactorCode code)
{
    if (code == kNoFactor)
        return;
    const wxTreeItemId node = FindNode(FactorTreeModel(*m_pDoc).NodeBodyOf(code));
    const wxTreeItemId row = node.IsOk() && code >= 16 ? FindRow(node, code) : node;
    if (!row.IsOk())
        return;
    if (row != node)
        m_pTree->Expand(node);
    m_pTree->SelectItem(row);
}

// The refresh shows the selected row's text again.
void CDataPageTree::OnSetActive() { DoUpdate(0); }

// A factor without a text shows its name with the note that there is none; nothing
// chosen shows the prologue.
void CDataPageTree::ShowFactorText(ChartFactorCode code)
{
    if (code >= 0 && code < 16)
        m_pDoc->m_nSelectedPlanet = code;
    if (code < 0)
        ShowKeyText(kPrologueKey);
    else
        ShowKeyText(FactorTextKey(code, m_pDoc->ChartKind), FactorName(code));
}

// The row stays chosen while the chart view keeps a changed text of its factor. Chosen
// while a question about that text is open, it is chosen once the answer left the text.
void CDataPageTree::OnSelChanging(wxTreeEvent& event)
{
    if (!m_bReady)
        return;
    const ChartFactorCode code = GetItemCode(event.GetItem());
    if (!m_pHost->MayLeaveChartText([this, code] { CallAfter([this, code] { SelectCode(code); }); }))
        event.Veto();
}

void CDataPageTree::OnSelChanged(wxTreeEvent& event)
{
    if (!m_bReady || !event.GetItem().IsOk())
        return;
    m_nSelectedCode = GetItemCode(event.GetItem());
    SetChartHighlight(*m_pDoc, m_pHost->ViewState(), m_nSelectedCode);
    ShowFactorText(m_nSelectedCode);
    m_pHost->InvalidateChartView();
}
