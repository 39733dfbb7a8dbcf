/*
 * Reduces a chart document to four groups of bars and one glyph string per category.
 * ComputeWeightings builds a Counter for a single use: Collect first turns the shown bodies into
 * lists of sign and house, and the counting methods then only filter those lists. The variant,
 * fixed from the chart kind at construction, decides which chart's bodies are read, whether a
 * category gets one bar or two, and whether bars carry captions.
 */
#include "WeightingCounts.h"

#include <cstdio>

#include "CAstroCalc.h"
#include "CLayOut.h"
#include "CPlanet.h"
#include "ChartDocument.h"
#include "ChartKind.h"
#include "StringTable.h"

namespace {

// Flags of Widder .. Fische.
constexpr int kSignFlags[12] = {137, 274, 196, 289, 138, 276, 193, 290, 140, 273, 194, 292};

struct Category {
    int flag;       // sign flag, or the quadrant 1..4 as a negative number
    COLORREF one;   // bar colour of one chart and of chart 1
    COLORREF two;   // of chart 2
    unsigned label; // transit caption: first letter of this string
};

constexpr COLORREF kRed = KzRgb(255, 0, 0), kDarkRed = KzRgb(192, 0, 0);
constexpr COLORREF kGreen = KzRgb(0, 255, 0), kDarkGreen = KzRgb(0, 192, 0);
constexpr COLORREF kBlue = KzRgb(0, 0, 255), kDarkBlue = KzRgb(0, 0, 192);
constexpr COLORREF kYellow = KzRgb(255, 255, 0), kDarkYellow = KzRgb(192, 192, 0);

// The order of each sign table must follow WeightingCategory, because a table index is added to
// the group's first glyph row.
const Category kQualities[] = {{kSignCardinal, kRed, kDarkRed, 7172},
                               {kSignFixed, kGreen, kDarkGreen, 7173},
                               {kSignMutable, kBlue, kDarkBlue, 7174}};
// Air precedes water as in WeightingCategory, although its flag bit is the higher one.
const Category kElements[] = {{kSignFire, kRed, kDarkRed, 7175},
                              {kSignEarth, kGreen, kDarkGreen, 7176},
                              {kSignAir, kYellow, kDarkYellow, 7177},
                              {kSignWater, kBlue, kDarkBlue, 7178}};
const Category kEnergies[] = {{kSignMale, kRed, kDarkRed, 7179}, {kSignFemale, kBlue, kDarkBlue, 7180}};
// One string serves all four quadrants; the digit is appended when the bars are made.
constexpr unsigned kQuadrantLabel = 7181;

// One chart body: where it stands.
struct Placed {
    int body;
    int sign;
    // 1..12, or 0 for a body counted by sign only.
    int house;
};

enum class Variant { OneChart, Synastrie, Transit };

// Synastrie is tested first, so it takes the two-chart path whatever HasMovingChart answers for
// it.
Variant VariantOf(UINT kind)
{
    if (kind == kChartSynastrie)
        return Variant::Synastrie;
    return HasMovingChart(kind) ? Variant::Transit : Variant::OneChart;
}

// Three houses make a quadrant: house 7 gives (7 - 1) / 3 + 1 = 3. House 0 or any other value
// outside 1..12 gives 0, which matches no quadrant.
int QuadrantOf(int house) { return house >= 1 && house <= 12 ? (house - 1) / 3 + 1 : 0; }

std::string FirstLetter(unsigned id)
{
    const std::string text = LoadKzString(id);
    return text.empty() ? std::string() : text.substr(0, 1);
}

// Keeps a reference to the document, which must outlive it and have both its layout and its
// calculation.
class Counter {
public:
    explicit Counter(const CChartDocument& doc) : m_doc(doc), m_variant(VariantOf(doc.ChartKind)) {}

    // Call once per Counter: Collect appends to the lists, so a second call would count each body
    // twice.
    Weightings Count()
    {
        Collect();
        Weightings w;
        CountSigns(kQualities, 3, kCardinal, w.qualities, w);
        CountSigns(kElements, 4, kFire, w.elements, w);
        CountSigns(kEnergies, 2, kMale, w.energies, w);
        CountQuadrants(w);
        return w;
    }

private:
    // The bodies counted, per chart (one list for one chart and the transit kinds).
    void Collect()
    {
        const CLayOut& layout = *m_doc.m_pLayOut;
        const CAstroCalc& calc = *m_doc.m_pAstroCalc;
        switch (m_variant) {
        case Variant::OneChart:
            // Bodies 14 and 15 get house 0: they count in the sign groups but in no quadrant, so
            // the quadrant bars can add up to less than the others.
            for (int b = 0; b < 16; ++b)
                if (layout.IsBodyShown(b))
                    m_charts[0].push_back({b, calc.GetSign(b), b <= 13 ? calc.GetHouseOfPlanet(b, 1) : 0});
            break;
        case Variant::Synastrie:
            // Here houses stop at body 12, so body 13 has no quadrant, unlike in one chart.
            for (int b = 0; b < 16; ++b) {
                if (layout.IsBodyShown(b))
                    m_charts[0].push_back({b, calc.GetSign(b), b <= 12 ? calc.GetHouse(b) : 0});
                if (layout.IsSecondBodyShown(b))
                    m_charts[1].push_back({b, calc.GetSign2(b), b <= 12 ? calc.GetHouse2(b) : 0});
            }
            break;
        case Variant::Transit:
            // The moving bodies come from the second chart's accessors but go into list 0, the
            // only one read when Charts() is 1.
            for (int b = 0; b < 13; ++b)
                if (layout.IsSecondBodyShown(b))
                    m_charts[0].push_back({b, calc.GetSign2(b), calc.GetHouse2(b)});
            break;
        }
    }

