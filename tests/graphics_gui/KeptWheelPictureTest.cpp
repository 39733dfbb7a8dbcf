// The wheel put back from its copy gives the very pixels a plain drawing gives: a Transit
// stepped on a picture zoomed by hand (the wheel stays put), a Synastrie with a body
// highlighted, each at 1000 x 800 through wx.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include "CRadix.h"
#include "CWxDrawSurface.h"
#include "ChartObjectKinds.h"
#include "ChartPictureFixture.h"
#include "GlyphFont.h"

namespace {

// A view without a window that measures its labels on the screen's fonts.
class WxMeasuredView : public CVViewCore {
public:
    WxMeasuredView() : m_bitmap(1, 1), m_dc(m_bitmap), m_surface(m_dc) { OnSize(1000, 800); }

protected:
    CDrawSurface* GetMeasureSurface() override { return &m_surface; }

private:
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    CWxDrawSurface m_surface;
};

class KeptWheelPicture : public testing::Test, public kztest::ChartSetup {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadGlyphFont());
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        InitChart();
    }

    void BuildAndFit()
    {
        view.RemoveAllElements();
        state.ApplyLayoutFlags(*doc.m_pLayOut);
        objects.BuildChart();
        state.PrepareDrawing(view, *doc.m_pLayOut);
        view.ZoomToFit();
        view.CenterExtents();
    }

    // Into the view's kept buffer (the window's road), or plainly.
    wxImage Draw(bool buffered)
    {
        wxBitmap bitmap(1000, 800);
        {
            wxMemoryDC dc(bitmap);
            CWxDrawSurface surface(dc);
            view.DrawPicture(surface, KzRect{0, 0, 1000, 800}, buffered);
            dc.SelectObject(wxNullBitmap);
        }
        return bitmap.ConvertToImage();
    }

    // Drawn buffered until the wheel comes from its copy, then compared with a plain
    // drawing pixel for pixel.
    void ExpectPutBackWheelIsExact(const std::string& name)
    {
        Draw(true);
        Draw(true);
        const wxImage kept = Draw(true);
        const wxImage plain = Draw(false);
        ASSERT_TRUE(kept.IsOk() && plain.IsOk());
        ASSERT_EQ(kept.GetSize(), plain.GetSize());
        const size_t bytes = static_cast<size_t>(kept.GetWidth()) * kept.GetHeight() * 3;
        long differing = 0;
        for (size_t i = 0; i < bytes; ++i)
            differing += kept.GetData()[i] != plain.GetData()[i];
        EXPECT_EQ(differing, 0);
        kept.SaveFile(std::string(KZ_TEST_OUTPUT_DIR) + "/kept-wheel-" + name + ".png", wxBITMAP_TYPE_PNG);
    }

    WxMeasuredView view;
    ChartViewState state;
    CObjects objects{&view, &state, &doc};
};

TEST_F(KeptWheelPicture, SteppedTransitOnAWheelZoomedByHand)
{
    ComputeTransit();
    BuildAndFit();
    view.SetZoom(view.GetZoom() * 0.9);
    view.SetFitted(FALSE);
    for (int day = 0; day < 3; ++day) {
        doc.m_dtTransitMoment = doc.m_dtTransitMoment + COleDateTimeSpan(1, 0, 0, 0);
        doc.m_pPerson->UpdateDateFields();
        doc.m_pRadix->StartTransit();
        objects.RebuildMovingElements();
        Draw(true);
    }
    ExpectPutBackWheelIsExact("transit");
}

TEST_F(KeptWheelPicture, SynastrieWithAHighlightedBody)
{
    ComputeSynastrie();
    BuildAndFit();
    const int sun = view.FindElementByTag(CMath::MakeTag(kKindBodyGlyph, 0, 0, 0));
    ASSERT_GE(sun, 0);
    view.SetHighlight(view.GetElementAt(sun));
    ExpectPutBackWheelIsExact("synastrie");
}

}  // namespace
