#include "OrbText.h"

#include <cstdio>
#include <cstdlib>

std::string FormatOrbText(int deviation)
{
    // Whole degrees truncated toward zero would read 0 for any deviation under a
    // degree and lose the minus sign, so the sign is written apart from the magnitude.
    const long magnitude = std::labs(static_cast<long>(deviation));
    char text[48];
    std::snprintf(text, sizeof text, "( %s%02ld°%02ld'%02ld'' )", deviation < 0 ? "-" : "",
                  magnitude / 3600, magnitude % 3600 / 60, magnitude % 60);
    return text;
}
