#include "MainTitleFollower.h"

#include <wx/event.h>

#include "CChildFrame.h"
#include "CMainFrame.h"
#include "ChartTitle.h"

// Checked when the program falls idle: the active chart changes by its tab, by a new or a
// closed window, and its title by every switch of kind, person or house system; one
// place sees them all.
void FollowActiveChartTitle(CMainFrame* frame)
{
    frame->Bind(wxEVT_IDLE, [frame](wxIdleEvent& event) {
        event.Skip();
        CChildFrame* chart = frame->ActiveChartFrame();
        const wxString title =
            wxString::FromUTF8(FormatMainFrameTitle(chart ? chart->GetTitle().utf8_string() : std::string()));
        if (frame->GetTitle() != title)
            frame->SetTitle(title);
    });
}
