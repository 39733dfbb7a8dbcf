// While the program waits for the user's first chart, it prepares the chart window's
// drawing. That preparation must leave nothing behind that a user could see: the colour
// tables an open designer or the next chart takes, the count of open charts, a document or
// a window. The first chart after it is drawn exactly as the same chart drawn later.
#include <algorithm>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "AppTestSupport.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CMainFrame.h"
#include "ChartWarmUp.h"
#include "ColorTables.h"
#include "ProgramState.h"
#include "WxTestLoop.h"

namespace {

using kztest::App;

constexpr long kEinstein = 3;  // in the persons database the program ships

// The program falls idle as often as it asks to, its events run in between.
void IdleUntilSatisfied()
{
    kztest::WaitUntil([] { return !wxTheApp->ProcessIdle(); }, "the program asking for no more idle time");
    kztest::Settle();
}

std::vector<COLORREF> ColourTables()
{
    std::vector<COLORREF> all;
    all.insert(all.end(), std::begin(g_crPlanetColors), std::end(g_crPlanetColors));
    all.insert(all.end(), std::begin(g_crSignColors), std::end(g_crSignColors));
    all.insert(all.end(), std::begin(g_crAspectColors), std::end(g_crAspectColors));
    all.insert(all.end(), std::begin(g_crRingColors), std::end(g_crRingColors));
    all.push_back(g_crBackground);
    return all;
}

// The chart of the open window drawn into a picture of a fixed size.
wxImage PictureOfChart(CKairoscopeDoc& doc)
{
    wxBitmap bitmap(600, 500);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        doc.m_pChartView->DrawChartOnDC(dc, wxRect(0, 0, 600, 500), 96);
    }
    return bitmap.ConvertToImage();
}

wxImage FirstChartsPicture()
{
    CKairoscopeDoc* doc = kztest::OpenChart(kEinstein);
    EXPECT_NE(doc, nullptr);
    if (!doc)
        return {};
    const wxImage picture = PictureOfChart(*doc);
    kztest::CloseCharts();
    return picture;
}

TEST(FirstChartPreparation, LeavesNothingBehindAndTheFirstChartIsDrawnAsLaterOnes)
{
    ASSERT_TRUE(kztest::StartWithFreshSettings());
    IdleUntilSatisfied();
    // Colours that no layout gives: whatever the preparation sets shows here.
    std::fill(std::begin(g_crAspectColors), std::end(g_crAspectColors), 0x123456);
    g_crPlanetColors[0] = 0x654321;
    g_crBackground = 0x0A0B0C;
    const std::vector<COLORREF> before = ColourTables();
    const size_t windows = wxTopLevelWindows.GetCount();
    const size_t children = g_pMainFrame->GetChildren().GetCount();

    // Prepared again, as at a start: the colours are in place this time.
    PrepareFirstChartAtIdle();
    IdleUntilSatisfied();

    EXPECT_EQ(ColourTables(), before);
    EXPECT_EQ(g_nOpenCharts, 0);
    EXPECT_EQ(App().FindChartDocument(), nullptr);
    EXPECT_EQ(wxTopLevelWindows.GetCount(), windows);
    EXPECT_EQ(g_pMainFrame->GetChildren().GetCount(), children);

    const wxImage first = FirstChartsPicture();
    const wxImage later = FirstChartsPicture();
    ASSERT_TRUE(first.IsOk() && later.IsOk());
    EXPECT_TRUE(std::equal(first.GetData(), first.GetData() + 600 * 500 * 3, later.GetData()));
    kztest::CloseProgram();
}

}  // namespace
