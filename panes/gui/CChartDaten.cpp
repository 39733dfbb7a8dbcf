#include "CChartDaten.h"

#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CAstroCalc.h"
#include "CChartList.h"
#include "CLayOut.h"
#include "ChartDocument.h"
#include "ChartFactorCode.h"
#include "DataPaneHost.h"
#include "FactorText.h"
#include "StringTable.h"

namespace {
constexpr unsigned kTextPerson = 841;
constexpr unsigned kTextPartner = 842;
}  // namespace

CChartDaten::CChartDaten(wxWindow* parent, CChartDocument* doc, DataPaneHost* host)
    : CDataPageBase(parent, doc, host)
{
    m_pTitle = MakeTitle();
    m_pTabs = new wxNotebook(this, wxID_ANY);
    m_pPersonList = new CChartList(m_pTabs, doc);
    m_pPartnerList = new CComChartList(m_pTabs, doc);
    m_pTabs->AddPage(m_pPersonList, wxString::FromUTF8(LoadKzString(kTextPerson)), true);
    m_pText = LayOutColumn(m_pTitle, m_pTabs, 5, 3);
    m_pPersonList->Bind(wxEVT_LISTBOX, &CChartDaten::OnSelect, this);
    ShowTabs();
}

// Synastrie shows the partner's list behind its own tab; the other kinds only the person's.
void CChartDaten::ShowTabs()
{
    const bool two = m_pDoc->ChartKind == kChartSynastrie;
    if (two && !m_bPartnerTab)
        m_pTabs->AddPage(m_pPartnerList, wxString::FromUTF8(LoadKzString(kTextPartner)));
    else if (!two && m_bPartnerTab)
        m_pTabs->RemovePage(1);
    m_pPartnerList->Show(two);
    m_bPartnerTab = two;
    m_pTabs->SetSelection(0);
}

void CChartDaten::DoUpdate(int hint)
{
    SetTitleText(m_pDoc->m_pAstroCalc->BuildHeaderText(m_pDoc->ChartKind));
    ShowTabs();
    // The rows are taken afresh every time: a chart reached through another kind (or
    // with a body highlighted meanwhile) has other rows than the lists were filled with,
    // and a repaint alone would keep the old kind's rows.
    m_pPersonList->FillList();
    m_pPartnerList->FillList();
    Layout();
    m_pDoc->m_nLastShownKind = static_cast<int>(m_pDoc->ChartKind);
    // The chosen body's text in its sign or house follows the chart to its sign or house
    // now (another house system, another moment).
    if (m_nTextFactor != kNoFactor && GetFactorNibble(m_nTextFactor, 0) == m_pDoc->m_nSelectedPlanet &&
        ChosenFactor() != m_nShownFactor)
        ShowChosenText();
}

void CChartDaten::OnSetActive()
{
    DoUpdate(1);
    // Without a chosen body the page starts with Sonne's own text; the row of the body
    // whose text shows is the one selected, so that the list and the text agree.
    if (m_pDoc->m_nSelectedPlanet < 0)
        m_pDoc->m_nSelectedPlanet = 0;
    m_pPersonList->SelectBody(m_pDoc->m_nSelectedPlanet);
    ChooseText(m_pDoc->m_nSelectedPlanet);
}

// The text chosen for the body in its sign or house stays chosen; a body chosen since
// elsewhere (on the chart picture) shows its own text.
void CChartDaten::ShowChosenText() { ShowFactorText(ChosenFactor()); }

ChartFactorCode CChartDaten::ChosenFactor() const
{
    const int body = m_pDoc->m_nSelectedPlanet;
    if (body < 0 || m_nTextFactor == kNoFactor || GetFactorNibble(m_nTextFactor, 0) != body)
        return body;
    switch (GetFactorKind(m_nTextFactor)) {
    case FactorKindSign: return ChartDataRows(*m_pDoc, false).FactorOf(body, RowSpot::Sign);
    case FactorKindHouse: return ChartDataRows(*m_pDoc, false).FactorOf(body, RowSpot::House);
    default: return body;
    }
}

void CChartDaten::ChooseText(ChartFactorCode factor)
{
    m_nTextFactor = factor;
    ShowFactorText(factor);
}

void CChartDaten::ShowFactorText(ChartFactorCode factor)
{
    m_nShownFactor = factor;
    if (factor == kNoFactor) {
        m_pText->Clear();
        return;
    }
    ShowKeyText(FactorTextKey(factor, m_pDoc->ChartKind), FactorName(factor));
}

// A click names its factor wherever it lands, also on the row already selected; a key
// that moves the selection names the new row's body.
void CChartDaten::OnSelect(wxCommandEvent&)
{
    const int row = m_pPersonList->GetSelection();
    const ChartFactorCode factor = m_pPersonList->ChosenFactor();
    if (row != 0 && factor == kNoFactor)
        return;  // headings, separators and houses choose nothing
    // The body of a changed text the user keeps in the chart view stays chosen.
    if (row != 0 && !m_pHost->MayLeaveChartText()) {
        m_pPersonList->SelectBody(m_pDoc->m_nSelectedPlanet);
        return;
    }
    const int body = row == 0 ? -1 : GetFactorNibble(factor, 0);
    m_pDoc->m_nSelectedPlanet = body;
    m_pDoc->m_pLayOut->m_nSelectedBody = body;
    if (body >= 0)
        ChooseText(factor);
    m_pHost->InvalidateChartView();
}
