#include "CStatusProgress.h"

#include <algorithm>

#include <wx/gauge.h>

void CStatusProgress::ShowProgress(int upper)
{
    m_nUpper = std::max(upper, 1);
    m_nPosition = 0;
    m_nShownHundredth = 0;
    ++m_nShown;
    if (!m_pGauge)
        return;
    m_pGauge->SetRange(m_nUpper);
    m_pGauge->SetValue(0);
    m_pGauge->Show();
    m_pGauge->Update();
}

void CStatusProgress::SetProgressPos(int position)
{
    m_nPosition = std::clamp(position, 0, m_nUpper);
    // The bar moves in hundredths: repainting it for every step would cost more than
    // the step. Work that tells its position now and then, not step by step, moves it
    // whenever the position has entered another hundredth.
    const int hundredth = static_cast<int>(m_nPosition * 100LL / m_nUpper);
    if (!m_pGauge || !m_pGauge->IsShown() || (hundredth == m_nShownHundredth && m_nPosition != m_nUpper))
        return;
    m_nShownHundredth = hundredth;
    m_pGauge->SetValue(m_nPosition);
    m_pGauge->Update();
}

void CStatusProgress::HideProgress()
{
    if (m_pGauge)
        m_pGauge->Hide();
}
