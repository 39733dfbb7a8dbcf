/*
 * Items reads the two visibility flags afresh on each call, and Execute flips one of them or
 * reports the end, so a list built before a command shows outdated check marks.
 */
#include "FoolScreenMenu.h"

std::vector<FoolScreenMenu::Item> FoolScreenMenu::Items() const
{
    return {{kAspektarium, "Aspektarium", true, m_bShowAspectarium},
            {kHoroskopdaten, "Horoskopdaten", true, m_bShowChartData},
            {kSeparator, "", false, false},
            {kEnde, "Ende", false, false}};
}

FoolScreenMenu::Outcome FoolScreenMenu::Execute(int id)
{
    switch (id) {
    case kAspektarium:
        m_bShowAspectarium = !m_bShowAspectarium;
        return Outcome::Repaint;
    case kHoroskopdaten:
        m_bShowChartData = !m_bShowChartData;
        return Outcome::Repaint;
    case kEnde:
        return Outcome::End;
    default:
        return Outcome::Ignored;
    }
}
