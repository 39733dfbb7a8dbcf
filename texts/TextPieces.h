#pragma once
// Where a text on screen is cut into pieces that are measured and drawn each on its own.
// The toolkit measures and draws each piece of equally formatted text as one line of the
// text engine, which sets a whole piece right to left when its first strong letter is
// Hebrew or Arabic (a German line would then read backwards) and whose positions overflow
// past some hundred thousand letters (a long paragraph would not wrap). So each stretch of
// right-to-left words becomes a piece of its own, and no piece is longer than a bound.
#include <cstddef>
#include <string_view>
#include <vector>

namespace TextPieces {

// The longest piece: short enough to be measured in one go many times over.
inline constexpr std::size_t kLongest = 1024;

// The positions (characters from the start, in increasing order, none at 0 or the end) at
// which the text is cut: before and after each right-to-left stretch (from a right-to-left
// letter to the last right-to-left letter before the next left-to-right one; the spaces,
// digits and marks within stay with it), and within a piece longer than longest after its
// last space that keeps it within that length, else at that length.
std::vector<std::size_t> Cuts(std::u32string_view text, std::size_t longest = kLongest);

}  // namespace TextPieces
