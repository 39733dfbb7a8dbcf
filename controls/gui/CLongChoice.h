#pragma once
// A drop-down list that may hold hundreds of thousands of entries (every person of the
// database). Its entries are either appended as texts, as to any drop-down, or given by
// their number and a function that makes an entry's text: then nothing is stored per
// entry, and the open list asks only for the entries in view. It reports a choice as the
// toolkit's drop-down does (a choice event with the entry's index), so its handlers stay
// the same.
//
//     choice->SetEntries(rows.size(), [&rows](unsigned i) { return Text(rows[i]); });
//     choice->SetSelection(17);
#include <functional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/combo.h>
#include <wx/ctrlsub.h>

#include "KeptLook.h"

class CLongChoicePopup;

class CLongChoice : public WithKeptLook<wxComboCtrl>, public wxItemContainer {
public:
    using TextOf = std::function<wxString(unsigned int)>;
    using LengthOf = std::function<std::size_t(unsigned int)>;

    CLongChoice(wxWindow* parent, wxWindowID id);

    // count entries, each text made by text when it is shown, its length in characters
    // (or any measure that grows with its width) told by length; the selection is cleared.
    void SetEntries(unsigned int count, TextOf text, LengthOf length);
    // The entries, at most n, whose texts are the longest: the ones to measure for the
    // room the widest entry needs, without measuring them all. Kept until the entries
    // change: each layout of a bar asks again, and a list of every person is long.
    std::vector<unsigned int> LongestEntries(std::size_t n) const;

    unsigned int GetCount() const override { return m_count; }
    wxString GetString(unsigned int n) const override;
    void SetString(unsigned int n, const wxString& s) override;
    int GetSelection() const override { return m_selection; }
    // -1 (wxNOT_FOUND) clears it; no event is sent, as with the toolkit's drop-down.
    void SetSelection(int n) override;
    void SetSelection(long from, long to) override { wxComboCtrl::SetSelection(from, to); }
    void GetSelection(long* from, long* to) const override { wxComboCtrl::GetSelection(from, to); }
    bool IsEmpty() const { return wxItemContainer::IsEmpty(); }
    void Clear() override { wxItemContainer::Clear(); }
    // The chosen entry's text, as of a drop-down list (not the selected part of a text).
    using wxItemContainerImmutable::GetStringSelection;

    // The user chose entry n (from the open list or with a key): selected and announced.
    void Choose(int n);

protected:
    // The drop button as the theme draws it, from a picture of each look it took.
    void DrawButton(wxDC& dc, const wxRect& rect, int flags = Button_PaintBackground) override;
    int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                      wxClientDataType type) override;
    void DoSetItemClientData(unsigned int, void*) override {}
    void* DoGetItemClientData(unsigned int) const override { return nullptr; }
    void DoClear() override;
    void DoDeleteOneItem(unsigned int n) override;

private:
    void OnKey(wxKeyEvent& event);
    void EntriesChanged();

    CLongChoicePopup* m_popup = nullptr;
    std::vector<wxString> m_texts;  // the appended entries, when no function makes them
    TextOf m_textOf;
    LengthOf m_lengthOf;
    unsigned int m_count = 0;
    int m_selection = wxNOT_FOUND;
    mutable std::vector<unsigned int> m_longest;  // the last answer of LongestEntries
    mutable std::size_t m_longestOf = 0;           // the n it answered; 0 when none is kept

    // A look of the drop button: its size, state and ground, and the picture of it.
    struct DrawnButton {
        wxSize size;
        int state = 0;
        bool enabled = true;
        int popupState = 0;
        wxColour ground;
        wxBitmap picture;
        bool IsLike(const DrawnButton& other) const;
    };
    std::vector<DrawnButton> m_drawnButtons;
    DesktopLookStamp m_drawnLook;  // the desktop's look the pictures were drawn in
};
