#include "KeptLook.h"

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

bool KeptLook::StillHolds() const
{
    return m_bKept && Same(m_desktopFont, wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT)) &&
           Same(m_desktopFace, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)) &&
           Same(m_desktopText, wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
}

wxVisualAttributes KeptLook::Of(const wxWindow& window, const std::function<wxVisualAttributes()>& lookUp) const
{
    if (StillHolds())
        return m_look;
    if (!window.IsShownOnScreen()) {
        m_bKept = false;
        return lookUp();
    }
    m_desktopFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    m_desktopFace = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    m_desktopText = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    m_look = lookUp();
    m_bKept = true;
    return m_look;
}
