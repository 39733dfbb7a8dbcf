// Brings up the GUI toolkit once for this test program, under the test main.
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

namespace {

class WxEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        wxApp::SetInstance(new wxApp);
        m_init = std::make_unique<wxInitializer>();
        ASSERT_TRUE(m_init->IsOk()) << "the GUI toolkit did not start (no display?)";
        // A logged error would otherwise open a modal dialog and stall the run.
        delete wxLog::SetActiveTarget(new wxLogStderr);
    }

    void TearDown() override { m_init.reset(); }

private:
    std::unique_ptr<wxInitializer> m_init;
};

testing::Environment* const g_wxEnvironment =
    testing::AddGlobalTestEnvironment(new WxEnvironment);

}  // namespace
