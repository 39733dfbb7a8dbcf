#pragma once
// The writing direction a piece of text takes on its own. A printed line of text is laid
// out by the toolkit piece by piece, and each piece takes the direction of its first
// strong letter: a piece that starts with a Hebrew or Arabic word is set right to left as
// a whole, its German words before the Hebrew ones. In a German text each line runs left
// to right; only the right-to-left words within it run the other way.
#include <string>

// True when the first letter with a strong direction (digits, spaces and punctuation
// have none) is written right to left (Hebrew, Arabic and the like).
bool StartsRightToLeft(const std::string& utf8);

// The mark that makes a piece of text run left to right without showing.
inline constexpr char32_t kLeftToRightMark = 0x200E;
