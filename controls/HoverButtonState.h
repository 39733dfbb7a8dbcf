#pragma once
// The hover button's look as the mouse and the focus move, and where its bitmap and text
// go in each of the four layouts. No window involved.
#include "KzRect.h"

enum class HoverFrame { None = 0, Sunken = 1, Raised = 2 };
enum class HoverBitmap { Normal, Hot, Disabled };

class HoverButtonState {
public:
    void MouseEnter(bool leftHeld);
    void MouseLeave();
    void SetFocus();
    void KillFocus();
    // A press on a button without the focus only gives it the focus.
    void LeftDown(bool hasFocus);
    void LeftUp(bool hasFocus);
    void SetDisabled(bool disabled) { m_bDisabled = disabled; }

    HoverFrame Frame() const { return m_frame; }
    bool IsHot() const { return m_bHot; }
    bool IsDown() const { return m_bDown; }
    bool HasFocus() const { return m_bFocus; }
    bool IsDisabled() const { return m_bDisabled; }
    // Which bitmap shows; a missing hot bitmap falls back to the normal one.
    HoverBitmap Bitmap(bool hasHotBitmap) const;
    // Pressed content moves one pixel right and down; a disabled button's never does.
    bool ShiftsContent() const { return m_bDown && !m_bDisabled; }

private:
    HoverFrame m_frame = HoverFrame::None;
    bool m_bHot = false;
    bool m_bDown = false;
    bool m_bFocus = false;
    bool m_bDisabled = false;
};

struct HoverLayout {
    KzRect bitmap;
    KzRect text;
};

// The layouts by name: the command buttons of the designer and the statistics search
// show their picture first.
constexpr int kPictureRightOfText = 0;
constexpr int kPictureLeftOfText = 1;

// Layout 0: bitmap right of the text; 1: bitmap left, text after it; 2: bitmap at the
// top, centred, text centred at the bottom; 3: text at the top, bitmap below it. Both
// centred on the axis across their stacking. content is the button's inner rectangle.
HoverLayout LayOutHoverButton(int layout, const KzRect& content, KzSize bitmap, KzSize text);
