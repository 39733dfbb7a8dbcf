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
    m_pPartnerList->Bind(wxEVT_LISTBOX, &CChartDaten::OnSelect, this);
    ShowTabs(false);
}

// Synastrie shows the partner's list behind its own tab; the other kinds only the person's.
// A chart rebuilt or reached through another kind starts on the person's list; a
// Synastrie refreshed in place (a step, a selection) keeps the list the user turned to.
void CChartDaten::ShowTabs(bool keepList)
{
    const bool two = m_pDoc->ChartKind == kChartSynastrie;
    if (keepList && two == m_bPartnerTab)
        return;
    if (two && !m_bPartnerTab)
        m_pTabs->AddPage(m_pPartnerList, wxString::FromUTF8(LoadKzString(kTextPartner)));
    else if (!two && m_bPartnerTab)
        m_pTabs->RemovePage(1);
    m_pPartnerList->Show(two);
    m_bPartnerTab = two;
    m_pTabs->SetSelection(0);
}

bool CChartDaten::PartnerShown() const { return m_bPartnerTab && m_pTabs->GetSelection() == 1; }

void CChartDaten::DoUpdate(int hint)
{
    SetTitleText(m_pDoc->m_pAstroCalc->BuildHeaderText(m_pDoc->ChartKind));
    ShowTabs(hint == 0);
    // The rows are taken afresh every time: a chart reached through another kind (or
    // with a body highlighted meanwhile) has other rows than the lists were filled with,
    // and a repaint alone would keep the old kind's rows.
    m_pPersonList->FillList();
    m_pPartnerList->FillList();
    Layout();
    m_pDoc->m_nLastShownKind = static_cast<int>(m_pDoc->ChartKind);
    // The chosen factor's text of the chart as it now stands: of its kind, and of the
    // sign or house the body stands in now (another house system, another moment).
    if (m_choice.Now(*m_pDoc, m_pDoc->m_nSelectedPlanet, PartnerShown()) != kNoFactor)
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
    ChooseText({m_pDoc->m_nSelectedPlanet, false});
}

// The text chosen for the body in its sign or house stays chosen; a body chosen since
// elsewhere (on the chart picture) shows its own text.
void CChartDaten::ShowChosenText()
{
    ShowFactorText(m_choice.Now(*m_pDoc, m_pDoc->m_nSelectedPlanet, PartnerShown()));
}

void CChartDaten::ChooseText(const ChartDataChoice& choice)
{
    m_choice = choice;
    ShowChosenText();
}

void CChartDaten::ShowFactorText(ChartFactorCode factor)
{
    if (factor == kNoFactor) {
        m_pText->Clear();
        return;
    }
    ShowKeyText(FactorTextKey(factor, m_pDoc->ChartKind), FactorName(factor));
}

// A click names its factor wherever it lands, also on the row already selected, on
// either list; a key that moves the selection names the new row's body.
void CChartDaten::OnSelect(wxCommandEvent& event)
{
    CChartList* list = event.GetEventObject() == m_pPartnerList ? m_pPartnerList : m_pPersonList;
    const int row = list->GetSelection();
    const ChartFactorCode factor = list->ChosenFactor();
    if (row != 0 && factor == kNoFactor)
        return;  // headings, separators and houses choose nothing
    ChooseRow(list == m_pPartnerList, row == 0 ? -1 : GetFactorNibble(factor, 0), factor);
}

void CChartDaten::ChooseRow(bool partner, int body, ChartFactorCode factor)
{
    CChartList* list = partner ? m_pPartnerList : m_pPersonList;
    CChartList* other = partner ? m_pPersonList : m_pPartnerList;
    // The body of a changed text the user keeps in the chart view stays chosen; a row
    // clicked while a question about that text is open follows once the answer left it.
    const auto again = [this, partner, body, factor] {
        CallAfter([this, partner, body, factor] { ChooseRow(partner, body, factor); });
    };
    if (body >= 0 && !m_pHost->MayLeaveChartText(again)) {
        list->SelectBody(m_pDoc->m_nSelectedPlanet);
        return;
    }
    m_pDoc->m_nSelectedPlanet = body;
    m_pDoc->m_pLayOut->m_nSelectedBody = body;
    // The row is marked again by its body: a row that follows an answer was unmarked meanwhile.
    list->SelectBody(body);
    other->SelectBody(body);
    if (body >= 0)
        ChooseText({factor, partner});
    m_pHost->InvalidateChartView();
}
