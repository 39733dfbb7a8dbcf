#pragma once
// The toolkit looks a control's default font and colours up in the desktop's theme each
// time a device context is made on it, which every paint and every layout of a bar does,
// and several times over. They change only with the theme or the desktop's font, so a
// window keeps what it was told until either changes.
//
//     class KzToolBar : public WithKeptLook<wxAuiToolBar> { ... };
//     auto* book = new WithKeptLook<wxSimplebook>(parent, wxID_ANY);
#include <functional>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/window.h>

// The desktop's font and colours as the toolkit held them when taken: it makes them anew
// when the theme or the font changes.
class DesktopLookStamp {
public:
    void Take();
    // Taken, and the desktop's font and theme unchanged since.
    bool Holds() const;
    void Drop() { m_bTaken = false; }

private:
    wxFont m_font;
    wxColour m_face, m_text;
    bool m_bTaken = false;
};

// A picture of that size with nothing in it, to draw what the theme draws into: laid
// over a window's ground, what the theme leaves out shows the ground.
wxBitmap TransparentPicture(const wxSize& size, double scale);

class KeptLook {
public:
    // The window's default font and colours: lookUp() asks the toolkit the first time, and
    // again after the theme or the desktop's font changed. A window not on the screen is
    // asked each time: the theme styles a hidden control as it is not going to be shown.
    wxVisualAttributes Of(const wxWindow& window, const std::function<wxVisualAttributes()>& lookUp) const;

private:
    mutable wxVisualAttributes m_look;
    mutable DesktopLookStamp m_desktop;  // the desktop's look when m_look was kept
};

// A toolkit window that keeps its look.
template <class Window>
class WithKeptLook : public Window {
public:
    using Window::Window;

    wxVisualAttributes GetDefaultAttributes() const override
    {
        return m_look.Of(*this, [this] { return Window::GetDefaultAttributes(); });
    }

private:
    KeptLook m_look;
};