    int Charts() const { return m_variant == Variant::Synastrie ? 2 : 1; }

    // The glyphs of the bodies a test picks: two charts with their markers.
    template <class Test>
    std::pair<std::array<int, 2>, std::string> CountAndGlyphs(Test test) const
    {
        // The count of a chart that is not visited stays 0. In Synastrie both markers are written
        // even when no body passes, so an empty row reads "n m".
        std::array<int, 2> counts = {0, 0};
        std::string glyphs;
        for (int chart = 0; chart < Charts(); ++chart) {
            if (m_variant == Variant::Synastrie)
                glyphs += chart == 0 ? "n" : " m";
            for (const Placed& p : m_charts[chart]) {
                if (!test(p))
                    continue;
                ++counts[chart];
                glyphs += kBodyGlyphs[p.body];
            }
        }
        return {counts, glyphs};
    }

    // Synastrie appends two neighbouring bars per category, so three qualities give six bars; the
    // other variants append one. Only Transit uses the label, cut to 15 characters by the buffer.
    void AddBars(const std::array<int, 2>& counts, const std::string& label, COLORREF one, COLORREF two,
                 std::vector<CChartElement>& bars) const
    {
        CChartElement bar;
        char caption[16] = "";
        if (m_variant == Variant::Transit)
            std::snprintf(caption, sizeof caption, "%s", label.c_str());
        bar.Set(counts[0], caption, "", one);
        bars.push_back(bar);
        if (m_variant == Variant::Synastrie) {
            bar.Set(counts[1], "", "", two);
            bars.push_back(bar);
        }
    }

    void CountSigns(const Category* categories, int n, int firstRow, std::vector<CChartElement>& bars,
                    Weightings& w) const
    {
        // A sign belongs to a category when its flags share the category's bit: sign 0 has 137 =
        // 128 + 8 + 1, so it counts as male, fire and cardinal. For the elements firstRow is 3, so
        // air at i = 2 fills glyph row 5.
        for (int i = 0; i < n; ++i) {
            const int flag = categories[i].flag;
            auto [counts, glyphs] = CountAndGlyphs([flag](const Placed& p) { return (GetSignQualityFlags(p.sign) & flag) != 0; });
            w.glyphs[firstRow + i] = glyphs;
            AddBars(counts, FirstLetter(categories[i].label), categories[i].one, categories[i].two, bars);
        }
    }

    void CountQuadrants(Weightings& w) const
    {
        // Quadrant bars: the fourth is yellow in one chart, the third in the others.
        const bool oneChart = m_variant == Variant::OneChart;
        const COLORREF one[4] = {kRed, kGreen, oneChart ? kYellow : kBlue, oneChart ? kBlue : kYellow};
        // Used only for the second Synastrie bar, hence the same blue-then-yellow order as the
        // first bar has there.
        const COLORREF two[4] = {kDarkRed, kDarkGreen, kDarkBlue, kDarkYellow};
        const std::string letter = FirstLetter(kQuadrantLabel);
        for (int q = 1; q <= 4; ++q) {
            auto [counts, glyphs] = CountAndGlyphs([q](const Placed& p) { return QuadrantOf(p.house) == q; });
            w.glyphs[kQuadrant1 + q - 1] = glyphs;
            AddBars(counts, letter + std::to_string(q) + ":", one[q - 1], two[q - 1], w.quadrants);
        }
    }

    const CChartDocument& m_doc;
    Variant m_variant;
    std::array<std::vector<Placed>, 2> m_charts;
};

}  // namespace

// The range check keeps a bad sign from indexing past the table; its 0 then matches no category.
int GetSignQualityFlags(int sign) { return sign >= 0 && sign < 12 ? kSignFlags[sign] : 0; }

Weightings ComputeWeightings(const CChartDocument& doc)
{
    // Without layout or calculation the result has no bars and only empty glyph strings; Collect
    // relies on this check.
    if (!doc.m_pLayOut || !doc.m_pAstroCalc)
        return {};
    return Counter(doc).Count();
}
