#pragma once
// The chart picture as a GIF file: a drawn picture becomes a packed 8-bit bitmap with a
// fixed colour cube of 125 colours, and that bitmap is written as GIF87a with a global
// colour table, a graphic control block that makes white transparent, and one
// LZW-coded image.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "KzTypes.h"
#include "PackedDib.h"

// A drawn picture as the screen holds it: rows from the top, red, green and blue bytes.
struct RgbRaster {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    int bitsPerPixel = 24;  // of the display the picture was drawn for
};

// The colour-cube index of a colour: five levels each of red, green and blue (0, 64,
// 128, 192, 255), index 25 red + 5 green + blue, so white is 124.
int GifCubeIndex(int red, int green, int blue);

// The bottom `lines` rows of the picture as a packed bitmap. bitCount 8 gives the cube
// palette; 1 black and white, 4 the sixteen standard colours, 16 five bits a colour, 24
// and 32 all colours. 0 takes the display's depth: 1 below 2 bits, 24 above 4, else 4.
// A depth no bitmap can have gives no bitmap.
std::optional<PackedDib> BitmapToDib(const RgbRaster& picture, UINT lines, UINT bitCount);

// Writes an 8-bit packed bitmap as a GIF file. TRUE only when the whole file was
// written; otherwise no file of that name is made and one that was there is kept.
BOOL SaveDibAsGif(const std::string& path, const PackedDib& dib);

// A number in a profile file: as a decimal, or with hex as "0x" and six hex digits (a
// colour). FALSE when the file could not be written.
BOOL WriteProfileLong(const std::string& section, const std::string& key, long value, BOOL hex,
                      const std::string& file);
// A value written with hex: it must be "0x" and exactly six hex digits of either case,
// else defaultValue.
long ReadProfileHex(const std::string& section, const std::string& key, long defaultValue,
                    const std::string& file);
