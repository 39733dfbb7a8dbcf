#include "CDesignerBar.h"

#include <iterator>

#include "AspectPageRules.h"
#include "CChartDesignerRadixPlanet.h"
#include "CChartdesignerAspect.h"
#include "CChartdesignerLayOut.h"
#include "CChartdesignerZodiak.h"
#include "DesignerChartLink.h"
#include "DesignerResetRouter.h"
#include "LayoutMirror.h"
#include "LayoutPageRules.h"
#include "PlanetPageRules.h"
#include "StandardMenu.h"
#include "StringTable.h"
#include "ZodiacPageRules.h"

namespace {

// The bar's title: the command's menu text up to its line break ("ChartDesigner...").
wxString BarTitle()
{
    const std::string text = LoadKzString(kCmdChartDesigner);
    return wxString::FromUTF8(text.substr(0, text.find('\n')));
}

wxString Label(unsigned id) { return wxString::FromUTF8(LoadKzString(id)); }

}  // namespace

CDesignerBar::CDesignerBar(wxWindow* parent, DesignerChartLink& link)
    : CTabCtrlBar(parent, kDesignerBarId, BarTitle()), m_link(link),
      m_planetRules(std::make_unique<PlanetPageRules>(link)),
      m_aspectRules(std::make_unique<AspectPageRules>(link)),
      m_zodiacRules(std::make_unique<ZodiacPageRules>(link)),
      m_layoutRules(std::make_unique<LayoutPageRules>(link)),
      m_router(std::make_unique<DesignerResetRouter>(*m_planetRules, *m_aspectRules,
                                                     *m_zodiacRules, *m_layoutRules))
{
    AddView(Label(IDS_DESIGNER_PLANETS), [this](wxWindow* tabs) {
        return m_pPlanets = new CChartDesignerRadixPlanet(tabs, *m_planetRules);
    });
    AddView(Label(IDS_DESIGNER_ASPECTS), [this](wxWindow* tabs) {
        return m_pAspects = new CChartdesignerAspect(tabs, *m_aspectRules);
    });
    AddView(Label(IDS_DESIGNER_ZODIAC), [this](wxWindow* tabs) {
        return m_pZodiac = new CChartdesignerZodiak(tabs, *m_zodiacRules);
    });
    AddView(Label(IDS_DESIGNER_LAYOUT), [this](wxWindow* tabs) {
        return m_pLayOut = new CChartdesignerLayOut(tabs, *m_layoutRules);
    });
    LoadTabImages({std::begin(kDesignerTabImages), std::end(kDesignerTabImages)});
    SetViewChangedHandler([this](wxWindow*, wxWindow*) { RefreshActivePage(false); });
    SetContextMenu(&MakeBarContextMenu);
    // However the bar comes into sight (its command, a stored bar layout), its page shows
    // the chart that is active then, or nothing without one.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        if (event.IsShown())
            ActivePageChartChanged();
        event.Skip();
    });
}

CDesignerBar::~CDesignerBar()
{
    // The pages use the rules held here: they go first.
    DestroyChildren();
    if (!g_bSettingsPristine)
        m_link.SaveSettings();
}

DesignerPage CDesignerBar::ActivePage() const
{
    return static_cast<DesignerPage>(GetActiveTab());
}

void CDesignerBar::SelectPage(DesignerPage page)
{
    SetActiveTab(static_cast<int>(page));
}

bool CDesignerBar::ApplyCommand(int command)
{
    if (!m_router->Apply(command, ActivePage(), IsShownOnScreen()))
        return false;
    ChartChanged();
    return true;
}

void CDesignerBar::ChartChanged()
{
    m_pPlanets->OnChartChanged(true, m_planetRules->EditsSecondChart());
    m_pAspects->OnChartChanged();
    m_pZodiac->OnChartChanged(true);
    m_pLayOut->RefreshControls();
}

void CDesignerBar::ActivePageChartChanged() { RefreshActivePage(true); }

// A page shown again reads the chart it finds now. After a change of the chart the
// planets page edits the first chart again and the lists are drawn anew; the layout
// page's check boxes compare with the states they last applied, which must be the
// chart's own before the next click.
void CDesignerBar::RefreshActivePage(bool chartChanged)
{
    switch (ActivePage()) {
    case DesignerPage::Planets:
        if (chartChanged)
            m_pPlanets->OnChartChanged(true, false);
        else
            m_pPlanets->RefreshControls();
        break;
    case DesignerPage::Aspects:
        m_pAspects->OnChartChanged();
        break;
    case DesignerPage::Zodiac:
        m_pZodiac->OnChartChanged(chartChanged);
        break;
    case DesignerPage::LayOut:
        m_pLayOut->RefreshControls();
        break;
    }
}
