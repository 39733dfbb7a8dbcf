#pragma once
// Bitmaps for the BMP tests: patterned pictures of every bit count, and ImageMagick as
// the independent reader and writer.
#include <cstdint>
#include <string>
#include <vector>

#include "CDib.h"

namespace kztest {

// A 13 × 7 picture (odd width: the rows need padding) of the bit count, its colour
// table and pixels filled from ExpectedPixel.
CDib PatternedDib(int bitCount, bool topDown);
// The colour the pattern puts at (x, y), as 0xRRGGBB, computed without the class.
std::uint32_t ExpectedPixel(int bitCount, int x, int y);
std::vector<std::uint8_t> ExpectedRgb(int bitCount, int width, int height);

// ImageMagick's convert (the real one), or empty when missing.
std::string ImageMagickConvert();
// The picture of a file as ImageMagick decodes it, RGB top row first; empty on failure.
std::vector<std::uint8_t> ImageMagickRgb(const std::string& path);

std::string TempBmpDir();
std::vector<std::uint8_t> FileContents(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace kztest
