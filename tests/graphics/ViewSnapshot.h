#pragma once
// What a vector view shows of its picture: the drawing rectangle, the zoom, the offsets
// and whether it is fitted; for tests that want a view's state back unchanged.
#include "CVViewCore.h"

namespace kztest {

struct ViewSnapshot {
    bool hasRect;
    KzRect rect;
    double zoom, x, y;
    BOOL fitted;

    static ViewSnapshot Of(const CVViewCore& view)
    {
        return {view.HasDrawRect(), view.GetDrawRect(), view.GetZoom(), view.GetOffsetX(),
                view.GetOffsetY(), view.IsFitted()};
    }
    bool operator==(const ViewSnapshot&) const = default;
};

}  // namespace kztest
