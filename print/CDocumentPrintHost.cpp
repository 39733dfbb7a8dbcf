#include "CDocumentPrintHost.h"

#include "CPrintCombin.h"
#include "CPrintComposite.h"
#include "CPrintLunar.h"
#include "CPrintRadix.h"
#include "CPrintSolar.h"
#include "ChartKind.h"

CDocumentPrintHost::CDocumentPrintHost(const CChartDocument& doc, PrinterPaper paper, Progress progress)
    : m_chart(doc), m_paper(paper), m_progress(std::move(progress))
{
}

void CDocumentPrintHost::ShowProgress(bool show)
{
    if (m_progress)
        m_progress(show, m_nPos - m_nLow, m_nHigh - m_nLow);
}

void CDocumentPrintHost::SetProgressRange(int low, int high)
{
    m_nLow = low;
    m_nHigh = high;
    m_nPos = low;
}

void CDocumentPrintHost::SetProgressPos(int pos)
{
    m_nPos = pos;
    if (m_progress)
        m_progress(true, m_nPos - m_nLow, m_nHigh - m_nLow);
}

void CDocumentPrintHost::StepProgress() { SetProgressPos(m_nPos + 1); }

std::unique_ptr<CPrint> CreatePrintout(UINT chartKind, CPrintHost* host)
{
    switch (chartKind) {
    case kChartRadix: return std::make_unique<CPrintRadix>(host);
    case kChartSolar: return std::make_unique<CPrintSolar>(host);
    case kChartLunar: return std::make_unique<CPrintLunar>(host);
    case kChartKombin: return std::make_unique<CPrintCombin>(host);
    case kChartKomposit: return std::make_unique<CPrintComposite>(host);
    default: return nullptr;
    }
}
