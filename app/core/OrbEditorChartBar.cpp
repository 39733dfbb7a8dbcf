#include "OrbEditorChartBar.h"

std::optional<bool> OrbEditorChartBar::Follow(Active active, bool barShown)
{
    // Only a change of the active window decides: the menu's choice in between stays.
    if (active == m_last)
        return std::nullopt;
    m_last = active;
    if (active == Active::OrbEditor) {
        if (!barShown)
            return std::nullopt;
        m_bHiddenForOrbs = true;
        return false;
    }
    if (!m_bHiddenForOrbs)
        return std::nullopt;
    m_bHiddenForOrbs = false;
    return barShown ? std::nullopt : std::optional<bool>(true);
}
