/*
 * Supplies the bitmap tests with a picture whose pixels follow from formulas, and with ways to
 * compare it against an outside reader. PatternedDib fills a bitmap from the same palette and
 * pixel formulas that ExpectedRgb uses, so the expected bytes never pass through the bitmap class.
 * ImageMagickRgb has a file decoded by the external converter into the same plain RGB layout,
 * which lets all results be compared as byte vectors. The remaining helpers find the converter and
 * move whole files to and from memory.
 */
#include "BmpTestSupport.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "MessageCapture.h"

namespace kztest {

namespace {

int ColorCount(int bitCount) { return bitCount <= 8 ? 1 << bitCount : 0; }

// Packs red, green and blue as 0xRRGGBB; entry 0 is 0x0B03C8. The multipliers are odd, so each
// component takes 256 different values over 256 entries and no two entries are alike.
std::uint32_t PaletteColor(int i)
{
    return static_cast<std::uint32_t>((i * 37 + 11) & 255) << 16 | ((i * 91 + 3) & 255) << 8 |
           ((i * 53 + 200) & 255);
}

// Valid only up to 8 bits a pixel; above that ColorCount is 0 and the remainder would divide by
// zero, so callers test the depth first.
int PatternIndex(int bitCount, int x, int y) { return (x * 3 + y * 5) % ColorCount(bitCount); }

// The leftmost pixel sits in the highest bits: at 4 bits, x = 0 is shifted by 4 and x = 1 by 0; at
// 1 bit, x = 0 is shifted by 7. Packed pixels are merged with |=, so the row must start zeroed and
// each pixel may be written only once.
void PutIndex(std::uint8_t* row, int bitCount, int x, int index)
{
    if (bitCount == 8)
        row[x] = static_cast<std::uint8_t>(index);
    else if (bitCount == 4)
        row[x / 2] |= static_cast<std::uint8_t>(index << ((x & 1) ? 0 : 4));
    else
        row[x / 8] |= static_cast<std::uint8_t>(index << (7 - x % 8));
}

// Collects the command's standard output as raw bytes. It returns false if the pipe cannot be
// opened or the command ends with a nonzero status, and out may then hold partial output.
bool Run(const std::string& command, std::string& out)
{
    out.clear();
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return false;
    std::array<char, 65536> chunk;
    std::size_t n = 0;
    while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
        out.append(chunk.data(), n);
    return ::pclose(pipe) == 0;
}

}  // namespace

// Above 8 bits the colour comes straight from the position: x = 12, y = 6 gives 0xE4E3F9, where
// blue is 505 reduced to 249.
std::uint32_t ExpectedPixel(int bitCount, int x, int y)
{
    if (bitCount <= 8)
        return PaletteColor(PatternIndex(bitCount, x, y));
    return static_cast<std::uint32_t>((x * 19) & 255) << 16 | ((y * 37 + 5) & 255) << 8 |
           ((x * y * 7 + 1) & 255);
}

// Lists the top row first, three bytes a pixel and without row padding, whatever order the bitmap
// stores its rows in.
std::vector<std::uint8_t> ExpectedRgb(int bitCount, int width, int height)
{
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = ExpectedPixel(bitCount, x, y);
            rgb.insert(rgb.end(), {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)});
        }
    return rgb;
}

CDib PatternedDib(int bitCount, bool topDown)
{
    // A width of 13 leaves every depth except 32 bits with rows that need padding, so mistakes in
    // the row size show up.
    const int width = 13, height = 7;
    CDib dib({width, height}, bitCount, topDown);
    for (int i = 0; i < ColorCount(bitCount); ++i)
        dib.SetColor(i, PaletteColor(i));
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = dib.Row(y);
        for (int x = 0; x < width; ++x) {
            if (bitCount <= 8) {
                PutIndex(row, bitCount, x, PatternIndex(bitCount, x, y));
                continue;
            }
            const std::uint32_t c = ExpectedPixel(bitCount, x, y);
            const int bytes = bitCount / 8;
            // BMP stores a pixel as blue, green, red. At 32 bits the fourth byte is not written
            // here.
            row[bytes * x] = std::uint8_t(c);
            row[bytes * x + 1] = std::uint8_t(c >> 8);
            row[bytes * x + 2] = std::uint8_t(c >> 16);
        }
    }
    return dib;
}

std::string ImageMagickConvert()
{
    for (const char* path : {"/usr/bin/convert-im6.q16", "/usr/bin/convert-im6", "/usr/bin/convert"})
        if (std::filesystem::exists(path))
            return path;
    return {};
}

// Alpha is switched off so that each pixel gives exactly three bytes. If the command fails the
// result is empty, which cannot equal the expected bytes of a real picture.
std::vector<std::uint8_t> ImageMagickRgb(const std::string& path)
{
    std::string out;
    if (!Run("'" + ImageMagickConvert() + "' 'BMP:" + path + "' -alpha off -depth 8 rgb:-", out))
        return {};
    return {out.begin(), out.end()};
}

std::string TempBmpDir() { return MakeTempDir("bmp"); }

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<std::uint8_t> FileContents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kztest
