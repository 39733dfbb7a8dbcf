#pragma once
// Small pieces the picture builder's sources share.
#include <cstdint>

namespace chartobjects {

// A glyph with data takes part in overlap resolution; the value itself is never read.
inline void* const kMovableLabel = reinterpret_cast<void*>(std::uintptr_t{1});

// Stored longitudes and cusps are arc seconds; the picture's angles degrees.
inline double ArcToAngle(int arcSeconds) { return arcSeconds / 3600.0; }

}  // namespace chartobjects
