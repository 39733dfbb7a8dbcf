/*
 * Fills and reads three combos, with the FinderList value itself as index into m_combos and
 * m_data. AddEntry appends to a combo and its number vector together and ResetList empties both,
 * so a position means the same entry in each. The controls are only pointed to, never deleted
 * here.
 */
#include "CRadixFinderLists.h"

#include <wx/choice.h>

#include "CEditDate.h"

CRadixFinderLists::CRadixFinderLists(wxChoice* moving, wxChoice* natal, wxChoice* aspectOrHouse, CEditDate* date)
    : m_combos{moving, natal, aspectOrHouse}, m_pDate(date)
{
}

void CRadixFinderLists::ResetList(FinderList list)
{
    const int i = static_cast<int>(list);
    m_combos[i]->Clear();
    m_data[i].clear();
}

void CRadixFinderLists::AddEntry(FinderList list, const std::string& text, int data)
{
    const int i = static_cast<int>(list);
    m_combos[i]->Append(wxString::FromUTF8(text));
    m_data[i].push_back(data);
}

int CRadixFinderLists::GetEntryCount(FinderList list) const
{
    return static_cast<int>(m_data[static_cast<int>(list)].size());
}

void CRadixFinderLists::SelectEntry(FinderList list, int position)
{
    wxChoice* combo = m_combos[static_cast<int>(list)];
    const bool inside = position >= 0 && position < static_cast<int>(combo->GetCount());
    // A position outside the combo, such as 3 with three entries, clears the selection.
    combo->SetSelection(inside ? position : wxNOT_FOUND);
}

// Entries another layout put into the combo have no number: they count as none selected.
int CRadixFinderLists::GetSelectedEntry(FinderList list) const
{
    const int position = m_combos[static_cast<int>(list)]->GetSelection();
    return position >= 0 && position < GetEntryCount(list) ? position : -1;
}

int CRadixFinderLists::GetEntryData(FinderList list, int position) const
{
    const std::vector<int>& data = m_data[static_cast<int>(list)];
    // A bad position gives -1, so GetSelectedEntry's -1 can be passed straight in; an entry whose
    // own number is -1 looks the same.
    return position >= 0 && position < static_cast<int>(data.size()) ? data[static_cast<size_t>(position)] : -1;
}

void CRadixFinderLists::SetDate(const COleDateTime& moment) { m_pDate->SetDate(moment); }
