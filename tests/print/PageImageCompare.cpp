/*
 * Judges rendered pages by their pixels, in two ways. ComparePages sets two images side by side
 * and gathers ink counts, unmatched ink and content boxes into a PageDifference, which Agree then
 * weighs against a reach and a share. The other way checks one image against the words parsed from
 * a PDF's text listing: CountInkedWords, LetterInk and WordInkBox multiply word coordinates by a
 * scale to get pixels. Both rest on the same test for ink, and the first two word checks also
 * measure against the ground around the word.
 */
#include "PageImageCompare.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace kztest {

namespace {

int Chroma(const std::uint8_t* p) { return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}); }

// Two pixels alike: grey ink matches grey ink of any weight (a thin line drawn lighter by
// one renderer); a coloured pixel matches only one whose channels are near its own, so
// red or light green do not pass for black.
bool Alike(const std::uint8_t* a, const std::uint8_t* b)
{
    // Just b is tested for ink, because Unmatched passes a stroke's core as a. Black against a
    // grey of 190 matches, since 570 is below the 600 of IsInk.
    if (Chroma(a) <= 60 && Chroma(b) <= 60)
        return IsInk(b);
    // Reached when at least one pixel is coloured. Black against (0,0,100) passes with a
    // difference of 100; black against (255,0,0) fails on the first channel.
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(a[i]) - int(b[i])) > 120)
            return false;
    return true;
}

// Ink of the page that no like pixel of the other page has within the reach.
int Unmatched(const RgbImage& page, const RgbImage& other, int reach)
{
    int unmatched = 0;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            const std::uint8_t* p = page.At(x, y);
            // Only the core of a stroke (dark or clearly coloured): its faint edge may fall
            // either way.
            const bool core = p[0] + p[1] + p[2] < 3 * 128 ||
                              std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 60;
            // The core limit is stricter than IsInk: a grey of 180 adds to InkCount but is not
            // looked for here. Core pixels are also ink, so the unmatched count cannot exceed the
            // ink count.
            if (!core)
                continue;
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy)
                for (int dx = -reach; dx <= reach && !found; ++dx) {
                    const int ox = x + dx, oy = y + dy;
                    // The bounds come first, so At is not called for a place off the other page. A
                    // reach of 2 looks at up to 25 places and stops at the first match.
                    found = ox >= 0 && oy >= 0 && ox < other.width && oy < other.height &&
                            Alike(p, other.At(ox, oy));
                }
            unmatched += !found;
        }
    return unmatched;
}

int InkCount(const RgbImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            ink += IsInk(image.At(x, y));
    return ink;
}

}  // namespace

// The right and bottom ends are exclusive and the area is clipped to the image: x from -5 to 10
// paints columns 0 to 9.
void RgbImage::Fill(int x0, int y0, int x1, int y1, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
            std::uint8_t* p = At(x, y);
            p[0] = r;
            p[1] = g;
            p[2] = b;
        }
}

// Ink is darker than a mean of 200 or clearly coloured. A grey of 200 sums to exactly 600 and is
// not ink; pale yellow (255,255,190) is, by its spread of 65.
bool IsInk(const std::uint8_t* p)
{
    const int high = std::max({p[0], p[1], p[2]}), low = std::min({p[0], p[1], p[2]});
    return (p[0] + p[1] + p[2]) < 3 * 200 || high - low > 60;
}

namespace {

// Both limits are wider than those of IsInk, so what is ink is faint ink too and the faint box
// encloses the ink box. A grey of 220 is faint ink but not ink.
bool IsFaintInk(const std::uint8_t* p) { return (p[0] + p[1] + p[2]) < 3 * 235 || Chroma(p) > 30; }

template <typename Inked>
InkBox BoxOf(const RgbImage& image, Inked inked)
{
    InkBox box;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (inked(image.At(x, y)))
                box.Add(x, y);
    return box;
}

// The content's edges lie within the reach of the other page's, faint pixels included.
bool WithinBox(const InkBox& inner, const InkBox& outer, int reach)
{
    // Asks just that inner does not stick out; a much smaller inner passes. Agree therefore calls
    // it once in each direction.
    return inner.left >= outer.left - reach && inner.top >= outer.top - reach &&
           inner.right <= outer.right + reach && inner.bottom <= outer.bottom + reach;
}

}  // namespace

InkBox FindInkBox(const RgbImage& image) { return BoxOf(image, IsInk); }

