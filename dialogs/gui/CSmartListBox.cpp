/*
 * Joins a virtual list, a pager that holds the rows and a search edit. Requery and Refresh run the
 * statement in the pager and hand its row count to the control, which then asks OnGetItemText for
 * the rows it draws. Text typed in the edit, or passed on by OnKey, reaches FindPrefix and ends in
 * SelectRow; SendChosen reports the selected place as an event. Until Attach has joined the two
 * controls, each works without the other.
 */
#include "CSmartListBox.h"

#include <wx/utils.h>

#include "ListSelection.h"

wxDEFINE_EVENT(EVT_KZ_PLACE_CHOSEN, wxCommandEvent);

CSmartEdit::CSmartEdit(wxWindow* parent, wxWindowID id)
    : wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER)
{
    Bind(wxEVT_CHAR, &CSmartEdit::OnChar, this);
    Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
        if (m_pList)
            m_pList->FindPrefix(GetValue());
        e.Skip();
    });
    // Handled without Skip, so that the Enter event ends here.
    Bind(wxEVT_TEXT_ENTER, [](wxCommandEvent&) {});
}

void CSmartEdit::OnChar(wxKeyEvent& event)
{
    // Enter chooses the place instead of pressing the dialog's default button.
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
        if (m_pList)
            m_pList->SendChosen();
        return;
    }
    event.Skip();
}

CSmartListBox::CSmartListBox(wxWindow* parent, wxWindowID id)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_NO_HEADER | wxLC_SINGLE_SEL)
{
    AppendColumn(wxEmptyString, wxLIST_FORMAT_LEFT, 400);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        SetColumnWidth(0, GetClientSize().x);
        e.Skip();
    });
    Bind(wxEVT_CHAR, &CSmartListBox::OnKey, this);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { SendChosen(); });
}

void CSmartListBox::Attach(CSmartEdit* edit)
{
    m_pEdit = edit;
    if (edit)
        edit->SetList(this);
}

bool CSmartListBox::Requery(const std::string& statement, const CDaoParameters& parameters)
{
    wxBusyCursor wait;
    const bool found = m_pager.Requery(statement, parameters);
    // Set before SelectRow, which ignores rows at or beyond the item count.
    SetItemCount(found ? m_pager.RowCount() : 0);
    wxListCtrl::Refresh();
    // ChangeValue sends no text event, so emptying the edit does not start a prefix search in the
    // new result.
    if (m_pEdit)
        m_pEdit->ChangeValue(wxEmptyString);
    if (found)
        SelectRow(0);
    return found;
}

bool CSmartListBox::Refresh()
{
    wxBusyCursor wait;
    const bool found = m_pager.Refresh();
    SetItemCount(found ? m_pager.RowCount() : 0);
    // Qualified, because a plain Refresh() would call this method again without end.
    wxListCtrl::Refresh();
    if (found)
        SelectRow(0);
    return found;
}

void CSmartListBox::Clear()
{
    m_pager.Clear();
    SetItemCount(0);
    wxListCtrl::Refresh();
}

long CSmartListBox::GetSelectedRow() const
{
    return SelectedRowNear(*this, m_selectedHint);
}

// Answers -1 also when the pager has no row to give for the selected line.
long CSmartListBox::GetSelectedPlace() const
{
    const long row = GetSelectedRow();
    const PagedRow* r = row < 0 ? nullptr : m_pager.RowLoading(row);
    return r ? r->data : -1;
}

wxString CSmartListBox::GetSelectedText() const
{
    const long row = GetSelectedRow();
    const PagedRow* r = row < 0 ? nullptr : m_pager.RowLoading(row);
    return r ? wxString::FromUTF8(r->text) : wxString();
}

void CSmartListBox::SelectRow(long row)
{
    if (row < 0 || row >= GetItemCount())
        return;
    // The pages around the row are asked for before the control scrolls there and draws them.
    m_pager.LoadAround(row);
    SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                 wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    EnsureVisible(row);
}

void CSmartListBox::FindPrefix(const wxString& text)
{
    if (m_pager.RowCount() == 0 || GetItemCount() == 0)
        return;  // nothing to find before a result exists
    // A result outside the list's rows changes nothing, as SelectRow drops it.
    SelectRow(m_pager.FindPrefix(text.utf8_string()));
}

// Sends the event even when no row is selected; its number is -1 then, and handlers have to expect
// that.
void CSmartListBox::SendChosen()
{
    wxCommandEvent chosen(EVT_KZ_PLACE_CHOSEN, GetId());
    chosen.SetEventObject(this);
    chosen.SetInt(GetSelectedPlace());
    ProcessWindowEvent(chosen);
}

wxString CSmartListBox::OnGetItemText(long item, long) const
{
    const PagedRow* row = m_pager.RowLoading(item);
    return row ? wxString::FromUTF8(row->text) : wxString();
}

void CSmartListBox::OnKey(wxKeyEvent& event)
{
    const wxChar ch = event.GetUnicodeKey();
    // Enter (13) and Tab (9) lie below 32 and arrow keys carry no character, so these stay with
    // the list.
    if (m_pEdit && ch != WXK_NONE && ch >= 32 && !event.ControlDown()) {
        // Typing in the list types into the search text.
        m_pEdit->SetFocus();
        // AppendText sends a text event, and the edit's handler for it moves the selection.
        m_pEdit->AppendText(wxString(ch));
        return;
    }
    event.Skip();
}
