/*
 * Sends a reset command to the rules of the active page and reports whether it was carried out.
 * Apply first demands a visible bar and an active chart, then takes "reset all" apart from the
 * single commands, which count only on the pages that know them. ResetAll resets the chart's
 * layout before the page resets its own part.
 */
#include "DesignerResetRouter.h"

#include "AspectPageRules.h"
#include "ChartDocument.h"
#include "DesignerChartLink.h"
#include "LayoutPageRules.h"
#include "PlanetPageRules.h"
#include "ZodiacPageRules.h"

bool DesignerResetRouter::CanResetAll() const
{
    const CChartDocument* chart = m_planets.Chart();
    // Compared exactly: a scale of 1.01 already rules out the full reset.
    return chart && chart->m_dScale == 1.0;
}

bool DesignerResetRouter::Apply(int command, DesignerPage active, bool barVisible)
{
    if (!barVisible || !m_planets.Chart())
        return false;
    // Handled before the switch because it applies to all four pages, the aspects page included.
    if (command == kCmdResetAll)
        return ResetAll(active);
    switch (active) {
    case DesignerPage::Planets:
        if (command == kCmdResetRadius)
            return m_planets.ResetRadius();
        if (command == kCmdResetSize)
            return m_planets.ResetSizes();
        if (command == kCmdResetColors)
            return m_planets.ResetColours();
        return false;
    case DesignerPage::Zodiac:
        if (command == kCmdResetRadius)
            return m_zodiac.ResetRadius();
        if (command == kCmdResetSize)
            return m_zodiac.ResetSize();
        if (command == kCmdResetColors)
            return m_zodiac.ResetColours();
        return false;
    case DesignerPage::LayOut:
        if (command == kCmdResetColors)
            return m_layout.ResetColours();
        if (command == kCmdResetScale)
            return m_layout.ResetRings();
        if (command == kCmdResetHouses)
            return m_layout.ResetHouses();
        return false;
    case DesignerPage::Aspects:
        return false;  // the aspects page resets by its own button
    }
    return false;
}

bool DesignerResetRouter::ResetAll(DesignerPage active)
{
    if (!CanResetAll())
        return false;
    // Must come before the page's own resets: it puts the whole layout back to defaults and would
    // overwrite what they set.
    m_planets.Link().RefreshChart();
    switch (active) {
    case DesignerPage::Planets:
        m_planets.ResetColours();
        m_planets.ResetSizes();
        m_planets.ResetRadius();
        // Only this last result is returned; those of the three resets before it are dropped.
        return m_planets.SyncAllVisibleFlags();
    case DesignerPage::Zodiac:
        return m_zodiac.ResetAll();
    case DesignerPage::LayOut:
        return m_layout.ResetAll();
    case DesignerPage::Aspects:
        // The aspects page adds nothing of its own; the layout reset above has already been done.
        return true;
    }
    return true;
}