InkBox FindFaintInkBox(const RgbImage& image) { return BoxOf(image, IsFaintInk); }

PageDifference ComparePages(const RgbImage& a, const RgbImage& b, int reach)
{
    PageDifference d;
    // A size within the reach is the same paper rounded otherwise: compared where both are.
    if (std::abs(a.width - b.width) > reach || std::abs(a.height - b.height) > reach) {
        // Ink on pages of unlike size counts as unmatched in full, which no share below 1 lets
        // through.
        d.unmatchedA = d.inkA = InkCount(a);
        d.unmatchedB = d.inkB = InkCount(b);
        d.boxA = FindInkBox(a);
        d.boxB = InkBox{0, 0, b.width - 1, b.height - 1};
        d.faintA = FindFaintInkBox(a);
        d.faintB = d.boxB;
        return d;
    }
    d.inkA = InkCount(a);
    d.inkB = InkCount(b);
    // One direction is not enough: the first call misses ink that stands on b alone, the second
    // ink that stands on a alone.
    d.unmatchedA = Unmatched(a, b, reach);
    d.unmatchedB = Unmatched(b, a, reach);
    d.boxA = FindInkBox(a);
    d.boxB = FindInkBox(b);
    d.faintA = FindFaintInkBox(a);
    d.faintB = FindFaintInkBox(b);
    return d;
}

// The reach loosens the box edges here; the unmatched counts were settled by the reach given to
// ComparePages. With 1000 ink pixels and a share of 0.02, 20 unmatched pass and 21 fail.
bool PageDifference::Agree(int reach, double share) const
{
    if (boxA.Empty() != boxB.Empty())
        return false;
    if (!boxA.Empty() && (!WithinBox(boxA, faintB, reach) || !WithinBox(boxB, faintA, reach)))
        return false;
    return unmatchedA <= share * std::max(inkA, 1) && unmatchedB <= share * std::max(inkB, 1);
}

// The faint boxes are left out although Agree uses them, so a refusal over the edges may not be
// explained by the numbers printed.
std::string PageDifference::Describe() const
{
    char text[256];
    std::snprintf(text, sizeof text,
                  "ink %d / %d pixels, unmatched %d / %d, content (%d,%d)-(%d,%d) / (%d,%d)-(%d,%d)", inkA, inkB,
                  unmatchedA, unmatchedB, boxA.left, boxA.top, boxA.right, boxA.bottom, boxB.left, boxB.top,
                  boxB.right, boxB.bottom);
    return text;
}

// Reads the number after the first "Pages:", whose length is the 6; atoi skips the blanks between.
// Without the label the result is -1, with no number after it 0.
int PdfInfoPages(const std::string& info)
{
    const auto at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

std::vector<PdfWord> ParsePdfWords(const std::string& html)
{
    std::vector<PdfWord> words;
    for (std::size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
        PdfWord w;
        // The four attributes must stand in this order, or the word is skipped and the search goes
        // on from the next character.
        if (std::sscanf(html.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &w.x0, &w.y0,
                        &w.x1, &w.y1) != 4)
            continue;
        const std::size_t from = html.find('>', at);
        const std::size_t to = html.find("</word>", at);
        if (from == std::string::npos || to == std::string::npos || to < from)
            continue;
        // The text is taken as it stands in the markup, so an entity such as &amp; is not turned
        // back into its character.
        w.text = html.substr(from + 1, to - from - 1);
        words.push_back(w);
    }
    return words;
}

namespace {

int Brightness(const std::uint8_t* p) { return p[0] + p[1] + p[2]; }

// The ground a word stands on: the commonest colour on the outline of its box grown by
// the margin, the paper's white where the outline leaves the page.
std::array<std::uint8_t, 3> GroundAround(const RgbImage& page, int left, int top, int right, int bottom)
{
    std::map<std::array<std::uint8_t, 3>, int> seen;
    auto look = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < page.width && y < page.height) {
            const std::uint8_t* p = page.At(x, y);
            ++seen[{p[0], p[1], p[2]}];
        }
    };
    for (int x = left; x <= right; ++x) {
        look(x, top);
        look(x, bottom);
    }
    // Leaves out the top and bottom rows, so the corners are not counted twice.
    for (int y = top + 1; y < bottom; ++y) {
        look(left, y);
        look(right, y);
    }
    std::array<std::uint8_t, 3> ground{255, 255, 255};
    int most = 0;
    // The map is sorted by colour and the comparison is strict, so of two equally common colours
    // the lower one wins, black before white.
    for (const auto& [colour, count] : seen)
        if (count > most) {
            most = count;
            ground = colour;
        }
    return ground;
}

}  // namespace

