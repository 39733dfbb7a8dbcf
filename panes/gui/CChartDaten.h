#pragma once
// The second page, "Chart Daten": the chart's bodies with sign, degree and house, the
// main axes and the houses, in the person's list (and for Synastrie the partner's list
// behind a second tab), and the text of the selected body, of the body in its sign or in
// its house, by where the mouse rested on the selected row.
#include "CDataPageBase.h"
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
    // The text of a body (code = body), its sign (0x1000 + sign) or house (0x2000 + house).
    void ShowFactorText(int code);

    CChartList* GetPersonList() const { return m_pPersonList; }
    CComChartList* GetPartnerList() const { return m_pPartnerList; }
    wxTextCtrl* GetTextView() const { return m_pText; }

protected:
    void DoUpdate(int hint) override;
    void OnSetActive() override;
    void ShowChosenText() override;

private:
    void ShowTabs();
    void OnSelect(wxCommandEvent& event);
    // Shows the text of the code and remembers it as the chosen one.
    void ChooseText(int code);
    // The code of the text chosen, for the chart shown: the sign or the house it now puts
    // the body in; a body chosen since elsewhere, its own text.
    int ChosenCode() const;

    wxStaticText* m_pTitle;
    wxNotebook* m_pTabs;
    CChartList* m_pPersonList;
    CComChartList* m_pPartnerList;
    wxTextCtrl* m_pText;
    bool m_bPartnerTab = false;
    // The text chosen last: the body, and the body, sign or house code of its text.
    int m_nTextBody = -1;
    int m_nTextCode = -1;
    int m_nShownCode = -1;  // the code whose text shows
};
