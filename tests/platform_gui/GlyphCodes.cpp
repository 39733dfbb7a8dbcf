/*
 * Builds one string of single-byte codes for tests to walk through; those from 0x80 up are
 * negative where char is signed, so callers cast to unsigned char before using the number.
 */
#include "GlyphCodes.h"

namespace kztest {

std::string AllGlyphCodes()
{
    std::string codes = "p123456789:;<?=>]K";
    for (int k = 0; k < 12; ++k)
        codes += static_cast<char>(0x50 + k);
    for (int k = 0; k < 12; ++k)
        codes += static_cast<char>(0x60 + k);
    codes += "@ABCFDEGHJI";
    codes += "nm";
    for (int c = 0xC0; c <= 0xCE; ++c)
        codes += static_cast<char>(c);
    codes += "\x9D\x5C\x5E\x5F\x8A\x8B ";
    return codes;
}

}  // namespace kztest