int CountInkedWords(const std::vector<PdfWord>& words, const RgbImage& page, double scale,
                    std::vector<std::string>* hidden)
{
    // As far from the ground as a grey of 160 is from white: the core of a letter's stroke,
    // not its antialiased edge.
    constexpr int kContrast = 3 * (255 - 160);
    int inked = 0;
    for (const PdfWord& w : words) {
        const double cx = (w.x0 + w.x1) / 2 * scale, cy = (w.y0 + w.y1) / 2 * scale;
        // Looks at the middle 80 percent of the width and 70 percent of the height, at least a
        // pixel each way. A word from 10 to 30 at scale 2 has its centre at 40 and is searched
        // from 24 to 56.
        const double rx = std::max(1.0, (w.x1 - w.x0) * 0.4 * scale);
        const double ry = std::max(1.0, (w.y1 - w.y0) * 0.35 * scale);
        // A point around the box: the ground beside the letters, not their ink.
        const int margin = std::max(1, int(std::lround(scale)));
        const auto ground = GroundAround(page, int(w.x0 * scale) - margin, int(w.y0 * scale) - margin,
                                         int(w.x1 * scale) + margin, int(w.y1 * scale) + margin);
        bool dark = false;
        for (int y = int(cy - ry); y <= int(cy + ry) && !dark; ++y)
            for (int x = int(cx - rx); x <= int(cx + rx) && !dark; ++x)
                dark = x >= 0 && y >= 0 && x < page.width && y < page.height && IsInk(page.At(x, y)) &&
                       std::abs(Brightness(page.At(x, y)) - Brightness(ground.data())) > kContrast;
        // The list of hidden words is optional and is added to, not cleared first.
        inked += dark;
        if (!dark && hidden)
            hidden->push_back(w.text);
    }
    return inked;
}

// Sums how much darker than the ground each pixel is, in units of a black pixel on white. On
// white, a grey of 102 adds (765 - 306) / 765 = 0.6, so soft edges count by their part; pixels
// lighter than the ground add nothing.
double LetterInk(const PdfWord& word, const RgbImage& page, double scale)
{
    const int left = int(std::floor(word.x0 * scale)) - 1, right = int(std::ceil(word.x1 * scale)) + 1;
    const int top = int(std::floor(word.y0 * scale)) - 1, bottom = int(std::ceil(word.y1 * scale)) + 1;
    // The outline lies one pixel outside the summed area, so the ground is not read from pixels
    // that are themselves counted.
    const int ground = Brightness(GroundAround(page, left - 1, top - 1, right + 1, bottom + 1).data());
    double ink = 0;
    for (int y = std::max(0, top); y <= bottom && y < page.height; ++y)
        for (int x = std::max(0, left); x <= right && x < page.width; ++x)
            ink += std::max(0, ground - Brightness(page.At(x, y)));
    return ink / (3 * 255);
}

// Pixels that also lie in another word's box are left out. The word is told from the others by its
// address, so it must be an element of that same vector: a copy would find itself among the others
// and give a box without pixels.
InkBox WordInkBox(const PdfWord& word, const std::vector<PdfWord>& others, const RgbImage& page, double scale)
{
    // The far edges are exclusive, so a pixel on the border of two touching words belongs to one
    // of them. The loop starts at the truncated coordinate, and this rejects column 10 for a word
    // that begins at 10.6.
    auto within = [scale](const PdfWord& w, int x, int y) {
        return x >= w.x0 * scale && x < w.x1 * scale && y >= w.y0 * scale && y < w.y1 * scale;
    };
    InkBox box;
    for (int y = std::max(0, int(word.y0 * scale)); y < std::min(page.height, int(std::ceil(word.y1 * scale))); ++y)
        for (int x = std::max(0, int(word.x0 * scale)); x < std::min(page.width, int(std::ceil(word.x1 * scale))); ++x)
            if (within(word, x, y) && IsInk(page.At(x, y)) &&
                std::none_of(others.begin(), others.end(), [&](const PdfWord& o) { return &o != &word && within(o, x, y); }))
                box.Add(x, y);
    return box;
}

}  // namespace kztest
