#include "HtmlPictureGif.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "GifExport.h"
#include "PackedDib.h"

namespace {

struct Rgb {
    int red, green, blue;
};

// The page's own background colour, so that the glyphs' soft edges blend into it.
constexpr Rgb kPageBlue{0x00, 0x00, 0x52};
constexpr Rgb kGlyphColour{0xFF, 0xE4, 0x9A};
constexpr Rgb kStarColour{0xF0, 0xF4, 0xFF};

// Entry 0 is pure white, which the GIF writer makes transparent; entries 1..255 run
// from the page's blue to the ink, so a coverage value maps straight to an entry.
constexpr int kTransparent = 0;

int InkEntry(int coverage) { return 1 + coverage * 254 / 255; }

PackedDib RampDib(int side, const Rgb& ink)
{
    DibHeader header;
    header.size = kDibInfoHeaderSize;
    header.width = side;
    header.height = -side;  // top row first, as the coverage maps are
    header.planes = 1;
    header.bitCount = 8;
    header.clrUsed = 256;
    header.sizeImage = static_cast<std::uint32_t>(DibRowSize(side, 8) * side);
    PackedDib dib;
    dib.bytes.assign(kDibInfoHeaderSize + 256 * 4 + header.sizeImage, 0);
    WriteDibHeader(dib, header);
    std::uint8_t* table = dib.bytes.data() + kDibInfoHeaderSize;
    table[0] = table[1] = table[2] = 0xFF;
    for (int i = 1; i < 256; ++i) {
        const int t = i - 1;  // 0..254
        auto mix = [t](int from, int to) { return static_cast<std::uint8_t>(from + (to - from) * t / 254); };
        table[4 * i] = mix(kPageBlue.blue, ink.blue);
        table[4 * i + 1] = mix(kPageBlue.green, ink.green);
        table[4 * i + 2] = mix(kPageBlue.red, ink.red);
    }
    return dib;
}

std::uint8_t* Pixel(PackedDib& dib, int side, int x, int y)
{
    return dib.bytes.data() + kDibInfoHeaderSize + 256 * 4 + DibRowSize(side, 8) * y + x;
}

// Adds light to a pixel of the tile; the tile repeats, so a star at its edge wraps.
void Brighten(std::uint8_t* light, int side, int x, int y, int amount)
{
    std::uint8_t& value = light[((y + side) % side) * side + (x + side) % side];
    value = static_cast<std::uint8_t>(std::min(255, value + amount));
}

}  // namespace

bool SaveGlyphPicture(const std::string& path, const CoverageMap& glyph)
{
    if (glyph.width <= 0 || glyph.width != glyph.height)
        return false;
    const int side = glyph.width;
    PackedDib dib = RampDib(side, kGlyphColour);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int c = glyph.value[std::size_t(y) * side + x];
            *Pixel(dib, side, x, y) = static_cast<std::uint8_t>(c == 0 ? kTransparent : InkEntry(c));
        }
    return SaveDibAsGif(path, dib) != 0;
}

bool SaveStarTile(const std::string& path, int side)
{
    if (side <= 0)
        return false;
    std::vector<std::uint8_t> light(std::size_t(side) * side, 0);
    // A fixed little sky: the same tile on every build.
    std::uint32_t seed = 0x2545F491u;
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    const int stars = side * side / 600;
    for (int i = 0; i < stars; ++i) {
        const int x = next(side);
        const int y = next(side);
        const int brightness = 90 + next(120);
        const bool large = i % 4 == 0;
        Brighten(light.data(), side, x, y, brightness);
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            Brighten(light.data(), side, x + dx, y + dy, brightness / (large ? 2 : 4));
        if (large)
            for (const auto& [dx, dy] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}})
                Brighten(light.data(), side, x + dx, y + dy, brightness / 6);
    }
    PackedDib dib = RampDib(side, kStarColour);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            *Pixel(dib, side, x, y) = static_cast<std::uint8_t>(InkEntry(light[std::size_t(y) * side + x]));
    return SaveDibAsGif(path, dib) != 0;
}
