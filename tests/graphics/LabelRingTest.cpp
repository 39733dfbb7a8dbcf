// Movable glyphs on a wheel with keep-off bands (ring lines, degree scales, the aspect
// circle): where their ring has room they end clear of every band and of each other,
// moving across and along the ring; only a crowd too big for its ring is pushed off it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestVectorView.h"

namespace {

using kztest::TestVectorView;

struct Band {
    double inner, outer;
};

// The whole text cell, as drawn (the box is 0.2, 1, 0.3 and 1.7 units tighter).
struct Cell {
    double left, top, right, bottom;
};

Cell CellOf(const CVElement& e)
{
    return {std::min(e.m_dBoxX1, e.m_dBoxX2) - 0.2, std::min(e.m_dBoxY1, e.m_dBoxY2) - 1.0,
            std::max(e.m_dBoxX1, e.m_dBoxX2) + 0.3, std::max(e.m_dBoxY1, e.m_dBoxY2) + 1.7};
}

// The cell reaches into the band: its nearest point to the centre lies inside the band's
// outer radius and its farthest corner beyond the inner one.
bool Crosses(const CVElement& e, const Band& band)
{
    const Cell c = CellOf(e);
    const double nx = std::clamp(0.0, c.left, c.right), ny = std::clamp(0.0, c.top, c.bottom);
    const double fx = std::max(std::fabs(c.left), std::fabs(c.right));
    const double fy = std::max(std::fabs(c.top), std::fabs(c.bottom));
    return std::hypot(nx, ny) < band.outer && std::hypot(fx, fy) > band.inner;
}

bool Overlap(const CVElement& a, const CVElement& b)
{
    const Cell p = CellOf(a), q = CellOf(b);
    return p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom;
}

// The one-chart wheel: the aspect circle's disc, the degree scale with its two ring
// lines, the zodiac's outer line; the glyphs' ring lies between 32 and 64.
const std::vector<Band> kSingleWheel = {{0.0, 32.0}, {64.0, 64.0}, {64.0, 68.0}, {68.0, 68.0}, {85.0, 85.0}};
// The two-chart wheel adds the partner's degree scale and its ring up to 107.
const std::vector<Band> kTwoCharts = {{0.0, 32.0},  {64.0, 68.0},  {85.0, 85.0},
                                      {85.0, 89.0}, {89.0, 89.0},  {107.0, 107.0}};

struct Glyph {
    double angle, radius;
    std::string text = "p";
    int sharesWith = -1;  // bound to that earlier glyph's radius, as the axis glyphs are
};

// A wheel of bands and fixed labels, then the movable glyphs as the builders add them:
// each bound to a radius of its own.
class Wheel {
public:
    Wheel(const std::vector<Band>& bands, const std::vector<Glyph>& fixed, const std::vector<Glyph>& glyphs)
        : m_bands(bands), m_radii(glyphs.size())
    {
        for (const Band& b : bands)
            view.AddKeepOffBand(b.inner, b.outer);
        for (const Glyph& f : fixed) {
            CVElement label = kztest::Label(f.text, f.angle, f.radius, -4.0);
            label.m_bNoHitTest = 0;
            view.AddElementCopy(&label, nullptr);
        }
        m_fixed = view.GetElementCount();
        for (size_t i = 0; i < glyphs.size(); ++i) {
            m_radii[i] = glyphs[i].radius;
            CVPElement glyph(&m_radii[glyphs[i].sharesWith >= 0 ? glyphs[i].sharesWith : i]);
            static_cast<CVElement&>(glyph) = kztest::Label(glyphs[i].text, glyphs[i].angle, glyphs[i].radius);
            glyph.m_bNoHitTest = 0;
            view.AddElementCopy(&glyph, &m_radii);
        }
    }

    std::vector<const CVElement*> Glyphs() const
    {
        std::vector<const CVElement*> glyphs;
        for (int i = m_fixed; i < view.GetElementCount(); ++i)
            glyphs.push_back(view.GetElementAt(i));
        return glyphs;
    }

