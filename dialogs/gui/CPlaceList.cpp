#include "CPlaceList.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include "DialogButtons.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "WxText.h"

namespace {
constexpr unsigned IDS_NOT_FOUND = 7108;
}

CPlaceList::CPlaceList(CDaoDatabase* placesDb, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, Kz("Ort auswählen"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_pPlacesDb(placesDb)
{
    m_lstChoices = new wxListCtrl(this, IDC_LIST, wxDefaultPosition, wxSize(440, 220),
                                  wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_NO_SORT_HEADER);
    const unsigned titles[] = {7260, 7261, 7262, 7263};
    const int widths[] = {200, 100, 60, 60};
    for (int i = 0; i < 4; ++i)
        m_lstChoices->AppendColumn(KzText(titles[i]), wxLIST_FORMAT_LEFT, widths[i]);
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(m_lstChoices, 1, wxEXPAND);
    const auto [ok, cancel] = LayOutWithButtons(this, content, IDC_OK, IDC_CANCEL, Kz("&Ok"),
                                                Kz("&Abbrechen"), wxALIGN_RIGHT);

    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_nChosenPlace = -1;
        EndModal(IDCANCEL);
    });
    m_lstChoices->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { OnItemChanged(); });
    m_lstChoices->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { OnItemChanged(); });
    m_lstChoices->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnOK(); });
}

int CPlaceList::Search(const std::string& name)
{
    m_nChosenPlace = -1;
    const int found = m_search.Fill(*m_pPlacesDb, name);
    if (found == CPlaceSearch::NotFound) {
        KzMessageBox(LoadKzString(IDS_NOT_FOUND), "Kairoscope", MB_OK);
        return IDCANCEL;
    }
    if (m_search.SingleMatch() != -1) {
        m_nChosenPlace = m_search.SingleMatch();
        return IDOK;
    }
    FillList();
    return ShowModal() == IDOK ? IDOK : IDCANCEL;
}

void CPlaceList::FillList()
{
    m_lstChoices->DeleteAllItems();
    long row = 0;
    for (const PlaceChoiceRow& place : m_search.Rows()) {
        m_lstChoices->InsertItem(row, wxString::FromUTF8(place.name));
        m_lstChoices->SetItem(row, 1, wxString::FromUTF8(place.country));
        m_lstChoices->SetItem(row, 2, wxString::FromUTF8(place.longitude));
        m_lstChoices->SetItem(row, 3, wxString::FromUTF8(place.latitude));
        m_lstChoices->SetItemData(row, row);  // the index into the search's rows
        ++row;
    }
    OnItemChanged();
}

void CPlaceList::OnItemChanged()
{
    const bool selected = m_lstChoices->GetSelectedItemCount() > 0;
    FindWindow(IDC_OK)->Enable(selected);
}

void CPlaceList::OnOK()
{
    const long row = m_lstChoices->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
        return;
    m_nChosenPlace = m_search.Rows().at(static_cast<size_t>(m_lstChoices->GetItemData(row))).number;
    EndModal(IDOK);
}
