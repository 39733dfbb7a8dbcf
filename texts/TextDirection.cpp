/*
 * Walks the UTF-8 text by code point and lets the first strong letter decide; text without one
 * gives false.
 */
#include "TextDirection.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

bool StartsRightToLeft(const std::string& utf8)
{
    const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
    const int32_t length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        // U8_NEXT gives a negative value for malformed bytes but still moves i on, so they are
        // skipped.
        if (c < 0)
            continue;
        switch (u_charDirection(c)) {
        case U_LEFT_TO_RIGHT:
            return false;
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
            return true;
        default:
            break;
        }
    }
    return false;
}
