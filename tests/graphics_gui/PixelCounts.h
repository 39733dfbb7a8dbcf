// Two pictures of one size compared byte by byte: how many colour bytes differ, and how
// many of the first are not white (so an empty picture cannot pass as equal).
#pragma once

#include <cstddef>

#include <wx/image.h>

namespace kztest {

struct PixelCounts {
    long differing = 0;
    long inked = 0;
};

inline PixelCounts CountPixels(const wxImage& first, const wxImage& second)
{
    PixelCounts counts;
    const size_t bytes = static_cast<size_t>(first.GetWidth()) * first.GetHeight() * 3;
    for (size_t i = 0; i < bytes; ++i) {
        counts.differing += first.GetData()[i] != second.GetData()[i];
        counts.inked += first.GetData()[i] != 0xFF;
    }
    return counts;
}

}  // namespace kztest
