#pragma once
// The designer bar: a tabbed bar with the four pages in their tab order ("Planeten",
// "Aspekte", "Tierkreiszeichen", "LayOut"), the planets page first. The bar owns the
// pages' rules, applies the reset commands of the "Standard" menus to the active page
// while it is shown, tells the pages when the chart changed, and has the settings
// written when it goes (unless no setting was ever read or changed). The reset commands
// of the pages' "Standard" menus and of the bar's context menu travel up to the main
// window, which hands them back to ApplyCommand.
#include <memory>

#include "CTabCtrlBar.h"
#include "DesignerIds.h"

class AspectPageRules;
class CChartDesignerRadixPlanet;
class CChartdesignerAspect;
class CChartdesignerLayOut;
class CChartdesignerZodiak;
class DesignerChartLink;
class DesignerResetRouter;
class LayoutPageRules;
class PlanetPageRules;
class ZodiacPageRules;

class CDesignerBar : public CTabCtrlBar {
public:
    CDesignerBar(wxWindow* parent, DesignerChartLink& link);
    ~CDesignerBar() override;

    DesignerPage ActivePage() const;
    void SelectPage(DesignerPage page);
    // A reset command (1064, 1065, 32818, 1071, 32893, 32828); returns whether it acted.
    bool ApplyCommand(int command);
    // The active chart changed (another chart, kind, selection): every page reloads.
    void ChartChanged();
    // The same for the page whose tab is active: what the chart windows tell the bar
    // while it is shown (the planets page edits the first chart again).
    void ActivePageChartChanged();

    CChartDesignerRadixPlanet* PlanetsPage() const { return m_pPlanets; }
    CChartdesignerAspect* AspectsPage() const { return m_pAspects; }
    CChartdesignerZodiak* ZodiacPage() const { return m_pZodiac; }
    CChartdesignerLayOut* LayOutPage() const { return m_pLayOut; }
    wxNotebook* Tabs() const { return GetTabCtrl(); }

private:
    void RefreshActivePage(bool chartChanged);

    DesignerChartLink& m_link;
    std::unique_ptr<PlanetPageRules> m_planetRules;
    std::unique_ptr<AspectPageRules> m_aspectRules;
    std::unique_ptr<ZodiacPageRules> m_zodiacRules;
    std::unique_ptr<LayoutPageRules> m_layoutRules;
    std::unique_ptr<DesignerResetRouter> m_router;
    CChartDesignerRadixPlanet* m_pPlanets = nullptr;
    CChartdesignerAspect* m_pAspects = nullptr;
    CChartdesignerZodiak* m_pZodiac = nullptr;
    CChartdesignerLayOut* m_pLayOut = nullptr;
};
