// Drawing into a buffer keeps the wheel: while the wheel would be drawn the same, its
// pixels are put back and only the bodies and aspect lines are drawn over them; any
// change of what the wheel shows draws it again, unless it changes back to a wheel shown
// shortly before. Either way the picture is the one a plain drawing makes.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "CLayOut.h"
#include "CRadix.h"
#include "ChartObjectKinds.h"
#include "ChartPictureFixture.h"

namespace {

using kztest::ChartPictureTest;
using kztest::RecordingSurface;

// A surface whose snapshot is what it has recorded so far; putting it back records
// those calls again.
class SnapshotSurface : public RecordingSurface {
public:
    struct Kept : CSurfaceSnapshot {
        RecordingSurface calls;
        KzRect area;
    };

    std::unique_ptr<CSurfaceSnapshot> TakeSnapshot(const KzRect& area) override
    {
        auto kept = std::make_unique<Kept>();
        kept->calls = *this;
        kept->area = area;
        ++taken;
        return kept;
    }
    bool PutSnapshot(const CSurfaceSnapshot& snapshot, const KzRect& area) override
    {
        const auto& kept = dynamic_cast<const Kept&>(snapshot);
        if (!(kept.area == area))
            return false;
        static_cast<RecordingSurface&>(*this) = kept.calls;
        ++put;
        return true;
    }

    int taken = 0;
    int put = 0;
};

bool SameDrawing(const RecordingSurface& a, const RecordingSurface& b)
{
    auto sameLines = [](const std::vector<kztest::DrawnLine>& x, const std::vector<kztest::DrawnLine>& y) {
        return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const auto& p, const auto& q) {
            return p.x1 == q.x1 && p.y1 == q.y1 && p.x2 == q.x2 && p.y2 == q.y2 && p.colour == q.colour &&
                   p.width == q.width;
        });
    };
    auto sameTexts = std::equal(a.texts.begin(), a.texts.end(), b.texts.begin(), b.texts.end(),
                                [](const auto& p, const auto& q) {
                                    return p.text == q.text && p.x == q.x && p.y == q.y &&
                                           p.colour == q.colour && p.height == q.height;
                                });
    auto sameEllipses = std::equal(a.ellipses.begin(), a.ellipses.end(), b.ellipses.begin(),
                                   b.ellipses.end(), [](const auto& p, const auto& q) {
                                       return p.box == q.box && p.pen == q.pen && p.width == q.width &&
                                              p.filled == q.filled && p.fill == q.fill;
                                   });
    auto sameFills = std::equal(a.fills.begin(), a.fills.end(), b.fills.begin(), b.fills.end(),
                                [](const auto& p, const auto& q) { return p.rect == q.rect && p.colour == q.colour; });
    return sameLines(a.lines, b.lines) && sameLines(a.points, b.points) && sameTexts && sameEllipses && sameFills;
}

class KeptWheel : public ChartPictureTest {
protected:
    void SetUp() override
    {
        ChartPictureTest::SetUp();
        ComputeTransit();
        doc.m_pPerson->UpdateDateFields();
        doc.m_pRadix->StartTransit();
        Build();
        Fit();
    }

    void Fit()
    {
        state.PrepareDrawing(view, *doc.m_pLayOut);
        view.ZoomToFit();
        view.CenterExtents();
    }

    // Drawn into the kept buffer; also drawn plainly, which must give the same calls.
    void DrawBoth(const KzRect& area = {0, 0, 1000, 800})
    {
        buffer.Clear();
        view.DrawPicture(buffer, area, true);
        RecordingSurface plain;
        view.DrawPicture(plain, area, false);
        EXPECT_TRUE(SameDrawing(buffer, plain));
        EXPECT_FALSE(buffer.texts.empty());
    }

    SnapshotSurface buffer;
};

