#include "CDesignerBar.h"

#include <algorithm>

#include <wx/notebook.h>
#include <wx/sizer.h>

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

CDesignerBar::CDesignerBar(wxWindow* parent, DesignerChartLink& link)
    : wxPanel(parent, wxID_ANY), m_link(link),
      m_planetRules(std::make_unique<PlanetPageRules>(link)),
      m_aspectRules(std::make_unique<AspectPageRules>(link)),
      m_zodiacRules(std::make_unique<ZodiacPageRules>(link)),
      m_layoutRules(std::make_unique<LayoutPageRules>(link)),
      m_router(std::make_unique<DesignerResetRouter>(*m_planetRules, *m_aspectRules,
                                                     *m_zodiacRules, *m_layoutRules))
{
    // Stands where the tabbed docking bar of the shared controls goes.
    m_pTabs = new wxNotebook(this, wxID_ANY);
    m_pPlanets = new CChartDesignerRadixPlanet(m_pTabs, *m_planetRules);
    m_pAspects = new CChartdesignerAspect(m_pTabs, *m_aspectRules);
    m_pZodiac = new CChartdesignerZodiak(m_pTabs, *m_zodiacRules);
    m_pLayOut = new CChartdesignerLayOut(m_pTabs, *m_layoutRules);
    m_pTabs->AddPage(m_pPlanets, wxString::FromUTF8(LoadKzString(IDS_DESIGNER_PLANETS)), true);
    m_pTabs->AddPage(m_pAspects, wxString::FromUTF8(LoadKzString(IDS_DESIGNER_ASPECTS)));
    m_pTabs->AddPage(m_pZodiac, wxString::FromUTF8(LoadKzString(IDS_DESIGNER_ZODIAC)));
    m_pTabs->AddPage(m_pLayOut, wxString::FromUTF8(LoadKzString(IDS_DESIGNER_LAYOUT)));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pTabs, 1, wxEXPAND);
    SetSizer(sizer);

    m_pTabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
        OnPageChanged();
        event.Skip();
    });
    // Only the reset commands act; other menu commands go on up.
    Bind(wxEVT_MENU, &CDesignerBar::OnCommand, this);
}

CDesignerBar::~CDesignerBar()
{
    // The pages use the rules held here: they go first.
    DestroyChildren();
    if (!g_bSettingsPristine)
        m_link.SaveSettings();
}

wxSize CDesignerBar::DoGetBestSize() const
{
    wxSize best = wxPanel::DoGetBestSize();
    // A GTK tab adds its padding, border and focus frame to the label's width.
    const int tabPadding = FromDIP(48);
    int row = 0;
    for (size_t i = 0; i < m_pTabs->GetPageCount(); ++i)
        row += m_pTabs->GetTextExtent(m_pTabs->GetPageText(i)).x + tabPadding;
    best.x = std::max(best.x, row);
    return best;
}

DesignerPage CDesignerBar::ActivePage() const
{
    return static_cast<DesignerPage>(m_pTabs->GetSelection());
}

void CDesignerBar::SelectPage(DesignerPage page)
{
    m_pTabs->ChangeSelection(static_cast<size_t>(page));
    OnPageChanged();
}

bool CDesignerBar::ApplyCommand(int command)
{
    if (!m_router->Apply(command, ActivePage(), IsShownOnScreen()))
        return false;
    ChartChanged();
    return true;
}

void CDesignerBar::OnCommand(wxCommandEvent& event)
{
    if (const int command = StandardMenuCommand(event.GetId()))
        ApplyCommand(command);
    else
        event.Skip();
}

void CDesignerBar::ChartChanged()
{
    m_pPlanets->OnChartChanged(true, m_planetRules->EditsSecondChart());
    m_pAspects->OnChartChanged();
    m_pZodiac->OnChartChanged(true);
    m_pLayOut->RefreshControls();
}

// A page shown again reads the chart it finds now.
void CDesignerBar::OnPageChanged()
{
    switch (ActivePage()) {
    case DesignerPage::Planets:
        m_pPlanets->RefreshControls();
        break;
    case DesignerPage::Aspects:
        m_pAspects->OnChartChanged();
        break;
    case DesignerPage::Zodiac:
        m_pZodiac->OnChartChanged(false);
        break;
    case DesignerPage::LayOut:
        m_pLayOut->RefreshControls();
        break;
    }
}
