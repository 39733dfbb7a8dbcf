#pragma once
// The keystroke rules of the date edit: ten characters in the locale's order, typed in
// overwrite mode. The edit supplies leading zeros, separators and the century, so the text
// keeps the shape the locale writes; a day or month typed is kept even when no such date
// exists (CDateTimeCheck refuses it at OK). Years run from 1600 to 2109 as typed.
#include <string>

#include "COleDateTime.h"
#include "MaskedText.h"

class CEditDateKeys {
public:
    CEditDateKeys(bool monthFirst, wchar_t separator);
    // The locale's rules (CDateTime).
    static CEditDateKeys ForLocale();

    // FALSE when the character is swallowed (neither a digit nor the separator).
    bool Accepts(wchar_t ch) const;
    // Applies one typed character at the caret.
    void Type(MaskedText& edit, wchar_t ch) const;

    int GetYear(const std::wstring& text) const;
    int GetMonth(const std::wstring& text) const;
    int GetDay(const std::wstring& text) const;

    // Day-first locales complete a partly typed date from today when the field is left;
    // month-first locales keep the text.
    std::wstring CompleteOnLeave(const std::wstring& text, const COleDateTime& today) const;

    bool IsMonthFirst() const { return m_monthFirst; }
    wchar_t Separator() const { return m_separator; }

private:
    void Apply(MaskedText& edit, int position, wchar_t ch) const;
    void DayFirst(MaskedText& edit, int position, wchar_t ch) const;
    void MonthFirst(MaskedText& edit, int position, wchar_t ch) const;
    void Year(MaskedText& edit, int position, wchar_t ch) const;

    bool m_monthFirst;
    wchar_t m_separator;
};
