#pragma once
// The text and caret of a masked edit, counted in characters (not UTF-8 bytes), and the
// writing steps the keystroke rules of the date, time and coordinate edits share.
#include <string>

struct MaskedText {
    std::wstring text;
    int caret = 0;

    // Overwrites the character at the caret, or appends at the end; the caret moves on.
    void Write(wchar_t ch);
    // Changes the character at position when the text has one there.
    void Set(int position, wchar_t ch);
    // The character at position, or 0 beyond the end.
    wchar_t At(int position) const;
    // Backspace moves the caret one to the left and deletes nothing.
    void Backspace();

    // The leading decimal digits of text (after blanks and a sign) as a number; 0 when
    // there are none.
    static long LeadingNumber(const std::wstring& text);
};

inline bool IsDigitChar(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }
