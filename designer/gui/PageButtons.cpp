#include "PageButtons.h"

#include "CTrackLookButton.h"
#include "HoverButtonState.h"

namespace {

// A hover button with the pictures of two bitmap ids, normal and hot, the picture left
// of the text.
CTrackLookButton* MakeButton(wxWindow* parent, int id, const char* label, int normal, int hot)
{
    auto* button = new CTrackLookButton(parent, id, label);
    button->LoadBitmaps(normal, hot);
    button->SetStyle(kPictureLeftOfText);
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
