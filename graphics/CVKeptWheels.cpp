#include "CVKeptWheels.h"

#include <algorithm>
#include <utility>

std::vector<CVKeptWheels::Wheel>::iterator CVKeptWheels::Find(const CVDrawList& wheel, const KzRect& area)
{
    return std::find_if(m_wheels.begin(), m_wheels.end(),
                        [&](const Wheel& kept) { return kept.area == area && wheel.SameCalls(*kept.calls); });
}

void CVKeptWheels::Draw(CDrawSurface& dc, std::unique_ptr<CVDrawList> wheel, const KzRect& area)
{
    const auto found = Find(*wheel, area);
    const bool seen = found != m_wheels.end();
    const bool same = seen && found == m_wheels.begin();
    if (seen && found->pixelsKept && dc.PutSnapshot(*found->pixels, area)) {
        std::rotate(m_wheels.begin(), found, found + 1);
        m_bSteady = same;
        return;
    }
    wheel->DrawOnto(dc);
    Wheel drawn;
    if (seen) {
        drawn = std::move(*found);
        m_wheels.erase(found);
    } else if (m_wheels.size() == kMaxWheels) {
        // The oldest goes; its copy's storage takes the new copy, if one is made.
        drawn.pixels = std::move(m_wheels.back().pixels);
        m_wheels.pop_back();
    }
    drawn.calls = std::move(wheel);
    drawn.area = area;
    drawn.pixelsKept = false;
    // Copied once a wheel comes out as one drawn before, or when a wheel that stayed the
    // same changes once (a stepped chart refitted, a body selected, another kind): the
    // next paints are likely to show it again. A wheel that changes at every paint
    // (zooming, dragging a glyph of a fitted chart) would pay for a copy it never uses.
    if (seen || m_bSteady) {
        drawn.pixels = dc.RetakeSnapshot(std::move(drawn.pixels), area);
        drawn.pixelsKept = drawn.pixels != nullptr;
    } else {
        drawn.pixels.reset();
    }
    m_wheels.insert(m_wheels.begin(), std::move(drawn));
    m_bSteady = same;
}
