#include "CVKeptWheels.h"

#include <algorithm>
#include <utility>

std::vector<CVKeptWheels::Wheel>::iterator CVKeptWheels::Find(const CVDrawList& wheel, const KzRect& area)
{
    return std::find_if(m_wheels.begin(), m_wheels.end(),
                        [&](const Wheel& kept) { return kept.area == area && wheel.SameCalls(*kept.calls); });
}

void CVKeptWheels::Draw(CDrawSurface& dc, std::unique_ptr<CVDrawList> wheel, std::unique_ptr<CVDrawList> top,
                        const KzRect& area)
{
    const auto found = Find(*wheel, area);
    if (found != m_wheels.end() && found->pictureKept && top->SameCalls(*found->top) &&
        dc.PutSnapshot(*found->picture, area)) {
        m_bSteady = found == m_wheels.begin();
        std::rotate(m_wheels.begin(), found, found + 1);
        return;
    }
    DrawWheel(dc, std::move(wheel), area, found);
    DrawTop(dc, std::move(top), area);
}

void CVKeptWheels::DrawWheel(CDrawSurface& dc, std::unique_ptr<CVDrawList> wheel, const KzRect& area,
                             std::vector<Wheel>::iterator found)
{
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
        // The oldest goes; its copies' storage takes the new copies, if any are made.
        drawn.pixels = std::move(m_wheels.back().pixels);
        drawn.picture = std::move(m_wheels.back().picture);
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

// What is drawn over a wheel changes at every step through time, where a copy of the
// whole picture would never be used; it comes out the same again when the picture is
// painted again or its kind shown again, and then the next time is likely to as well.
void CVKeptWheels::DrawTop(CDrawSurface& dc, std::unique_ptr<CVDrawList> top, const KzRect& area)
{
    top->DrawOnto(dc);
    Wheel& entry = m_wheels.front();
    const bool seen = entry.top && top->SameCalls(*entry.top);
    entry.top = std::move(top);
    entry.pictureKept = false;
    if (seen) {
        entry.picture = dc.RetakeSnapshot(std::move(entry.picture), area);
        entry.pictureKept = entry.picture != nullptr;
    } else {
        entry.picture.reset();
    }
}
