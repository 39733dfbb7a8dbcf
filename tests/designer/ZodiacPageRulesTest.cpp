// The zodiac page: radius and size sliders, the sign colours, the resets (radius 76.9
// and size -10 at the base radius 200), and "Tierkreis - Bilder" showing on the open
// chart at its next drawing.
#include <gtest/gtest.h>

#include "CKosmos.h"
#include "ChartObjectKinds.h"
#include "DesignerTestSupport.h"
#include "ZodiacPageRules.h"

namespace {

using kztest::DesignerTest;

// Drives ZodiacPageRules directly and checks what each change leaves in the open layout, the sign
// colours and g_layoutMirror. The rules act through the fixture's link, whose recorded calls tell
// a repaint from a rebuild. A glyph can be read only after Build(), because SignGlyphOnChart
// prepares the elements already in the view and looks one up.
class ZodiacPage : public DesignerTest {
protected:
    std::string SignGlyphOnChart(int sign)
    {
        state.PrepareDrawing(view, layout());
        const CVElement* glyph = Find(kKindSignGlyph, sign);
        return glyph ? glyph->m_strText : "?";
    }

    ZodiacPageRules rules{link};
};

TEST_F(ZodiacPage, SlidersSetRadiusAndSize)
{
    // The default radius is about 76.923; the whole-number slider cuts the fraction off instead of
    // rounding to 77.
    EXPECT_EQ(rules.RadiusSlider().nPos, 76);
    EXPECT_EQ(rules.SizeSlider().nPos, 10);
    EXPECT_EQ(rules.SizeSlider().range.nMin, 8);
    EXPECT_EQ(rules.SizeSlider().range.nMax, 60);
    ASSERT_TRUE(rules.MoveRadius(90));
    ASSERT_TRUE(rules.MoveSize(14));
    EXPECT_DOUBLE_EQ(layout().m_dSignRadius, 90.0);
    // The layout keeps the size negative while slider and label show it positive, so 14 becomes
    // -14.
    EXPECT_DOUBLE_EQ(layout().m_dSignSize, -14.0);
    EXPECT_EQ(rules.RadiusLabel(), "Radius 90");
    EXPECT_EQ(rules.SizeLabel(), "Größe 14");
    // The mirror holds the base radius divided by the value: 90 is stored as 200 / 90, about
    // 2.222, and the size keeps its sign.
    EXPECT_NEAR(g_layoutMirror.dRadixSettings[2], 200.0 / 90.0, 1e-12);
    EXPECT_NEAR(g_layoutMirror.dRadixSettings[5], 200.0 / -14.0, 1e-12);
    // Beyond the ends the slider cannot go.
    ASSERT_TRUE(rules.MoveRadius(500));
    EXPECT_DOUBLE_EQ(layout().m_dSignRadius, 102.0);
}

TEST_F(ZodiacPage, ResetsOfRadiusSizeColoursAndAll)
{
    rules.MoveRadius(40);
    rules.MoveSize(30);
    ASSERT_TRUE(rules.Select(7));
    ASSERT_TRUE(rules.PickColour(0xABCDEF));
    EXPECT_EQ(g_crSignColors[7], 0xABCDEFu);
    EXPECT_EQ(g_layoutMirror.crZodColor[7], 0xABCDEFu);
    rules.SetPictures(true);

    ASSERT_TRUE(rules.ResetRadius());
    EXPECT_NEAR(layout().m_dSignRadius, 76.923, 0.001);
    EXPECT_EQ(rules.RadiusLabel(), "Radius 76");
    ASSERT_TRUE(rules.ResetSize());
    EXPECT_DOUBLE_EQ(layout().m_dSignSize, -10.0);
    ASSERT_TRUE(rules.ResetColours());
    EXPECT_EQ(g_crSignColors[7], 0x800000u);
    EXPECT_EQ(g_bZodiacPictures, 1) << "only \"Alles\" clears the pictures";

    // The single resets have already restored the radius, so it is moved again to give ResetAll
    // something to undo.
    rules.MoveRadius(40);
    ASSERT_TRUE(rules.ResetAll());
    EXPECT_NEAR(layout().m_dSignRadius, 76.923, 0.001);
    EXPECT_EQ(g_bZodiacPictures, 0);
    EXPECT_EQ(g_layoutMirror.nTKZeichen, 0);
}

TEST_F(ZodiacPage, PicturesShowOnTheOpenChartAtOnce)
{
    Build();
    const std::string plain = SignGlyphOnChart(0);
    ASSERT_TRUE(rules.SetPictures(true));
    EXPECT_EQ(g_layoutMirror.nTKZeichen, 1);
    EXPECT_TRUE(link.Called("repaint"));
    EXPECT_FALSE(link.Called("rebuild")) << "no rebuild is needed";
    const std::string pictures = SignGlyphOnChart(0);
    EXPECT_NE(plain, pictures);
    EXPECT_EQ(pictures, std::string(1, CKosmos::GetSignGlyphChar(0)));
    ASSERT_TRUE(rules.SetPictures(false));
    EXPECT_EQ(SignGlyphOnChart(0), plain);
}

TEST_F(ZodiacPage, NoSelectedSignColoursTheFirst)
{
    doc.m_nSelectedSign = -1;
    ASSERT_TRUE(rules.PickColour(0x010203));
    EXPECT_EQ(g_crSignColors[0], 0x010203u);
    // Signs are numbered 0 to 11, so 12 is refused.
    EXPECT_FALSE(rules.Select(12));
}

}  // namespace
