#pragma once
// A single-line edit that takes its keystrokes through a keystroke engine: every accepted
// key overwrites the character at the caret, the engine supplies zeros and marks, and the
// text always keeps its shape. Paste, cut and the middle-button paste are blocked, since
// a pasted text would bypass the rules. Backspace moves the caret left and deletes
// nothing; Delete does nothing.
#include <wx/textctrl.h>

#include "MaskedText.h"

class CMaskedEdit : public wxTextCtrl {
public:
    CMaskedEdit(wxWindow* parent, wxWindowID id, long style = 0);

    // Types one character as the user would (tests and the dialogs' scripted runs).
    void TypeChar(wchar_t ch);

protected:
    virtual bool Accepts(wchar_t ch) const = 0;
    virtual void Apply(MaskedText& edit, wchar_t ch) const = 0;
    // Enter: TRUE when the key goes on to its default handling.
    virtual bool OnEnter() { return true; }
    // Called before the first change that typing makes to the text.
    virtual void BeforeFirstChange() {}

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnBlocked(wxEvent&) {}

    bool m_bChanged = false;
};
