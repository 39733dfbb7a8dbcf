#include "RingRoom.h"

#include <algorithm>
#include <cmath>
#include <limits>

using labelcell::TextCell;

namespace {

// Spots are tried half a unit apart, across and along the ring.
constexpr double kStep = 0.5;
// A step along the ring costs this much more than one across it.
constexpr double kAlongWeight = 1.5;
// A glyph moves along its ring by at most three times its cell's larger side, so that
// it still stands near its tick; few glyphs of real charts move by more than one.
constexpr double kAlongReach = 3.0;

struct Candidate {
    double cost, radius, arc;
};

}  // namespace

std::optional<KeepOffBand> RingRoom::RingAround(double radius) const
{
    KeepOffBand ring{0.0, std::numeric_limits<double>::infinity()};
    for (const KeepOffBand& band : m_bands) {
        if (band.inner <= radius && radius <= band.outer)
            return std::nullopt;
        if (band.outer < radius)
            ring.inner = std::max(ring.inner, band.outer);
        else
            ring.outer = std::min(ring.outer, band.inner);
    }
    return ring;
}

bool RingRoom::MeetsBand(const TextCell& cell) const
{
    return std::any_of(m_bands.begin(), m_bands.end(),
                       [&](const KeepOffBand& band) { return labelcell::CellMeetsBand(cell, band); });
}

std::optional<LabelSpot> RingRoom::FindSpot(const CVElement& e,
                                            const std::function<bool(const TextCell&, double)>& blocked) const
{
    const double rest = e.GetRadius1();
    const std::optional<KeepOffBand> ring = RingAround(rest);
    if (!ring || rest <= 0.0)
        return std::nullopt;
    const TextCell cell = labelcell::CellOf(e);
    const double reach = kAlongReach * std::max(cell.Width(), cell.Height());
    const double lowest = std::max(ring->inner, kStep);
    // Beyond the outermost band a label moves outward only to get off that band.
    const double highest = std::isfinite(ring->outer) ? ring->outer
                           : MeetsBand(cell)          ? rest + cell.Height()
                                                      : rest;
    const int along = static_cast<int>(reach / kStep);
    const int inward = static_cast<int>((rest - lowest) / kStep);
    const int outward = static_cast<int>((highest - rest) / kStep);
    std::vector<Candidate> candidates;
    for (int across = -inward; across <= outward; ++across)
        for (int k = -along; k <= along; ++k) {
            const double dr = across * kStep, arc = k * kStep;
            candidates.push_back({std::fabs(dr) + kAlongWeight * std::fabs(arc), rest + dr, arc});
        }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
    for (const Candidate& c : candidates) {
        const double angle = e.m_dAngle1 + c.arc / c.radius / CVElement::kDegreeToRadian;
        const TextCell moved = labelcell::CellAt(e, angle, c.radius);
        if (!MeetsBand(moved) && !blocked(moved, c.radius))
            return LabelSpot{angle, c.radius};
    }
    return std::nullopt;
}
