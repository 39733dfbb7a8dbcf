#include "CDataPageBase.h"

#include "CAstroCalc.h"
#include "ChartDocument.h"

CDataPageBase::CDataPageBase(wxWindow* parent, CChartDocument* doc, DataPaneHost* host)
    : wxPanel(parent, wxID_ANY), m_pDoc(doc), m_pHost(host)
{
}

void CDataPageBase::UpdatePage(int hint)
{
    ++m_nUpdates;
    DoUpdate(hint);
}

int CDataPageBase::TextKind() const { return CAstroCalc::GetChartKindIndex(m_pDoc->ChartKind); }