TEST_F(KeptWheel, OnlyWhatTheWheelShowsDrawsItAgain)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        bool kept;
    };
    const Case cases[] = {
        {"nothing", [] {}, true},
        // Zoomed by hand: a fitted picture is centred again on the moved glyphs' extents.
        {"the moving chart a day on",
         [this] {
             doc.m_dtTransitMoment = doc.m_dtTransitMoment + COleDateTimeSpan(1, 0, 0, 0);
             doc.m_pPerson->UpdateDateFields();
             doc.m_pRadix->StartTransit();
             objects.RebuildMovingElements();
         },
         true},
        {"a body glyph dragged inward",
         [this] { doc.m_pLayOut->m_dPlanetRadius[0] -= 6.0; }, true},
        {"the scale colour", [this] { doc.m_pLayOut->m_crScale = 0x00FF00; }, false},
        {"a sign glyph highlighted",
         [this] { view.SetHighlight(Find(kKindSignGlyph, 3)); }, false},
        {"the highlight kept", [] {}, true},
        // The wheel without the highlight was shown before and comes back from its copy.
        {"the highlight gone", [this] { view.ClearHighlight(); }, true},
        {"zoomed", [this] { view.SetZoom(view.GetZoom() * 1.1); }, false},
        {"the background", [this] { view.SetBackgroundColor(0x102030); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drawn the same twice, the wheel is kept.
        DrawBoth();
        DrawBoth();
        const int put = buffer.put;
        c.change();
        DrawBoth();
        EXPECT_EQ(buffer.put - put, c.kept ? 1 : 0);
    }
}

// The wheel's pixels are copied once it comes out the same twice, or at once when a
// wheel that stayed the same changes (a refit of a stepped chart); not while it changes
// at every drawing. A copy of another size is never put back.
TEST_F(KeptWheel, TheWheelIsCopiedWhenItIsLikelyToBeShownAgain)
{
    const KzRect large{0, 0, 1000, 800}, small{0, 0, 640, 480};
    for (int i = 0; i < 3; ++i) {
        view.SetZoom(view.GetZoom() * 1.01);
        DrawBoth(large);
    }
    EXPECT_EQ(buffer.taken, 0);
    DrawBoth(large);
    EXPECT_EQ(buffer.taken, 1);
    DrawBoth(large);
    EXPECT_EQ(buffer.put, 1);
    // A steady wheel changed once: copied at the change, put back at the next drawing.
    DrawBoth(small);
    EXPECT_EQ(buffer.taken, 2);
    EXPECT_EQ(buffer.put, 1);
    DrawBoth(small);
    EXPECT_EQ(buffer.put, 2);
    // Changing again and again: the first change is copied, the following ones are not.
    for (int i = 0; i < 3; ++i) {
        view.SetZoom(view.GetZoom() * 1.01);
        DrawBoth(small);
    }
    EXPECT_EQ(buffer.taken, 3);
    EXPECT_EQ(buffer.put, 2);
    DrawBoth(large);
    EXPECT_EQ(buffer.taken, 3);
    EXPECT_EQ(buffer.put, 2);
}

// Switching between kinds and back: a wheel shown before is put back from its copy once
// it has come out the same twice, whatever was shown in between; only a few wheels are
// kept, so that going round more of them copies none.
TEST_F(KeptWheel, AWheelShownAgainAfterOthersIsPutBack)
{
    const std::function<void()> kinds[] = {
        [this] { ComputeTransit(); },
        [this] { ComputeSynastrie(); },
        [this] { ComputeRadix(); },
    };
    auto show = [this](const std::function<void()>& compute) {
        view.RemoveAllElements();
        compute();
        Build();
        Fit();
        DrawBoth();
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const int put = buffer.put;
        for (const auto& kind : kinds)
            show(kind);
        // First seen, then drawn again and copied, then put back.
        EXPECT_EQ(buffer.put - put, round < 2 ? 0 : 3);
    }

    // Zoomed one step further each time: more wheels than are kept, going round.
    const double zoom = view.GetZoom();
    const int put = buffer.put, taken = buffer.taken;
    for (int round = 0; round < 3; ++round)
        for (int step = 0; step < 5; ++step) {
            view.SetZoom(zoom * (1.05 + 0.05 * step));
            DrawBoth();
        }
    EXPECT_EQ(buffer.put, put);
    EXPECT_LE(buffer.taken - taken, 1);
}

}  // namespace
