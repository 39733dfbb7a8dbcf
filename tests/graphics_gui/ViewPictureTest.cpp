// The picture drawn through wx: elements land where the polar geometry puts them, the
// glyphs come out of the symbol font, and every route (window buffer, plain device,
// drawing rectangle) gives the same pixels.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "CVPElement.h"
#include "CVView.h"
#include "GifPicture.h"
#include "GlyphFont.h"

namespace {

constexpr COLORREF kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x008000;

// Channel strength of the pixel in the colour's own direction: how strongly red, green
// or blue ink covers it on white.
bool Inked(const wxImage& image, int x, int y, COLORREF colour)
{
    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
        return false;
    const int rgb[3] = {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
    const int want[3] = {KzRed(colour), KzGreen(colour), KzBlue(colour)};
    int strongest = 0;
    for (int c = 1; c < 3; ++c)
        if (want[c] > want[strongest])
            strongest = c;
    for (int c = 0; c < 3; ++c)
        if (c != strongest && rgb[strongest] - rgb[c] < 60)
            return false;
    return true;
}

bool InkedNear(const wxImage& image, int x, int y, COLORREF colour, int reach = 2)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (Inked(image, x + dx, y + dy, colour))
                return true;
    return false;
}

class ViewPicture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadGlyphFont());
        m_frame = new wxFrame(nullptr, wxID_ANY, "test");
        m_view = new CVView(m_frame);
        m_view->SetBackgroundColor(0xFFFFFF);
    }
    void TearDown() override { delete m_frame; }  // at once: the bound values die with us

    void AddRingLineAndGlyph()
    {
        CVElement ring;
        ring.m_nType = CVElement::kCircle;
        ring.SetCircleRadius(100.0);
        ring.m_crPen = kRed;
        m_view->AddElementCopy(&ring, nullptr);
        CVElement line;
        line.m_nType = CVElement::kLine;
        line.SetPoints(0.0, 0.0, 0.0, 100.0);  // from the centre to nine o'clock
        line.m_crPen = kBlue;
        line.m_nPenWidth = 2;
        m_view->AddElementCopy(&line, nullptr);
        CVElement glyph;
        glyph.m_nType = CVElement::kLabel;
        glyph.m_strText = "1";  // the Moon
        glyph.m_font = MakeLogFont(kGlyphFontFace, -20);
        glyph.m_dFontHeight = -20.0;
        glyph.SetPoint1(90.0, 50.0);  // below the centre
        glyph.m_crPen = kGreen;
        m_view->AddElementCopy(&glyph, nullptr);
    }

    void Fit(const KzRect& rect)
    {
        m_view->SetDrawRect(&rect);
        m_view->ZoomToFit();
        m_view->CenterExtents();
    }

    wxFrame* m_frame = nullptr;
    CVView* m_view = nullptr;
};

TEST_F(ViewPicture, ElementsLandWhereThePolarGeometryPutsThem)
{
    AddRingLineAndGlyph();
    Fit(KzRect{0, 0, 300, 300});
    ASSERT_DOUBLE_EQ(m_view->GetZoom(), 1.485);  // the ring spans 200 units
    const wxImage image = DrawViewPicture(*m_view).ConvertToImage();
    ASSERT_EQ(image.GetWidth(), 300);
    // Centre at (150, 150); the ring passes 148.5 pixels from it.
    EXPECT_TRUE(InkedNear(image, 1, 150, kRed));
    EXPECT_TRUE(InkedNear(image, 298, 150, kRed));
    EXPECT_TRUE(InkedNear(image, 150, 1, kRed));
    EXPECT_TRUE(InkedNear(image, 255, 255, kRed));
    EXPECT_FALSE(InkedNear(image, 150, 40, kRed));
    // The line runs left from the centre.
    for (int x : {10, 60, 120, 148})
        EXPECT_TRUE(InkedNear(image, x, 150, kBlue, 1)) << x;
    EXPECT_FALSE(InkedNear(image, 200, 150, kBlue));
    // The Moon's glyph stands centred 74 pixels below the centre, 30 pixels high.
    int inked = 0, stray = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            if (Inked(image, x, y, kGreen)) {
                const bool inBox = x >= 130 && x <= 170 && y >= 205 && y <= 245;
                (inBox ? inked : stray)++;
            }
    EXPECT_GT(inked, 40);
    EXPECT_EQ(stray, 0);
}

// The window paints through a memory bitmap placed at the drawing rectangle's corner;
// print and export draw straight onto their device. Both give the same pixels, also when
// the buffered picture, painted unchanged again, is copied from where it is kept.
TEST_F(ViewPicture, BufferedAndDirectDrawingGiveTheSamePixels)
{
    AddRingLineAndGlyph();
    const KzRect rect{37, 21, 337, 281};
    Fit(rect);
    auto draw = [this](BOOL buffered) {
        wxBitmap bitmap(400, 320, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxLIGHT_GREY_BRUSH);
        dc.Clear();
        m_view->SetDoubleBuffer(buffered);
        m_view->OnDraw(dc);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    };
    const wxImage direct = draw(FALSE);
    // Drawn, drawn and kept, then put back whole.
    wxImage buffered;
    for (int paint = 0; paint < 3; ++paint) {
        buffered = draw(TRUE);
        int differing = 0;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 400; ++x)
                differing += buffered.GetRed(x, y) != direct.GetRed(x, y) ||
                             buffered.GetGreen(x, y) != direct.GetGreen(x, y) ||
                             buffered.GetBlue(x, y) != direct.GetBlue(x, y);
        EXPECT_EQ(differing, 0) << paint;
    }
    // The picture sits in the rectangle: its centre at the rectangle's middle, the
    // grey outside untouched.
    EXPECT_TRUE(InkedNear(buffered, 37 + 150 - 60, 21 + 130, kBlue, 1));
    EXPECT_EQ(buffered.GetRed(10, 10), wxLIGHT_GREY->Red());
    EXPECT_EQ(buffered.GetRed(37, 21), 255);
}

// A dashed aspect line is drawn as separate dashes.
TEST_F(ViewPicture, DashedLineLeavesGaps)
{
    CVElement ring;
    ring.m_nType = CVElement::kCircle;
    ring.SetCircleRadius(100.0);
    ring.m_bVisible = 0;
    m_view->AddElementCopy(&ring, nullptr);
    CVElement line;
    line.m_nType = CVElement::kLine;
    line.SetPoints(0.0, 90.0, 180.0, 90.0);
    line.m_crPen = kBlue;
    line.m_nLineStyle = 2;  // equal dashes and gaps
    m_view->AddElementCopy(&line, nullptr);
    Fit(KzRect{0, 0, 202, 202});
    m_view->SetZoom(1.0);
    m_view->SetOffsets(101.0, 101.0);
    const wxImage image = DrawViewPicture(*m_view).ConvertToImage();
    int runs = 0;
    bool inDash = false;
    for (int x = 20; x < 180; ++x) {
        const bool ink = Inked(image, x, 101, kBlue) || Inked(image, x, 100, kBlue);
        if (ink && !inDash)
            ++runs;
        inDash = ink;
    }
    EXPECT_NEAR(runs, 160 / 8, 1);
}

}  // namespace
