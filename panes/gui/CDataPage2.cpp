#include "CDataPage2.h"

#include <algorithm>
#include <optional>

#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "AspectGridCells.h"
#include "CAspect.h"
#include "CAspectariumWnd.h"
#include "CLayOut.h"
#include "CUserAspektList.h"
#include "ChartDocument.h"
#include "ChartViewState.h"
#include "DataPaneHost.h"
#include "FactorText.h"
#include "ScrollBarsShown.h"
#include "StringTable.h"

namespace {
constexpr unsigned kTextChart = 7253;
constexpr unsigned kTextList = 7254;
}  // namespace

CDataPage2::CDataPage2(wxWindow* parent, CChartDocument* doc, DataPaneHost* host) : CDataPageBase(parent, doc, host)
{
    m_pTabs = new wxNotebook(this, wxID_ANY);
    // The grid keeps its cell size: a pane narrower or lower than the grid scrolls it.
    m_pGridScroll = new wxScrolledWindow(m_pTabs, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                         wxHSCROLL | wxVSCROLL);
    m_pGridScroll->SetScrollRate(10, 10);
    KeepScrollBarsShown(*m_pGridScroll);
    m_pGrid = new CAspectariumWnd(m_pGridScroll);
    auto* gridSizer = new wxBoxSizer(wxVERTICAL);
    gridSizer->Add(m_pGrid, 1, wxEXPAND);
    m_pGridScroll->SetSizer(gridSizer);
    m_pGrid->SetDocument(doc);
    m_pGrid->Grid().SetViewState(&host->ViewState());
    m_pGrid->Grid().SetColors(CAspectariumWnd::SystemColors());
    m_pList = new CUserAspektList(m_pTabs);
    m_pList->SetAspects(doc);
    m_pTabs->AddPage(m_pGridScroll, wxString::FromUTF8(LoadKzString(kTextChart)), true);
    m_pTabs->AddPage(m_pList, wxString::FromUTF8(LoadKzString(kTextList)));
    m_pText = LayOutColumn(nullptr, m_pTabs, 0, 1);
    SizeGrid();
    m_pGrid->Bind(wxEVT_LEFT_UP, &CDataPage2::OnGridClick, this);
    m_pGrid->Bind(wxEVT_MOTION, &CDataPage2::OnGridMotion, this);
    m_pList->Bind(wxEVT_LISTBOX, &CDataPage2::OnListSelect, this);
    m_pTabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CDataPage2::OnTabChanged, this);
    // The cells follow the chart area's height, which may have changed with the window.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        SizeGrid();
        event.Skip();
    });
}

void CDataPage2::DoUpdate(int)
{
    const int entry = m_pHost->ViewState().m_nSelectedAspect;
    if (entry >= 0 && entry < m_pDoc->m_nAspectCount) {
        const CAspect& list = *m_pDoc->m_pAspect;
        m_pDoc->m_pLayOut->m_nSelectedBody = -1;
        m_pDoc->m_nSelectedBodyA = list.m_nBodyA[entry];
        m_pDoc->m_nSelectedBodyB = list.m_nBodyB[entry];
        m_pDoc->m_nSelectedAspectKind = m_pDoc->m_nDesignerAspect = list.m_nAspect[entry];
        ShowAspectText(entry);
    } else {
        ShowAspectText(-1);
    }
    const UINT kind = m_pDoc->ChartKind;
    if (!HasSecondChart(kind))
        m_pGrid->DrawSingleChart(m_pDoc->m_nSelectedBodyA, m_pDoc->m_nSelectedBodyB);
    else if (kind == kChartSynastrie)
        m_pGrid->DrawTwoChartGrid(m_pDoc->m_nSelectedBodyA, m_pDoc->m_nSelectedBodyB);
    else
        m_pGrid->DrawTransitGrid(m_pDoc->m_nSelectedBodyB, m_pDoc->m_nSelectedBodyA);
    m_pList->Refresh(m_pDoc, RowOfEntry(entry));
    SizeGrid();
}

// The grid keeps the height of its rows, 18 cells (20 for the two charts of a Synastrie)
// below the tabs; the text takes the rest.
void CDataPage2::SizeGrid()
{
    const int rows = m_pDoc->ChartKind == kChartSynastrie ? 20 : 18;
    const int height = std::max(CAspectarium::CellSize() * rows - 19, 60);
    const KzSize extent = m_pGrid->Grid().Extent();
    const wxSize grid(extent.cx, extent.cy);
    if (m_pGridScroll->GetMinSize().y == height && m_pGrid->GetMinSize() == grid)
        return;
    // The grid asks for its whole extent within the scrolled page; the page itself for
    // no width, so that the pane's width stays the splitter's to decide.
    m_pGrid->SetMinSize(grid);
    m_pGridScroll->SetMinSize(wxSize(1, height));
    m_pGridScroll->FitInside();
    m_pList->SetMinSize(wxSize(-1, height));
    m_pTabs->SetMinSize(wxSize(-1, -1));
    m_pTabs->InvalidateBestSize();
    Layout();
}

