#pragma once
// Where a movable label finds room on its ring. The wheel's keep-off bands (ring lines,
// degree scales, the aspect circle's disc) cut the plane into rings; a label belongs to
// the ring its anchor lies in and may move within it, inward or outward and a little
// along it, but never onto a band. The nearest free spot wins, a step along the ring
// counting a little more than a step across it, so that glyphs of a conjunction stack
// across the ring as they always have and spread along it only where stacking finds no
// room.
#include <functional>
#include <optional>
#include <vector>

#include "CVElement.h"
#include "LabelCell.h"

struct LabelSpot {
    double angle, radius;
};

class RingRoom {
public:
    explicit RingRoom(const std::vector<KeepOffBand>& bands) : m_bands(bands) {}

    // The free radii between the bands on either side of the radius (outer infinite
    // beyond the outermost band); nothing when the radius lies on a band.
    std::optional<KeepOffBand> RingAround(double radius) const;
    bool MeetsBand(const labelcell::TextCell& cell) const;
    // The free spot nearest the label's anchor on its ring: its cell clear of every band
    // and not blocked (by the labels around it). Without radial, the label keeps its
    // radius (another label shares it and would move along). Outside the outermost band
    // a label moves only inward, as the picture would otherwise grow.
    std::optional<LabelSpot> FindSpot(const CVElement& e, bool radial,
                                      const std::function<bool(const labelcell::TextCell&)>& blocked) const;

private:
    const std::vector<KeepOffBand>& m_bands;
};
