#pragma once
// The popup menu of a page's "Standard" button, opened at the button's top-left corner.
// Its commands travel up to the designer bar, which applies them to the active page.
class wxButton;
class wxWindow;

enum class StandardMenuKind { GlyphPage, LayoutPage };

void ShowStandardMenu(wxWindow* page, wxButton* button, StandardMenuKind kind);

// The toolkit takes menu ids below 32767 only: the menu carries ids of its own, which
// become the reset commands here (0 for any other id).
int StandardMenuCommand(int menuId);
constexpr int kStandardMenuFirstId = 1064;
constexpr int kStandardMenuLastId = 1071;