// The texts and marks stay as the last update left them; the list's rows follow the
// aspects, which may have changed while another page was shown.
void CDataPage2::OnSetActive()
{
    m_pList->Refresh(m_pDoc, RowOfEntry(m_pHost->ViewState().m_nSelectedAspect));
    SizeGrid();
    Layout();
}

// The list may leave out one order of a pair, so its rows and the aspect entries differ.
int CDataPage2::RowOfEntry(int entry) const
{
    for (int row = 0; row < m_pList->CountRows(); ++row)
        if (m_pList->EntryOfRow(static_cast<size_t>(row)) == entry)
            return row;
    return -1;
}

void CDataPage2::ShowAspectText(int entry)
{
    const AspectGridCells cells(*m_pDoc, CAspectarium::CellSize(), m_pGrid->Grid().m_nLabelMargin);
    ShowKeyText(cells.TextKey(entry));
}

void CDataPage2::ShowChosenText() { ShowAspectText(m_pHost->ViewState().m_nSelectedAspect); }

void CDataPage2::SelectEntry(int entry)
{
    // The aspect of a changed text the user keeps in the chart view stays chosen; chosen
    // while a question about that text is open, it follows once the answer left the text.
    const auto again = [this, entry] { CallAfter([this, entry] { SelectEntry(entry); }); };
    if (entry != m_pHost->ViewState().m_nSelectedAspect && !m_pHost->MayLeaveChartText(again)) {
        m_pList->Refresh(m_pDoc, RowOfEntry(m_pHost->ViewState().m_nSelectedAspect));
        return;
    }
    m_pHost->ViewState().m_nSelectedAspect = entry;
    // The update writes the chosen aspect into the document before the chart window
    // (and the designer with it) reads it.
    UpdatePage(0);
    m_pHost->InvalidateChartView();
}

void CDataPage2::OnGridClick(wxMouseEvent& event)
{
    event.Skip();
    const AspectGridCells cells(*m_pDoc, CAspectarium::CellSize(), m_pGrid->Grid().m_nLabelMargin);
    int entry = m_pHost->ViewState().m_nSelectedAspect;
    if (const auto cell = cells.CellAt(event.GetX(), event.GetY())) {
        if (const int found = cells.EntryAt(*cell, true); found >= 0)
            entry = found;
    }
    SelectEntry(entry);
}

void CDataPage2::OnGridMotion(wxMouseEvent& event)
{
    event.Skip();
    const AspectGridCells cells(*m_pDoc, CAspectarium::CellSize(), m_pGrid->Grid().m_nLabelMargin);
    const auto cell = cells.CellAt(event.GetX(), event.GetY());
    const int entry = cell ? cells.EntryAt(*cell, false) : -1;
    if (entry == m_nTipEntry)
        return;
    m_nTipEntry = entry;
    if (entry < 0) {
        m_pGrid->UnsetToolTip();
        m_pGrid->SetCursor(wxNullCursor);
        if (!HasSecondChart(m_pDoc->ChartKind))
            m_pHost->ShowStatusText("");
        return;
    }
    m_pGrid->SetCursor(wxCursor(wxCURSOR_HAND));
    const std::string tip = cells.TipText(entry, true);
    m_pGrid->SetToolTip(wxString::FromUTF8(tip));
    m_pHost->ShowStatusText(tip);
}

void CDataPage2::OnListSelect(wxCommandEvent& event)
{
    const int row = m_pList->GetSelection();
    const int entry = row >= 0 ? m_pList->EntryOfRow(static_cast<size_t>(row)) : -1;
    if (entry >= 0 && entry < m_pDoc->m_nAspectCount)
        SelectEntry(entry);
}

void CDataPage2::OnTabChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    // The one-chart kinds list each pair once in the list and the grid. The list is found
    // anew, so its entries may stand in another order: the chosen pair is looked up again
    // by its cell, which the order of the pair's bodies does not change.
    if (!HasSecondChart(m_pDoc->ChartKind)) {
        int& chosen = m_pHost->ViewState().m_nSelectedAspect;
        const AspectGridCells cells(*m_pDoc, CAspectarium::CellSize(), m_pGrid->Grid().m_nLabelMargin);
        std::optional<AspectGridCell> pair;
        if (chosen >= 0 && chosen < m_pDoc->m_nAspectCount)
            pair = cells.CellOfEntry(chosen);
        m_pDoc->m_pAspect->FindAspects(m_pDoc, m_pDoc->ChartKind, TRUE);
        chosen = pair ? cells.EntryAt(*pair, false) : -1;
    }
    UpdatePage(0);
}
