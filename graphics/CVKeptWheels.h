#pragma once
// The last few wheels drawn into a buffer: their drawing calls and, for a wheel likely to
// be shown again, its pixels. The same calls in the same area give the same pixels, so a
// wheel shown before (the same chart while stepping, or the Radix again after a look at
// the Transit) is put back instead of drawn. With each wheel go the calls drawn over it
// last (bodies, aspect lines, highlight) and, once those came out the same twice, the
// pixels of the whole picture: a kind shown again unchanged is put back whole.
#include <memory>
#include <vector>

#include "CDrawSurface.h"
#include "CVDrawList.h"
#include "KzRect.h"

class CVKeptWheels {
public:
    // The wheel taken down in `wheel` and what is drawn over it taken down in `top`, onto
    // the buffer at `area`.
    void Draw(CDrawSurface& dc, std::unique_ptr<CVDrawList> wheel, std::unique_ptr<CVDrawList> top,
              const KzRect& area);
    // The calls of the wheel drawn last, or null.
    const CVDrawList* Latest() const { return m_wheels.empty() ? nullptr : m_wheels.front().calls.get(); }
    // The calls drawn over the wheel drawn last, or null.
    const CVDrawList* LatestTop() const { return m_wheels.empty() ? nullptr : m_wheels.front().top.get(); }

    // Enough for the kinds of a chart one switches between and back.
    static constexpr std::size_t kMaxWheels = 4;

private:
    struct Wheel {
        std::unique_ptr<CVDrawList> calls;
        std::unique_ptr<CSurfaceSnapshot> pixels;
        bool pixelsKept = false;
        KzRect area;
        // What was drawn over the wheel last, and the whole picture's pixels.
        std::unique_ptr<CVDrawList> top;
        std::unique_ptr<CSurfaceSnapshot> picture;
        bool pictureKept = false;
    };

    std::vector<Wheel>::iterator Find(const CVDrawList& wheel, const KzRect& area);
    // The wheel onto the buffer, from its copy or drawn; its entry, `found` if it was
    // kept, comes first.
    void DrawWheel(CDrawSurface& dc, std::unique_ptr<CVDrawList> wheel, const KzRect& area,
                   std::vector<Wheel>::iterator found);
    // The calls over the wheel drawn; the whole picture copied when they came out as
    // the ones drawn over this wheel before.
    void DrawTop(CDrawSurface& dc, std::unique_ptr<CVDrawList> top, const KzRect& area);

    // The wheel drawn last first.
    std::vector<Wheel> m_wheels;
    // The wheel came out the same as at the drawing before.
    bool m_bSteady = false;
};
