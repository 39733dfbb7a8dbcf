#pragma once
// What a label needs to make its font again at any size: the description is kept with
// the label, and the height is put in at drawing time.
#include <string>

struct LogFont {
    // Negative: the character height in pixels; positive: the height of the whole
    // character cell; 0: the device's default size.
    int height = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    // Tenths of a degree, counter-clockwise.
    int escapement = 0;
    std::string face;

    bool operator==(const LogFont&) const = default;
};

// The description of a font as the chart picture creates its fonts: normal weight, no
// style, the given face and height.
inline LogFont MakeLogFont(const std::string& face, int height)
{
    LogFont font;
    font.face = face;
    font.height = height;
    return font;
}
