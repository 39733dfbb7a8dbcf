/*
 * Shows the start-up mode and the text-view kind as two radio groups, backed by a model of its
 * own. The constructor sets the buttons from the model, and OK writes them back into it. If the
 * text kind changes, the main window first asks about each chart that shows its text, and one
 * refusal ends the run with the dialog still open. Only after that are the choices applied and
 * those charts told to follow.
 */
#include "CAllgemeinesDLG.h"

#include <vector>

#include <wx/button.h>
#include <wx/docview.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "CAllgemeinesModel.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CMainFrame.h"
#include "CRegistryDB.h"
#include "SettingValues.h"

CAllgemeinesDLG::CAllgemeinesDLG(wxWindow* parent)
    : wxDialog(parent, 221, "Allgemeines"),
      m_model(std::make_unique<CAllgemeinesModel>(g_bBrowserInstalled != 0))
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* load = new wxStaticBoxSizer(wxVERTICAL, this, " Laden");
    const char* const labels[3] = {"Kein Fenster", "Dialog Öffnen zum Anfang",
                                   "Den letzten Namen automatisch laden"};
    for (int i = 0; i < 3; ++i) {
        // The ids run on from ID_NO_WINDOW, so the index is also the choice's number: i = 2 gives
        // 1119, ID_LAST_NAME. wxRB_GROUP on the first button alone ties the three together.
        m_startup[i] = new wxRadioButton(load->GetStaticBox(), ID_NO_WINDOW + i,
                                         wxString::FromUTF8(labels[i]), wxDefaultPosition,
                                         wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        load->Add(m_startup[i], 0, wxALL, 4);
    }
    // An unknown mode checks none of them; GTK checks the first of a group by itself.
    for (auto* r : m_startup)
        r->SetValue(false);
    if (m_model->StartupChoice() >= 0)
        m_startup[m_model->StartupChoice()]->SetValue(true);
    top->Add(load, 0, wxEXPAND | wxALL, 8);

    auto* text = new wxStaticBoxSizer(wxVERTICAL, this, "Text Ansicht");
    m_html = new wxRadioButton(text->GetStaticBox(), ID_HTML, "HTML/Tutorama", wxDefaultPosition,
                               wxDefaultSize, wxRB_GROUP);
    m_standard = new wxRadioButton(text->GetStaticBox(), ID_STANDARD, "Standard");
    text->Add(m_html, 0, wxALL, 4);
    text->Add(m_standard, 0, wxALL, 4);
    m_html->SetValue(m_model->HtmlChosen());
    m_standard->SetValue(!m_model->HtmlChosen());
    m_html->Enable(m_model->HtmlEnabled());
    top->Add(text, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);

    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, "Abbrechen"));
    buttons->Realize();
    top->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
    CentreOnParent();
    Bind(wxEVT_BUTTON, &CAllgemeinesDLG::OnOK, this, wxID_OK);
}

// Defaulted here, where CAllgemeinesModel is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
CAllgemeinesDLG::~CAllgemeinesDLG() = default;

void CAllgemeinesDLG::OnOK(wxCommandEvent&)
{
    // With no button checked, ChooseStartup is not called at all.
    for (int i = 0; i < 3; ++i)
        if (m_startup[i]->GetValue())
            m_model->ChooseStartup(i);
    m_model->ChooseHtml(m_html->GetValue());
    // The charts that show their texts take the new kind at once, each changed text asked
    // about first; one kept leaves the dialog open and every chart as it is.
    std::vector<CKairoscopeDoc*> showing;
    for (wxDocument* doc : wxDocManager::GetDocumentManager()->GetDocumentsVector())
        if (auto* chart = dynamic_cast<CKairoscopeDoc*>(doc); chart && chart->m_pChartView && chart->m_pChartView->m_bShowsText)
            showing.push_back(chart);
    // Nothing is asked when the kind stays the same. A return from the loop leaves the choices in
    // the model but not applied; the next OK takes the text kind from the buttons again.
    if (m_model->HtmlChosen() != (IE != 0) && g_pMainFrame)
        for (CKairoscopeDoc* chart : showing)
            if (!g_pMainFrame->TakeTextRoad(ChartTextRoad::Way::Switch, chart).go)
                return;
    if (m_model->Apply())
        for (CKairoscopeDoc* chart : showing)
            chart->m_pChartView->FollowTextViewKind();
    EndModal(wxID_OK);
}
