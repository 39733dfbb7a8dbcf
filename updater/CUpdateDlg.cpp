/*
 * Drives the updater's work from the event loop. Start looks for the databases and arms the first
 * tick; each tick runs one step, moves the bar and arms the next, until no step is left and the
 * result is shown. Failures set a static exit status, still readable once the window is gone.
 */
#include "CUpdateDlg.h"

#include <wx/artprov.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

int CUpdateDlg::s_exitStatus = 0;

CUpdateDlg::CUpdateDlg()
    : wxFrame(nullptr, wxID_ANY, "KzUpdate", wxDefaultPosition, wxDefaultSize,
              wxBORDER_NONE | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR),
      m_timer(this)
{
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(new wxStaticBitmap(this, wxID_ANY,
                                  wxArtProvider::GetBitmapBundle(wxART_HARDDISK, wxART_OTHER, wxSize(16, 16))),
               0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 2);
    m_pProgress = new wxGauge(this, 1000, 100, wxDefaultPosition, FromDIP(wxSize(330, 16)));
    sizer->Add(m_pProgress, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
    SetSizerAndFit(sizer);
    Centre();
    Bind(wxEVT_TIMER, &CUpdateDlg::OnTimer, this);
}

bool CUpdateDlg::Start()
{
    if (!m_steps.FindDatabases()) {
        s_exitStatus = 1;
        return false;
    }
    m_pProgress->SetValue(0);
    Arm(1);
    return true;
}

void CUpdateDlg::Arm(int step)
{
    m_nextStep = step;
    m_timer.StartOnce(CUpdateSteps::DelayBefore(step));
}

void CUpdateDlg::OnTimer(wxTimerEvent&)
{
    const int step = m_nextStep;
    if (step > CUpdateSteps::kStepCount) {
        Hide();  // the progress is over; only the result stays on screen
        m_steps.ShowResult();
        Close(true);
        return;
    }
    // A database that could not be converted stays as it was; the other one still is.
    if (!m_steps.RunStep(step))
        s_exitStatus = 1;
    // With two steps the bar goes to 50, then 100; the third tick ends the run.
    m_pProgress->SetValue(100 * step / CUpdateSteps::kStepCount);
    // Armed after the step has returned, so two steps cannot overlap.
    Arm(step + 1);
}
