#pragma once
// A top-level window as the X server and the window manager have it, which is not always
// what the toolkit believes: GTK takes a shown window in over several round trips with
// the window manager, and wxWidgets keeps the size and place it asked for meanwhile.
#include <optional>

#include <wx/gdicmn.h>

class wxColour;
class wxTopLevelWindow;
class wxWindow;

namespace WindowOnScreen {

// Shown, but the window manager has not yet mapped it.
bool IsWithdrawn(const wxTopLevelWindow& window);
// Mapped, but GTK has not yet laid its contents out at the size the window manager gave
// it (until then GTK centres a dialog over a window of the size it had before).
bool AwaitsLayout(const wxTopLevelWindow& window);
// The window with the window manager's frame around it, as the X server has it; nothing
// while the window has none on the server.
std::optional<wxRect> FrameRect(const wxTopLevelWindow& window);
// Asks the window manager to put the mapped window's frame there.
void MoveFrame(wxTopLevelWindow& window, const wxPoint& origin);

// What the window shows before the toolkit has painted it (just mapped, or made larger by
// the window manager) the X server fills with that colour at once, instead of leaving it
// black until the paint. Applied once the window is realised.
void FillUnpaintedWith(wxTopLevelWindow& window, const wxColour& colour);

// Holds back every paint of a top-level window while it lives, the forced ones too (the
// bar manager paints the whole window at each of its updates): the screen keeps what the
// window showed, and the window is painted once, whole, after the hold. A frozen window
// alone does not do: the toolkit leaves a frozen window's area black when a paint is
// forced meanwhile. The window is frozen inside the hold as well, for the controls that
// spare work while frozen.
class PaintHold {
public:
    explicit PaintHold(wxWindow* window);
    ~PaintHold();
    PaintHold(const PaintHold&) = delete;
    PaintHold& operator=(const PaintHold&) = delete;

private:
    wxWindow* m_frozen = nullptr;
    void* m_held = nullptr;  // the toolkit's window whose paints are held back
};

}  // namespace WindowOnScreen
