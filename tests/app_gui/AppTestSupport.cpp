#include "AppTestSupport.h"

#include <memory>

#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/uiaction.h>

#include "CKairoscopeApp.h"
#include "WxTestLoop.h"

namespace kztest {

namespace {

class AppEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        wxApp::SetInstance(new CKairoscopeApp);
        m_init = std::make_unique<wxInitializer>();
        ASSERT_TRUE(m_init->IsOk()) << "the GUI toolkit did not start (no display?)";
        delete wxLog::SetActiveTarget(new wxLogStderr);
        App().UseDialogMessageBoxes(false);
    }
    void TearDown() override { m_init.reset(); }

private:
    std::unique_ptr<wxInitializer> m_init;
};

testing::Environment* const g_env = testing::AddGlobalTestEnvironment(new AppEnvironment);

}  // namespace

CKairoscopeApp& App() { return static_cast<CKairoscopeApp&>(*wxTheApp); }

wxDialog* FindDialog(const wxString& title)
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsShown() && d->GetTitle() == title)
            return d;
    return nullptr;
}

DialogActor::DialogActor(const wxString& title, std::function<void(wxDialog*)> act)
    : m_title(title), m_act(std::move(act))
{
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        if (wxDialog* d = FindDialog(m_title); d && !m_done) {
            m_done = true;
            m_timer.Stop();
            m_act(d);
        }
    });
    m_timer.Start(50);
}

void TypeInto(wxWindow* edit, const char* keys)
{
    wxGetTopLevelParent(edit)->Raise();
    edit->SetFocus();
    Pump(150);
    wxUIActionSimulator sim;
    sim.Char(WXK_HOME);
    sim.Text(keys);
    sim.Char(WXK_RETURN);
    Pump(300);
}

}  // namespace kztest
