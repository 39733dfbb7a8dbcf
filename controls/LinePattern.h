#pragma once
// The line styles of the line-style list: a repeating pattern of drawn and skipped
// lengths in pixels, for a pen of width w. 0 solid; 1 dashes of w + 4 with gaps of
// w + 4; 2 dots of w with gaps of w + 4; 3 dash, dot; 4 dash, dot, dot (gaps of w + 4
// after each). Style -1 (or any unknown style) draws nothing.
#include <utility>
#include <vector>

// Pairs of (drawn, gap); empty for nothing; one pair with gap 0 for solid.
std::vector<std::pair<int, int>> LinePattern(int style, int width);
// The drawn pieces of a line from x = from to x = to (exclusive) as (start, end) spans.
std::vector<std::pair<int, int>> LinePieces(int style, int width, int from, int to);
