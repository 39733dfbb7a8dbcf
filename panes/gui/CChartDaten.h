#pragma once
// The second page, "Chart Daten": the chart's bodies with sign, degree and house, the
// main axes and the houses, in the person's list (and for Synastrie the partner's list
// behind a second tab), and the text of the selected body, of the body in its sign or in
// its house, by where the click on the row landed, on either list. The text follows the
// chart: another kind shows the chosen factor's text of that kind.
#include "CDataPageBase.h"
#include "ChartDataRows.h"
#include "ChartFactorCode.h"
#include "DataPageIds.h"

class CChartList;
class CComChartList;
class wxNotebook;
class wxStaticText;
class wxTextCtrl;
class wxCommandEvent;

class CChartDaten : public CDataPageBase {
public:
    static constexpr int kDialogId = 171;

    CChartDaten(wxWindow* parent, CChartDocument* doc, DataPaneHost* host);

    int DialogId() const override { return kDialogId; }
    int PageId() const override { return kDataPageIdChartData; }
    // The text of a body, the body in a sign or in a house; kNoFactor empties the text.
    void ShowFactorText(ChartFactorCode factor);

    CChartList* GetPersonList() const { return m_pPersonList; }
    CComChartList* GetPartnerList() const { return m_pPartnerList; }
    wxTextCtrl* GetTextView() const { return m_pText; }
    wxNotebook* GetTabs() const { return m_pTabs; }

protected:
    void DoUpdate(int hint) override;
    void OnSetActive() override;
    void ShowChosenText() override;

private:
    void ShowTabs(bool keepList);
    // The partner's list is the one shown.
    bool PartnerShown() const;
    void OnSelect(wxCommandEvent& event);
    // The row of the body (-1: the list's first row) chosen, with the factor clicked on it.
    void ChooseRow(bool partner, int body, ChartFactorCode factor);
    // Shows the text of the factor and remembers it as the chosen one.
    void ChooseText(const ChartDataChoice& choice);

    wxStaticText* m_pTitle;
    wxNotebook* m_pTabs;
    CChartList* m_pPersonList;
    CComChartList* m_pPartnerList;
    wxTextCtrl* m_pText;
    bool m_bPartnerTab = false;
    // The factor whose text was chosen last, and on which list.
    ChartDataChoice m_choice;
};
