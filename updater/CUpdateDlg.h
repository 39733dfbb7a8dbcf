#pragma once
// The updater's only window: a borderless strip with a picture and a progress bar.
// One-shot timers run the steps one after the other; after the last the window tells
// what was done and closes with the program's exit status.
#include <wx/frame.h>
#include <wx/timer.h>

#include "CUpdateSteps.h"

class wxGauge;

class CUpdateDlg : public wxFrame {
public:
    CUpdateDlg();
    // Starts the chain; FALSE when a database is missing (the window then closes).
    bool Start();
    // 0 after all steps, 1 when a database could not be converted or one is missing.
    static int GetExitStatus() { return s_exitStatus; }

private:
    void OnTimer(wxTimerEvent& event);
    void Arm(int step);

    wxGauge* m_pProgress = nullptr;
    wxTimer m_timer;
    CUpdateSteps m_steps;
    int m_nextStep = 1;
    static int s_exitStatus;
};
