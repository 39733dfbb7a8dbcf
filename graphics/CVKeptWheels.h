#pragma once
// The last few wheels drawn into a buffer: their drawing calls and, for a wheel likely to
// be shown again, its pixels. The same calls in the same area give the same pixels, so a
// wheel shown before (the same chart while stepping, or the Radix again after a look at
// the Transit) is put back instead of drawn.
#include <memory>
#include <vector>

#include "CDrawSurface.h"
#include "CVDrawList.h"
#include "KzRect.h"

class CVKeptWheels {
public:
    // The wheel taken down in `wheel`, onto the buffer at `area`.
    void Draw(CDrawSurface& dc, std::unique_ptr<CVDrawList> wheel, const KzRect& area);
    // The calls of the wheel drawn last, or null.
    const CVDrawList* Latest() const { return m_wheels.empty() ? nullptr : m_wheels.front().calls.get(); }

    // Enough for the kinds of a chart one switches between and back.
    static constexpr std::size_t kMaxWheels = 4;

private:
    struct Wheel {
        std::unique_ptr<CVDrawList> calls;
        std::unique_ptr<CSurfaceSnapshot> pixels;
        bool pixelsKept = false;
        KzRect area;
    };

    std::vector<Wheel>::iterator Find(const CVDrawList& wheel, const KzRect& area);

    // The wheel drawn last first.
    std::vector<Wheel> m_wheels;
    // The wheel came out the same as at the drawing before.
    bool m_bSteady = false;
};
