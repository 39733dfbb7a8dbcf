#pragma once
// The printing host of one chart document: the printout prints that chart on the given
// paper, whatever window is active while the pages are laid out or replayed. Progress
// goes to whoever asks for it (the main frame's status bar), or nowhere.
#include <functional>
#include <memory>

#include "CPrint.h"
#include "CPrintChartDocument.h"
#include "CPrintHost.h"

class CDocumentPrintHost : public CPrintHost {
public:
    using Progress = std::function<void(bool show, int pos, int range)>;

    CDocumentPrintHost(const CChartDocument& doc, PrinterPaper paper, Progress progress = {});

    CPrintChart* FindActiveChart() override { return &m_chart; }
    PrinterPaper GetPortraitPaper() override { return m_paper; }
    void ShowProgress(bool show) override;
    void SetProgressRange(int low, int high) override;
    void SetProgressPos(int pos) override;
    void StepProgress() override;

private:
    CPrintChartDocument m_chart;
    PrinterPaper m_paper;
    Progress m_progress;
    int m_nLow = 0;
    int m_nHigh = 100;
    int m_nPos = 0;
};
