#pragma once
// The printout's way to the windows: the active chart window, the printer's paper and
// the status bar's progress control. The program implements it over its frames; tests
// replace it.
#include "PageLayout.h"

class CPrintChart;

class CPrintHost {
public:
    virtual ~CPrintHost() = default;

    // The chart of the active chart window, its chart view made the active pane; null
    // when there is none.
    virtual CPrintChart* FindActiveChart() = 0;
    // The paper of the program's printer, its orientation set to portrait for this and
    // every later print.
    virtual PrinterPaper GetPortraitPaper() = 0;

    virtual void ShowProgress(bool show) = 0;
    virtual void SetProgressRange(int low, int high) = 0;
    virtual void SetProgressPos(int pos) = 0;
    virtual void StepProgress() = 0;
};
