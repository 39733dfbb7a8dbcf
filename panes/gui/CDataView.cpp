/*
 * Fills the pane with a single tabbed sheet and hands the chart window's calls on to it; an index
 * outside the sheet's pages is refused here.
 */
#include "CDataView.h"

#include <wx/sizer.h>

#include "CDataPageBase.h"
#include "CDataSheetWithTab.h"

CDataView::CDataView(wxWindow* parent, CChartDocument* doc, DataPaneHost* host) : wxPanel(parent, wxID_ANY)
{
    m_pSheet = new CDataSheetWithTab(this, doc, host);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pSheet, 1, wxEXPAND);
    SetSizer(sizer);
    // SetSelection(0) would return early, page 0 being active from the start, so the page is
    // activated directly.
    m_pSheet->GetPage(0)->Activate();
}

void CDataView::OnChartChanged(int hint) { m_pSheet->UpdateActivePage(hint); }

int CDataView::GetActivePage() const { return m_pSheet->GetActivePage(); }

bool CDataView::SetActivePage(int index)
{
    if (index < 0 || index >= CDataSheetWithTab::kPageCount)
        return false;
    m_pSheet->SetSelection(index);
    return true;
}

void CDataView::OnTextGraphicMode() { m_pSheet->RedrawActivePage(); }
