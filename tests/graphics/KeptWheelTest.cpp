// Drawing into a buffer keeps the wheel: while the wheel would be drawn the same, its
// pixels are put back and only the bodies and aspect lines are drawn over them; any
// change of what the wheel shows draws it again, unless it changes back to a wheel shown
// shortly before. A picture that comes out whole as before is put back whole. Either way
// the picture is the one a plain drawing makes.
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
// those calls again. Copies of the wheel and of the whole picture are counted apart.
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
        m_takenTexts.push_back(texts.size());
        return kept;
    }
    bool PutSnapshot(const CSurfaceSnapshot& snapshot, const KzRect& area) override
    {
        const auto& kept = dynamic_cast<const Kept&>(snapshot);
        if (!(kept.area == area))
            return false;
        static_cast<RecordingSurface&>(*this) = kept.calls;
        m_putTexts.push_back(texts.size());
        return true;
    }

    // Sorts the copies taken and put back since the last call: a copy of the whole
    // picture holds every text the picture shows, a wheel's lacks the bodies'.
    void Count(std::size_t wholeTexts)
    {
        for (std::size_t n : m_takenTexts)
            ++(n == wholeTexts ? picturesTaken : taken);
        for (std::size_t n : m_putTexts)
            ++(n == wholeTexts ? picturesPut : put);
        m_takenTexts.clear();
        m_putTexts.clear();
    }
    // The wheel came from a copy, alone or within the whole picture.
    int WheelsBack() const { return put + picturesPut; }

    int taken = 0;
    int put = 0;
    int picturesTaken = 0;
    int picturesPut = 0;

private:
    std::vector<std::size_t> m_takenTexts;
    std::vector<std::size_t> m_putTexts;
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
        buffer.Count(plain.texts.size());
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
        // Nothing drawn over the wheel changed either: the whole picture comes back.
        bool whole;
    };
    const Case cases[] = {
        {"nothing", [] {}, true, true},
        // Zoomed by hand: a fitted picture is centred again on the moved glyphs' extents.
        {"the moving chart a day on",
         [this] {
             doc.m_dtTransitMoment = doc.m_dtTransitMoment + COleDateTimeSpan(1, 0, 0, 0);
             doc.m_pPerson->UpdateDateFields();
             doc.m_pRadix->StartTransit();
             objects.RebuildMovingElements();
         },
         true, false},
        {"a body glyph dragged inward",
         [this] { doc.m_pLayOut->m_dPlanetRadius[0] -= 6.0; }, true, false},
        {"the scale colour", [this] { doc.m_pLayOut->m_crScale = 0x00FF00; }, false, false},
        {"a sign glyph highlighted",
         [this] { view.SetHighlight(Find(kKindSignGlyph, 3)); }, false, false},
        {"the highlight kept", [] {}, true, true},
        // The picture without the highlight was shown before and comes back from its copy.
        {"the highlight gone", [this] { view.ClearHighlight(); }, true, true},
        {"zoomed", [this] { view.SetZoom(view.GetZoom() * 1.1); }, false, false},
        {"the background", [this] { view.SetBackgroundColor(0x102030); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drawn the same twice, the wheel is kept.
        DrawBoth();
        DrawBoth();
        const int back = buffer.WheelsBack(), whole = buffer.picturesPut;
        c.change();
        DrawBoth();
        EXPECT_EQ(buffer.WheelsBack() - back, c.kept ? 1 : 0);
        EXPECT_EQ(buffer.picturesPut - whole, c.whole ? 1 : 0);
    }
}

// The wheel's pixels are copied once it comes out the same twice, or at once when a
// wheel that stayed the same changes (a refit of a stepped chart); not while it changes
// at every drawing. The whole picture is copied once it comes out the same twice. A
// copy of another size is never put back.
TEST_F(KeptWheel, TheWheelIsCopiedWhenItIsLikelyToBeShownAgain)
{
    const KzRect large{0, 0, 1000, 800}, small{0, 0, 640, 480};
    for (int i = 0; i < 3; ++i) {
        view.SetZoom(view.GetZoom() * 1.01);
        DrawBoth(large);
    }
    EXPECT_EQ(buffer.taken, 0);
    EXPECT_EQ(buffer.picturesTaken, 0);
    DrawBoth(large);
    EXPECT_EQ(buffer.taken, 1);
    EXPECT_EQ(buffer.picturesTaken, 1);
    DrawBoth(large);
    EXPECT_EQ(buffer.picturesPut, 1);
    EXPECT_EQ(buffer.put, 0);
    // A steady wheel changed once: copied at the change, put back at the next drawing,
    // where the picture over it is copied.
    DrawBoth(small);
    EXPECT_EQ(buffer.taken, 2);
    EXPECT_EQ(buffer.WheelsBack(), 1);
    DrawBoth(small);
    EXPECT_EQ(buffer.put, 1);
    EXPECT_EQ(buffer.picturesTaken, 2);
    // Changing again and again: the first change is copied, the following ones are not.
    for (int i = 0; i < 3; ++i) {
        view.SetZoom(view.GetZoom() * 1.01);
        DrawBoth(small);
    }
    EXPECT_EQ(buffer.taken, 3);
    EXPECT_EQ(buffer.picturesTaken, 2);
    EXPECT_EQ(buffer.WheelsBack(), 2);
    DrawBoth(large);
    EXPECT_EQ(buffer.taken, 3);
    EXPECT_EQ(buffer.picturesTaken, 2);
    EXPECT_EQ(buffer.WheelsBack(), 2);
}

// Switching between kinds and back: a picture shown before is put back whole from its
// copy once it has come out the same twice, whatever was shown in between; only a few
// wheels are kept, so that going round more of them copies none.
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
        const int back = buffer.WheelsBack(), whole = buffer.picturesPut;
        for (const auto& kind : kinds)
            show(kind);
        // First seen, then drawn again and copied, then put back.
        EXPECT_EQ(buffer.WheelsBack() - back, round < 2 ? 0 : 3);
        EXPECT_EQ(buffer.picturesPut - whole, round < 2 ? 0 : 3);
    }

    // Zoomed one step further each time: more wheels than are kept, going round.
    const double zoom = view.GetZoom();
    const int back = buffer.WheelsBack(), taken = buffer.taken, wholeTaken = buffer.picturesTaken;
    for (int round = 0; round < 3; ++round)
        for (int step = 0; step < 5; ++step) {
            view.SetZoom(zoom * (1.05 + 0.05 * step));
            DrawBoth();
        }
    EXPECT_EQ(buffer.WheelsBack(), back);
    EXPECT_LE(buffer.taken - taken, 1);
    EXPECT_EQ(buffer.picturesTaken, wholeTaken);
}

}  // namespace