    // What went wrong with the labels their ring had room for: a band crossed, a label
    // covered; empty when nothing.
    std::string FaultsOfPlacedLabels() const
    {
        std::string faults;
        for (int i = 0; i < view.GetElementCount(); ++i) {
            const CVElement& e = *view.GetElementAt(i);
            if (e.m_bNoRoomOnRing)
                continue;
            for (const Band& b : m_bands)
                if (Crosses(e, b))
                    faults += e.m_strText + " at " + std::to_string(e.m_dAngle1) + "/" +
                              std::to_string(e.GetRadius1()) + " on " + std::to_string(b.inner) + "-" +
                              std::to_string(b.outer) + "; ";
            for (int j = i + 1; j < view.GetElementCount(); ++j)
                if (Overlap(e, *view.GetElementAt(j)))
                    faults += e.m_strText + " covers another at " + std::to_string(e.m_dAngle1) + "; ";
        }
        return faults;
    }

    TestVectorView view;

private:
    std::vector<Band> m_bands;
    std::vector<double> m_radii;
    int m_fixed = 0;
};

// Glyphs whose rings have room, each case a crowd the old pushing left on a band: a
// conjunction pushed into the aspect circle, a glyph whose corner reaches the degree
// scale, one that stands in the aspect circle's edge, a cluster around a house number,
// and on the partner's ring glyphs between its house numbers and next to its scale.
TEST(LabelRing, GlyphsWithRoomOnTheirRingCrossNoBand)
{
    struct Case {
        const char* what;
        const std::vector<Band>* bands;
        std::vector<Glyph> fixed, glyphs;
    } const cases[] = {
        {"five glyphs within four degrees", &kSingleWheel, {},
         {{10.0, 57.0}, {11.0, 57.0}, {12.0, 57.0}, {13.0, 57.0}, {14.0, 57.0}}},
        {"a retrograde glyph at the degree scale", &kSingleWheel, {}, {{200.0, 59.0, "pR"}}},
        {"a glyph on the aspect circle's edge", &kSingleWheel, {}, {{120.0, 35.0}}},
        {"a conjunction at a house number", &kSingleWheel, {{300.0, 38.4, "10"}},
         {{299.0, 57.0}, {300.0, 57.0}, {301.0, 57.0}, {300.5, 57.0, "pR"}}},
        {"a conjunction on the partner's ring", &kTwoCharts, {{45.0, 95.2, "7"}},
         {{44.0, 100.0}, {45.0, 100.0}, {46.0, 100.0}, {47.0, 100.0, "pR"}}},
        {"partner glyphs at the partner's scale and outer line", &kTwoCharts, {},
         {{90.0, 92.0}, {150.0, 104.0}, {151.0, 100.0}}},
    };
    for (const Case& c : cases) {
        Wheel wheel(*c.bands, c.fixed, c.glyphs);
        EXPECT_EQ(wheel.FaultsOfPlacedLabels(), "") << c.what;
        for (const CVElement* g : wheel.Glyphs()) {
            EXPECT_FALSE(g->m_bNoRoomOnRing) << c.what << ": " << g->m_strText << " at " << g->m_dRestAngle;
            // It stays on its ring, near its tick: at most three cells along it.
            const Cell cell = CellOf(*g);
            EXPECT_GT(g->GetRadius1(), (*c.bands)[0].outer) << c.what;
            EXPECT_LE(std::fabs(g->m_dAngle1 - g->m_dRestAngle) * g->GetRadius1() * CVElement::kDegreeToRadian,
                      3.0 * std::max(cell.right - cell.left, cell.bottom - cell.top) + 1e-6)
                << c.what;
        }
    }
}

// Two glyphs bound to one radius move across the ring together: the second, on the
// degree scale, may not take a radius that carries the first onto a house number.
TEST(LabelRing, GlyphsSharingARadiusMoveAcrossTheRingOnlyWhereBothHaveRoom)
{
    Wheel wheel(kTwoCharts, {{0.0, 101.0, "7"}}, {{0.0, 95.0, "A"}, {45.0, 95.0, "M", 0}});
    EXPECT_EQ(wheel.FaultsOfPlacedLabels(), "");
    const std::vector<const CVElement*> g = wheel.Glyphs();
    EXPECT_FALSE(g[0]->m_bNoRoomOnRing);
    EXPECT_DOUBLE_EQ(g[0]->GetRadius1(), g[1]->GetRadius1());
}

// A glyph with nothing in its way stays where it was put; the first glyph of a
// conjunction keeps its place and the next stacks inward across the ring, at its own
// angle, before any glyph is moved along the ring.
TEST(LabelRing, GlyphsMoveOnlyAsFarAsTheyMust)
{
    Wheel wheel(kSingleWheel, {}, {{100.0, 57.0}, {200.0, 50.0}, {200.0, 50.0}});
    const std::vector<const CVElement*> g = wheel.Glyphs();
    EXPECT_DOUBLE_EQ(g[0]->GetRadius1(), 57.0);
    EXPECT_DOUBLE_EQ(g[0]->m_dAngle1, 100.0);
    EXPECT_DOUBLE_EQ(g[1]->GetRadius1(), 50.0);
    EXPECT_DOUBLE_EQ(g[2]->m_dAngle1, 200.0);
    EXPECT_LT(g[2]->GetRadius1(), 50.0);
    EXPECT_GT(g[2]->GetRadius1(), 32.0);
    EXPECT_DOUBLE_EQ(g[2]->m_dRestRadius, 50.0);
}

// Fourteen glyphs within two degrees on a ring two glyphs high: no spot on the ring is
// left for some of them; those are pushed inward off it (and marked), the others stay
// clear of the bands, and no two glyphs cover each other.
TEST(LabelRing, AStelliumTooBigForItsRingIsPushedOffIt)
{
    const std::vector<Band> narrow = {{0.0, 40.0}, {64.0, 64.0}};
    std::vector<Glyph> stellium;
    for (int i = 0; i < 14; ++i)
        stellium.push_back({30.0 + i / 7.0, 57.0});
    Wheel wheel(narrow, {}, stellium);
    int noRoom = 0;
    for (const CVElement* g : wheel.Glyphs()) {
        noRoom += g->m_bNoRoomOnRing;
        if (g->m_bNoRoomOnRing) {
            EXPECT_LT(g->GetRadius1(), 50.0);
        }
    }
    EXPECT_GT(noRoom, 0);
    EXPECT_LT(noRoom, 14);
    EXPECT_EQ(wheel.FaultsOfPlacedLabels(), "");
    const std::vector<const CVElement*> g = wheel.Glyphs();
    for (size_t a = 0; a < g.size(); ++a)
        for (size_t b = a + 1; b < g.size(); ++b)
            EXPECT_FALSE(Overlap(*g[a], *g[b])) << a << " " << b;
}

// Dropping a dragged glyph elsewhere lays the others out afresh from where they were
// put, each from its own angle: with the first glyph of a conjunction dragged out of
// the ring, each of the others takes the spot the one before it had.
TEST(LabelRing, ADropLaysTheOthersOutAfreshFromTheirOwnAngles)
{
    Wheel wheel(kSingleWheel, {}, {{10.0, 57.0}, {10.0, 57.0}, {10.0, 57.0}, {10.0, 57.0}});
    const std::vector<const CVElement*> g = wheel.Glyphs();
    std::vector<std::pair<double, double>> before;
    for (const CVElement* e : g)
        before.emplace_back(e->m_dAngle1, e->GetRadius1());
    ASSERT_TRUE(std::any_of(before.begin(), before.end(), [](const auto& p) { return p.first != 10.0; }));
    TestVectorView& view = wheel.view;
    view.SetFitted(FALSE);
    view.SetZoom(1.0);
    view.SetOffsets(200.0, 150.0);
    const auto windowPoint = [](double angle, double radius) {
        double x = 0.0, y = 0.0;
        CVElement::PolarToModel(angle, radius, x, y);
        return KzPoint{static_cast<int>(std::lround(x + 200.0)), static_cast<int>(std::lround(y + 150.0))};
    };
    const KzPoint at = windowPoint(10.0, 57.0), out = windowPoint(10.0, 76.0);
    view.OnMouseMove(at.x, at.y);
    view.OnRButtonDown(at.x, at.y);
    ASSERT_TRUE(view.IsDraggingLabel());
    view.OnMouseMove(out.x, out.y);
    view.OnRButtonUp();
    EXPECT_EQ(wheel.FaultsOfPlacedLabels(), "");
    EXPECT_GT(g[0]->GetRadius1(), 68.0);
    for (size_t i = 1; i < g.size(); ++i) {
        EXPECT_NEAR(g[i]->m_dAngle1, before[i - 1].first, 1e-9) << i;
        EXPECT_NEAR(g[i]->GetRadius1(), before[i - 1].second, 1e-9) << i;
    }
}

}  // namespace
