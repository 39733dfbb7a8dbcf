// The wheel put back from its copy gives the very pixels a plain drawing gives: a Transit
// stepped on a picture zoomed by hand (the wheel stays put), a Synastrie with a body
// highlighted, a Radix shown again after a Synastrie, each at 1000 x 800 through wx.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include "CRadix.h"
#include "CVView.h"
#include "CWxDrawSurface.h"
#include "ChartObjectKinds.h"
#include "ChartPictureFixture.h"
#include "GlyphFont.h"

namespace {

class KeptWheelPicture : public testing::Test, public kztest::ChartSetup {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadGlyphFont());
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        InitChart();
        m_frame = new wxFrame(nullptr, wxID_ANY, "test");
        m_view = new CVView(m_frame);
        m_view->SetDrawRect(&kArea);
        m_objects = std::make_unique<CObjects>(m_view, &state, &doc);
    }
    void TearDown() override
    {
        m_objects.reset();
        delete m_frame;
    }

    void BuildAndFit()
    {
        m_view->RemoveAllElements();
        state.ApplyLayoutFlags(*doc.m_pLayOut);
        m_objects->BuildChart();
        state.PrepareDrawing(*m_view, *doc.m_pLayOut);
        m_view->ZoomToFit();
        m_view->CenterExtents();
    }

    // Into the view's kept buffer (the window's road), or plainly.
    wxImage Draw(bool buffered)
    {
        wxBitmap bitmap(1000, 800);
        {
            wxMemoryDC dc(bitmap);
            CWxDrawSurface surface(dc);
            m_view->DrawPicture(surface, kArea, buffered);
            dc.SelectObject(wxNullBitmap);
        }
        return bitmap.ConvertToImage();
    }

    static void ExpectSamePixels(const wxImage& kept, const wxImage& plain)
    {
        ASSERT_TRUE(kept.IsOk() && plain.IsOk());
        ASSERT_EQ(kept.GetSize(), plain.GetSize());
        const size_t bytes = static_cast<size_t>(kept.GetWidth()) * kept.GetHeight() * 3;
        long differing = 0;
        for (size_t i = 0; i < bytes; ++i)
            differing += kept.GetData()[i] != plain.GetData()[i];
        EXPECT_EQ(differing, 0);
    }

    // Drawn buffered until the wheel comes from its copy, then compared with a plain
    // drawing pixel for pixel.
    void ExpectPutBackWheelIsExact(const std::string& name)
    {
        Draw(true);
        Draw(true);
        const wxImage kept = Draw(true);
        ExpectSamePixels(kept, Draw(false));
        kept.SaveFile(std::string(KZ_TEST_OUTPUT_DIR) + "/kept-wheel-" + name + ".png", wxBITMAP_TYPE_PNG);
    }

    static constexpr KzRect kArea{0, 0, 1000, 800};
    ChartViewState state;
    wxFrame* m_frame = nullptr;
    CVView* m_view = nullptr;  // the frame's child
    std::unique_ptr<CObjects> m_objects;
};

TEST_F(KeptWheelPicture, SteppedTransitOnAWheelZoomedByHand)
{
    ComputeTransit();
    BuildAndFit();
    m_view->SetZoom(m_view->GetZoom() * 0.9);
    m_view->SetFitted(FALSE);
    for (int day = 0; day < 3; ++day) {
        doc.m_dtTransitMoment = doc.m_dtTransitMoment + COleDateTimeSpan(1, 0, 0, 0);
        doc.m_pPerson->UpdateDateFields();
        doc.m_pRadix->StartTransit();
        m_objects->RebuildMovingElements();
        Draw(true);
    }
    ExpectPutBackWheelIsExact("transit");
}

TEST_F(KeptWheelPicture, SynastrieWithAHighlightedBody)
{
    ComputeSynastrie();
    BuildAndFit();
    const int sun = m_view->FindElementByTag(CMath::MakeTag(kKindBodyGlyph, 0, 0, 0));
    ASSERT_GE(sun, 0);
    m_view->SetHighlight(m_view->GetElementAt(sun));
    ExpectPutBackWheelIsExact("synastrie");
}

// Radix and Synastrie in turn: the Radix's wheel comes back from the copy kept from
// before the Synastrie.
TEST_F(KeptWheelPicture, RadixAndSynastrieInTurn)
{
    ComputeRadix();
    BuildAndFit();
    Draw(true);
    for (int turn = 0; turn < 3; ++turn) {
        ComputeSynastrie();
        BuildAndFit();
        Draw(true);
        ComputeRadix();
        BuildAndFit();
        if (turn < 2)
            Draw(true);
    }
    const wxImage kept = Draw(true);
    ExpectSamePixels(kept, Draw(false));
}

}  // namespace
