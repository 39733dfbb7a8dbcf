#include "CPlanetBar.h"

#include "ToolbarButtons.h"

CPlanetBar::CPlanetBar(wxWindow* parent, int& setShown)
    : wxAuiToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                   wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_TEXT | wxAUI_TB_HORZ_LAYOUT |
                       wxAUI_TB_OVERFLOW),
      m_nSet(setShown)
{
    SetStandardButtons();
}

void CPlanetBar::SetStandardButtons()
{
    if (m_nSet == 0)
        return;
    m_nSet = 0;
    FillToolbar(*this, PlanetAspectButtons());
}

void CPlanetBar::ShowBodyButtons(unsigned chartKind)
{
    m_nSet = 1;
    SetButtonsForChartKind(chartKind > 32705, chartKind);
}

void CPlanetBar::SetButtonsForChartKind(bool outer, unsigned chartKind)
{
    FillToolbar(*this, PlanetBodyButtons(outer, chartKind));
}

void CPlanetBar::SetTransitButtons()
{
    if (m_nSet == 2)
        return;
    m_nSet = 2;
    FillToolbar(*this, PlanetHouseButtons());
}
