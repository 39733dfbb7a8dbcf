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
    // and not blocked at that radius (by the labels around it, or for the labels sharing
    // its radius, which move along). Outside the outermost band a label moves outward only
    // off that band (by at most its own height): the picture grows with it.
    std::optional<LabelSpot> FindSpot(
        const CVElement& e, const std::function<bool(const labelcell::TextCell&, double radius)>& blocked) const;

    // A box holding every cell FindSpot may try for the label.
    labelcell::TextCell SearchBox(const CVElement& e) const;

private:
    // How many steps the label may take across its ring, inward and outward, and along it.
    struct Search {
        int inward, outward, along;
    };
    std::optional<Search> SearchFor(const CVElement& e) const;

    const std::vector<KeepOffBand>& m_bands;
};
