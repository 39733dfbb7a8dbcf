/*
 * Collects cut positions in two passes: first the borders of the right-to-left stretches, found
 * from each character's Unicode direction, then further cuts inside the spans between those
 * borders where a span exceeds the bound. The spans are worked through from left to right and
 * share one list, so the positions come out in increasing order without a sort.
 */
#include "TextPieces.h"

#include <algorithm>

#include <unicode/uchar.h>

namespace TextPieces {

namespace {

enum class Strong { None, LeftToRight, RightToLeft };

Strong DirectionOf(char32_t c)
{
    switch (u_charDirection(static_cast<UChar32>(c))) {
    case U_LEFT_TO_RIGHT: return Strong::LeftToRight;
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC: return Strong::RightToLeft;
    default: return Strong::None;
    }
}

// The cuts around the right-to-left stretches.
std::vector<std::size_t> DirectionCuts(std::u32string_view text)
{
    std::vector<std::size_t> cuts;
    std::size_t stretchStart = 0;
    std::size_t lastRightToLeft = 0;
    bool inStretch = false;
    const auto closeStretch = [&] {
        // Two Latin letters, a space, two Hebrew letters, a space and a Latin letter give the cuts
        // 3 and 5. A stretch that touches an end of the text gets no cut there.
        if (stretchStart > 0)
            cuts.push_back(stretchStart);
        if (lastRightToLeft + 1 < text.size())
            cuts.push_back(lastRightToLeft + 1);
        inStretch = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Strong strong = DirectionOf(text[i]);
        if (strong == Strong::RightToLeft) {
            if (!inStretch) {
                inStretch = true;
                stretchStart = i;
            }
            lastRightToLeft = i;
        } else if (strong == Strong::LeftToRight && inStretch) {
            closeStretch();
        }
    }
    if (inStretch)
        closeStretch();
    return cuts;
}

// A piece [from, to) cut into pieces of at most longest characters, after a space where
// one lies within reach.
void LengthCuts(std::u32string_view text, std::size_t from, std::size_t to, std::size_t longest,
                std::vector<std::size_t>& cuts)
{
    while (to - from > longest) {
        std::size_t cut = from + longest;
        // The space stays with the left piece: "ab cd ef" with a bound of 5 is cut at 3.
        for (std::size_t i = from + longest; i > from + 1; --i)
            if (text[i - 1] == U' ') {
                cut = i;
                break;
            }
        cuts.push_back(cut);
        from = cut;
    }
}

}  // namespace

std::vector<std::size_t> Cuts(std::u32string_view text, std::size_t longest)
{
    // A bound of 0 would leave cut equal to from, and the loop in LengthCuts would never end.
    longest = std::max<std::size_t>(longest, 1);
    const std::vector<std::size_t> direction = DirectionCuts(text);
    std::vector<std::size_t> cuts;
    std::size_t from = 0;
    for (const std::size_t cut : direction) {
        LengthCuts(text, from, cut, longest, cuts);
        cuts.push_back(cut);
        from = cut;
    }
    LengthCuts(text, from, text.size(), longest, cuts);
    return cuts;
}

}  // namespace TextPieces
