#pragma once
// The status bar's gauge as the progress of long computations: shown with its range when
// the work starts, moved along, hidden when it ends.
#include "ProgressSink.h"

class wxGauge;

class CStatusProgress : public ProgressSink {
public:
    explicit CStatusProgress(wxGauge* gauge) : m_pGauge(gauge) {}

    void ShowProgress(int upper) override;
    void SetProgressPos(int position) override;
    void HideProgress() override;

    int Upper() const { return m_nUpper; }
    int Position() const { return m_nPosition; }
    int ShowCount() const { return m_nShown; }

private:
    wxGauge* m_pGauge;
    int m_nUpper = 0;
    int m_nPosition = 0;
    int m_nShownHundredth = 0;  // of the position the gauge shows
    int m_nShown = 0;
};
