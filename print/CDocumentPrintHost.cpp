/*
 * Passes a printout's progress to one optional callback, with position and range counted from the
 * low end: range 5 to 25 at position 10 reports 5 of 20.
 */
#include "CDocumentPrintHost.h"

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
    // A new range starts empty and reports nothing by itself.
    m_nPos = low;
}

void CDocumentPrintHost::SetProgressPos(int pos)
{
    m_nPos = pos;
    if (m_progress)
        m_progress(true, m_nPos - m_nLow, m_nHigh - m_nLow);
}

void CDocumentPrintHost::StepProgress() { SetProgressPos(m_nPos + 1); }
