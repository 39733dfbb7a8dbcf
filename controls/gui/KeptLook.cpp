#include "KeptLook.h"

#include <algorithm>

#include <wx/image.h>
#include <wx/settings.h>

namespace {

// The same object the toolkit holds, not only an equal one: the toolkit drops what it
// holds when the theme or the font changes, and the copy kept here keeps the old one
// alive, so a new one is never at its address.
template <typename Shared>
bool Same(const Shared& kept, const Shared& now)
{
    return kept.IsOk() && now.IsOk() && kept.GetRefData() == now.GetRefData();
}

}  // namespace

wxBitmap TransparentPicture(const wxSize& size, double scale)
{
    wxImage clear(size);
    clear.InitAlpha();
    std::fill_n(clear.GetAlpha(), static_cast<std::size_t>(size.x) * size.y, 0);
    return wxBitmap(clear, 32, scale);
}

void DesktopLookStamp::Take()
{
    m_font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    m_face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    m_text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    m_bTaken = true;
}

bool DesktopLookStamp::Holds() const
{
    return m_bTaken && Same(m_font, wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT)) &&
           Same(m_face, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)) &&
           Same(m_text, wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
}

wxVisualAttributes KeptLook::Of(const wxWindow& window, const std::function<wxVisualAttributes()>& lookUp) const
{
    if (m_desktop.Holds())
        return m_look;
    if (!window.IsShownOnScreen()) {
        m_desktop.Drop();
        return lookUp();
    }
    m_desktop.Take();
    m_look = lookUp();
    return m_look;
}
