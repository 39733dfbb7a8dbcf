#include "RingRoom.h"

#include <algorithm>
#include <cmath>
#include <limits>

using labelcell::TextCell;

namespace {

// Spots are tried half a unit apart, across and along the ring.
constexpr double kStep = 0.5;
// What a step across and a step along the ring cost: along one and a half times as much.
constexpr int kAcrossCost = 2, kAlongCost = 3;
// A glyph moves along its ring by at most three times its cell's larger side, so that
// it still stands near its tick; few glyphs of real charts move by more than one.
constexpr double kAlongReach = 3.0;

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
    const labelcell::CellReach reach = labelcell::ReachOf(cell);
    return std::any_of(m_bands.begin(), m_bands.end(),
                       [&](const KeepOffBand& band) { return labelcell::ReachMeetsBand(reach, band); });
}

std::optional<RingRoom::Search> RingRoom::SearchFor(const CVElement& e) const
{
    const double rest = e.GetRadius1();
    const std::optional<KeepOffBand> ring = RingAround(rest);
    if (!ring || rest <= 0.0)
        return std::nullopt;
    const TextCell cell = labelcell::CellOf(e);
    const double lowest = std::max(ring->inner, kStep);
    // Beyond the outermost band a label moves outward only to get off that band.
    const double highest = std::isfinite(ring->outer) ? ring->outer
                           : MeetsBand(cell)          ? rest + cell.Height()
                                                      : rest;
    Search s;
    s.along = static_cast<int>(kAlongReach * std::max(cell.Width(), cell.Height()) / kStep);
    s.inward = static_cast<int>((rest - lowest) / kStep);
    s.outward = static_cast<int>((highest - rest) / kStep);
    return s;
}

TextCell RingRoom::SearchBox(const CVElement& e) const
{
    const TextCell cell = labelcell::CellOf(e);
    const std::optional<Search> s = SearchFor(e);
    if (!s)
        return cell;
    // No spot tried lies farther from the anchor than the most steps across plus the
    // widest turn along, taken at the label's own radius.
    const double rest = e.GetRadius1();
    const double innermost = std::max(rest - s->inward * kStep, kStep);
    const double reach = std::max(s->inward, s->outward) * kStep + s->along * kStep * rest / innermost;
    return {cell.left - reach, cell.top - reach, cell.right + reach, cell.bottom + reach};
}

std::optional<LabelSpot> RingRoom::FindSpot(const CVElement& e,
                                            const std::function<bool(const TextCell&, double)>& blocked) const
{
    const std::optional<Search> s = SearchFor(e);
    if (!s)
        return std::nullopt;
    const double rest = e.GetRadius1();
    const int along = s->along, inward = s->inward, outward = s->outward;
    const TextCell cell = labelcell::CellOf(e);
    double x0 = 0.0, y0 = 0.0;
    CVElement::PolarToModel(e.m_dAngle1, rest, x0, y0);
    // Cheapest first; of spots that cost the same, inward before outward, then the
    // clockwise side first.
    const int most = kAcrossCost * std::max(inward, outward) + kAlongCost * along;
    for (int cost = 0; cost <= most; ++cost)
        for (int across = -inward; across <= outward; ++across) {
            const int alongCost = cost - kAcrossCost * std::abs(across);
            if (alongCost < 0 || alongCost % kAlongCost != 0 || alongCost / kAlongCost > along)
                continue;
            const int k = alongCost / kAlongCost;
            for (const int steps : {-k, k}) {
                const double radius = rest + across * kStep;
                const double angle = e.m_dAngle1 + steps * kStep / radius / CVElement::kDegreeToRadian;
                double x = 0.0, y = 0.0;
                CVElement::PolarToModel(angle, radius, x, y);
                const TextCell moved = cell.Shifted(x - x0, y - y0);
                if (!MeetsBand(moved) && !blocked(moved, radius))
                    return LabelSpot{angle, radius};
                if (k == 0)
                    break;
            }
        }
    return std::nullopt;
}
