#include "PageButtons.h"

#include "CTrackLookButton.h"

namespace {

// Bitmap ids of the buttons' pictures, normal and hot.
constexpr int kColoursNormal = 516;
constexpr int kColoursHot = 242;
constexpr int kStandardNormal = 134;
constexpr int kStandardHot = 135;

}  // namespace

CTrackLookButton* MakeColoursButton(wxWindow* parent, int id)
{
    auto* button = new CTrackLookButton(parent, id, "Farben");
    button->LoadBitmaps(kColoursNormal, kColoursHot);
    return button;
}

CTrackLookButton* MakeStandardButton(wxWindow* parent, int id)
{
    auto* button = new CTrackLookButton(parent, id, "Standard");
    button->LoadBitmaps(kStandardNormal, kStandardHot);
    return button;
}
