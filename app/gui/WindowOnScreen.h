#pragma once
// A top-level window as the X server and the window manager have it, which is not always
// what the toolkit believes: GTK takes a shown window in over several round trips with
// the window manager, and wxWidgets keeps the size and place it asked for meanwhile.
#include <optional>

#include <wx/gdicmn.h>

class wxTopLevelWindow;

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

}  // namespace WindowOnScreen
