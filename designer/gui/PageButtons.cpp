#include "PageButtons.h"

#include "CTrackLookButton.h"

namespace {

// A hover button with the pictures of two bitmap ids, normal and hot.
CTrackLookButton* MakeButton(wxWindow* parent, int id, const char* label, int normal, int hot)
{
    auto* button = new CTrackLookButton(parent, id, label);
    button->LoadBitmaps(normal, hot);
    return button;
}

}  // namespace

CTrackLookButton* MakeColoursButton(wxWindow* parent, int id)
{
    return MakeButton(parent, id, "Farben", 516, 242);
}

CTrackLookButton* MakeStandardButton(wxWindow* parent, int id)
{
    return MakeButton(parent, id, "Standard", 134, 135);
}
