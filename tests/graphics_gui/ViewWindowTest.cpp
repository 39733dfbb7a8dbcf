// The vector view as a window on the screen: it fits itself to its size, answers the
// mouse with tooltips, label drags, rubber band and refit through its own timers, and
// is photographed at two sizes for the eye.
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "CMath.h"
#include "CVView.h"
#include "DemoWheel.h"
#include "GifTestSupport.h"
#include "GlyphFont.h"
#include "WxTestLoop.h"

namespace {

using kztest::DemoWheelStorage;

class ViewWindow : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadGlyphFont());
        m_frame = new wxFrame(nullptr, wxID_ANY, "Kairoscope", wxPoint(0, 0), wxDefaultSize,
                              wxDEFAULT_FRAME_STYLE);
        m_view = new CVView(m_frame);
        m_view->SetBackgroundColor(0xFFFFFF);
        kztest::BuildDemoWheel(*m_view, m_storage);
    }
    void TearDown() override
    {
        // Deleted at once, not at the next idle time: the wheel's bound values die with
        // this fixture, and a paint of a lingering window would read them.
        delete m_frame;
        kztest::Settle();
    }

    void ShowAt(int width, int height)
    {
        kztest::ShowDrawn(*m_frame, *m_view, wxSize(width, height));
    }

    // Sends a mouse event to the view as the toolkit would.
    void Mouse(wxEventType type, KzPoint at)
    {
        wxMouseEvent event(type);
        event.SetEventObject(m_view);
        event.m_x = at.x;
        event.m_y = at.y;
        event.m_rightDown = type == wxEVT_RIGHT_DOWN || m_rightHeld;
        m_rightHeld = type == wxEVT_RIGHT_DOWN ? true : type == wxEVT_RIGHT_UP ? false : m_rightHeld;
        m_view->GetEventHandler()->ProcessEvent(event);
    }

    KzPoint WindowPoint(double angle, double radius) const
    {
        double x = 0.0, y = 0.0;
        CVElement::PolarToModel(angle, radius, x, y);
        const CVScreenMap map = m_view->WindowMap();
        return {map.ToScreenX(x), map.ToScreenY(y)};
    }

    void Screenshot(const std::string& name)
    {
        const wxPoint at = m_view->GetScreenPosition();
        const wxSize size = m_view->GetSize();
        const std::string path = std::string(KZ_TEST_OUTPUT_DIR) + "/" + name;
        ASSERT_TRUE(kztest::ScreenShot(at.x, at.y, size.x, size.y, path))
            << "ImageMagick's import is needed for the screenshot";
        std::cout << "screenshot: " << path << "\n";
    }

    wxFrame* m_frame = nullptr;
    CVView* m_view = nullptr;
    DemoWheelStorage m_storage;
    bool m_rightHeld = false;
};

TEST_F(ViewWindow, FitsItselfToEachSizeAndIsPhotographed)
{
    const std::pair<int, int> sizes[] = {{640, 480}, {900, 700}};
    for (const auto& [w, h] : sizes) {
        ShowAt(w, h);
        ASSERT_TRUE(m_view->IsFitted());
        const double height = m_view->GetExtent(3) - m_view->GetExtent(1);
        const double width = m_view->GetExtent(2) - m_view->GetExtent(0);
        EXPECT_NEAR(m_view->GetZoom(), 0.99 * std::min(w / width, h / height), 1e-9);
        // The wheel's centre is in the middle of the window (the picture is round).
        const KzPoint centre = WindowPoint(0.0, 0.0);
        EXPECT_NEAR(centre.x, w / 2, 3);
        EXPECT_NEAR(centre.y, h / 2, 3);
        Screenshot("vector-view-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    }
}

TEST_F(ViewWindow, HoverShowsTheTooltipAndDraggingASignMovesAllTwelve)
{
    ShowAt(640, 480);
    const KzPoint venus = WindowPoint(kztest::kDemoLongitudes[3], m_storage.planetRadius[3]);
    Mouse(wxEVT_MOTION, venus);
    EXPECT_EQ(m_view->GetToolTipText(), "Venus");
    Mouse(wxEVT_MOTION, WindowPoint(45.0, 3.0));  // near the centre: nothing
    EXPECT_EQ(m_view->GetToolTipText(), "");

    const double before = m_storage.signRadius;
    const KzPoint aries = WindowPoint(15.0, before);
    Mouse(wxEVT_MOTION, aries);
    EXPECT_EQ(m_view->GetToolTipText(), "Widder");
    // The drag's end refits the fitted view through its timer.
    kztest::EventSeen refitted([this](wxEvent& event) {
        return event.GetEventType() == wxEVT_TIMER && event.GetId() == CVViewCore::kRefitTimer &&
               event.GetEventObject() == m_view;
    });
    Mouse(wxEVT_RIGHT_DOWN, aries);
    ASSERT_TRUE(m_view->IsDraggingLabel());
    Mouse(wxEVT_MOTION, WindowPoint(15.0, 50.0));
    EXPECT_NEAR(m_storage.signRadius, 50.0, 1.0);
    Mouse(wxEVT_RIGHT_UP, WindowPoint(15.0, 50.0));
    EXPECT_FALSE(m_view->IsDraggingLabel());
    for (int i = 0; i < m_view->GetElementCount(); ++i) {
        const CVElement* e = m_view->GetElementAt(i);
        if (CMath::GetTagByte0(e->m_nTag) == 1 && e->m_nType == CVElement::kLabel) {
            EXPECT_DOUBLE_EQ(e->GetRadius1(), m_storage.signRadius);
            EXPECT_DOUBLE_EQ(e->m_dRestRadius, m_storage.signRadius);
        }
    }
    kztest::WaitUntil([&] { return refitted.Seen(); }, "the refit after the drag");
    EXPECT_TRUE(m_view->IsFitted());
}

// A left press on empty space held past 200 ms starts the band; releasing zooms into
// it. A right click on empty space then refits through the 5 ms timer.
TEST_F(ViewWindow, RubberBandZoomsAndRightClickRefitsThroughTheTimers)
{
    ShowAt(640, 480);
    const double fitZoom = m_view->GetZoom();
    const KzPoint from{20, 20};
    Mouse(wxEVT_MOTION, from);
    Mouse(wxEVT_LEFT_DOWN, from);
    ASSERT_TRUE(kztest::PumpUntil([&] { return m_view->IsTrackingBand(); }, 1000));
    Mouse(wxEVT_MOTION, KzPoint{220, 170});
    kztest::PaintSeen zoomedDrawn(m_view);
    Mouse(wxEVT_LEFT_UP, KzPoint{220, 170});
    EXPECT_FALSE(m_view->IsTrackingBand());
    EXPECT_FALSE(m_view->IsFitted());
    EXPECT_GT(m_view->GetZoom(), 2 * fitZoom);
    kztest::WaitUntil([&] { return zoomedDrawn.Seen(); }, "the zoomed view drawn");
    Screenshot("vector-view-zoomed.png");

    Mouse(wxEVT_MOTION, KzPoint{3, 3});
    Mouse(wxEVT_RIGHT_DOWN, KzPoint{3, 3});
    Mouse(wxEVT_RIGHT_UP, KzPoint{3, 3});
    EXPECT_TRUE(kztest::PumpUntil([&] { return m_view->IsFitted(); }, 1000));
    EXPECT_DOUBLE_EQ(m_view->GetZoom(), fitZoom);
}

}  // namespace
