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
    if (m_nTextBody >= 0 && m_nTextBody == m_pDoc->m_nSelectedPlanet && ChosenCode() != m_nShownCode)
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
void CChartDaten::ShowChosenText() { ShowFactorText(ChosenCode()); }

int CChartDaten::ChosenCode() const
{
    const int body = m_pDoc->m_nSelectedPlanet;
    if (body < 0 || body != m_nTextBody || (m_nTextCode & 0xF000) == 0)
        return body;
    const HoverMode mode = (m_nTextCode & 0xF000) == 0x1000 ? HoverMode::Sign : HoverMode::House;
    return ChartDataRows(*m_pDoc, false).TextCode(body, mode);
}

void CChartDaten::ChooseText(int code)
{
    m_nTextBody = m_pDoc->m_nSelectedPlanet;
    m_nTextCode = code;
    ShowFactorText(code);
}

void CChartDaten::ShowFactorText(int code)
{
    m_nShownCode = code;
    if (code < 0) {
        m_pText->Clear();
        return;
    }
    const int body = m_pDoc->m_nSelectedPlanet;
    ChartFactorCode factor = body;
    if ((code & 0xF000) == 0x1000)
        factor = MakeFactorCode(FactorKindSign, body, code & 0xFFF, 0);
    else if ((code & 0xF000) == 0x2000)
        factor = MakeFactorCode(FactorKindHouse, body, code & 0xFFF, 0);
    ShowKeyText(FactorTextKey(factor, m_pDoc->ChartKind));
}

void CChartDaten::OnSelect(wxCommandEvent& event)
{
    const int row = m_pPersonList->GetSelection();
    const int item = m_pPersonList->GetItemData(row);
    // The body of a changed text the user keeps in the chart view stays chosen.
    if (row != 0 && (item & 0xF000) == kRowBody && !m_pHost->MayLeaveChartText()) {
        m_pPersonList->SelectBody(m_pDoc->m_nSelectedPlanet);
        return;
    }
    if (row == 0) {
        m_pDoc->m_nSelectedPlanet = -1;
        m_pDoc->m_pLayOut->m_nSelectedBody = -1;
    } else if ((item & 0xF000) == kRowBody) {
        const int body = item & 0xFFF;
        m_pDoc->m_nSelectedPlanet = body;
        m_pDoc->m_pLayOut->m_nSelectedBody = body;
        ChooseText(ChartDataRows(*m_pDoc, false).TextCode(body, m_pPersonList->GetHoverMode()));
    } else {
        return;  // headings, separators and houses choose nothing
    }
    m_pHost->InvalidateChartView();
}
