/*
 * Turns a typed name into one place number, with a dialog only where the search leaves a choice.
 * Search fills m_search first; when that yields neither nothing nor a single match, FillList
 * copies its rows into the list control and FitColumns sizes the columns and the dialog to them.
 * Selection events go to OnItemChanged, which switches the OK button, and OnOK leads the selected
 * row back to m_search through its item data, so the search must not be refilled while the dialog
 * shows.
 */
#include "CPlaceList.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "DialogButtons.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "WxText.h"

namespace {
constexpr unsigned IDS_NOT_FOUND = 7108;
constexpr int kColumnCount = 4;
constexpr int kMinimumWidths[kColumnCount] = {200, 100, 60, 60};
// Room left and right of a cell's text, so that the widest text shows whole.
constexpr int kCellPadding = 16;
constexpr int kVisibleRows = 10;
}  // namespace

CPlaceList::CPlaceList(CDaoDatabase* placesDb, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, Kz("Ort auswählen"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_pPlacesDb(placesDb)
{
    m_lstChoices = new wxListCtrl(this, IDC_LIST, wxDefaultPosition, wxSize(440, 220),
                                  wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_NO_SORT_HEADER);
    // FillList writes name, country, longitude and latitude in this order, so titles, minimum
    // widths and cells have to change together.
    const unsigned titles[kColumnCount] = {7260, 7261, 7262, 7263};
    for (int i = 0; i < kColumnCount; ++i)
        m_lstChoices->AppendColumn(KzText(titles[i]), wxLIST_FORMAT_LEFT, kMinimumWidths[i]);
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(m_lstChoices, 1, wxEXPAND);
    const auto [ok, cancel] = LayOutWithButtons(this, content, IDC_OK, IDC_CANCEL, Kz("&Ok"),
                                                Kz("&Abbrechen"), wxALIGN_RIGHT);

    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_nChosenPlace = -1;
        EndModal(IDCANCEL);
    });
    // Both events are needed: a click beside the rows can deselect without selecting another one,
    // and OK must go grey then.
    m_lstChoices->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { OnItemChanged(); });
    m_lstChoices->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { OnItemChanged(); });
    m_lstChoices->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnOK(); });
    // The keys go to the list from the start: Down moves from the selected first row.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& e) {
        // Without Skip the toolkit's own initialisation of the dialog would not run.
        e.Skip();
        m_lstChoices->SetFocus();
    });
}

int CPlaceList::Search(const std::string& name)
{
    // Reset first, so that a second search that finds nothing does not answer the place of the one
    // before.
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
    FitColumns();
    // The row that Enter takes is the one that shows selected.
    if (row > 0) {
        const long both = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
        m_lstChoices->SetItemState(0, both, both);
        m_lstChoices->EnsureVisible(0);
    }
    // Called directly as well, since an empty list selects nothing, sends no event and would leave
    // OK enabled.
    OnItemChanged();
}

void CPlaceList::FitColumns()
{
    int total = 0;
    for (int column = 0; column < kColumnCount; ++column) {
        wxListItem header;
        header.SetMask(wxLIST_MASK_TEXT);
        m_lstChoices->GetColumn(column, header);
        int widest = m_lstChoices->GetTextExtent(header.GetText()).x;
        for (long row = 0; row < m_lstChoices->GetItemCount(); ++row)
            widest = std::max(widest, m_lstChoices->GetTextExtent(m_lstChoices->GetItemText(row, column)).x);
        // A first column whose widest text measures 230 pixels becomes 246 wide; a third column of
        // 40 comes to 56 and keeps its minimum of 60.
        const int width = std::max(kMinimumWidths[column], widest + kCellPadding);
        m_lstChoices->SetColumnWidth(column, width);
        total += width;
    }
    // The dialog grows with its columns, so that none hides behind the right edge.
    const int scrollBar = std::max(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this), 16);
    const int rowHeight = m_lstChoices->GetCharHeight() + 8;
    // The extra row makes room for the header: at a character height of 16 a row counts 24, so the
    // list gets at least 11 * 24 = 264 pixels of height.
    m_lstChoices->SetMinSize(wxSize(total + scrollBar + 8, rowHeight * (kVisibleRows + 1)));
    GetSizer()->SetSizeHints(this);
    Fit();
}

void CPlaceList::OnItemChanged()
{
    const bool selected = m_lstChoices->GetSelectedItemCount() > 0;
    // Finds the button by the ID that the constructor gave it through LayOutWithButtons.
    FindWindow(IDC_OK)->Enable(selected);
}

void CPlaceList::OnOK()
{
    // Answers -1 when no row is selected; the dialog then stays open.
    const long row = m_lstChoices->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
        return;
    m_nChosenPlace = m_search.Rows().at(static_cast<size_t>(m_lstChoices->GetItemData(row))).number;
    EndModal(IDOK);
}
