#pragma once
// The keystroke rules of the date edit: ten characters in the locale's order, typed in
// overwrite mode. The edit supplies leading zeros and separators and corrects digits that
// cannot stand where they are typed, so the text keeps the shape the locale writes.
// Years run from 1600 to 2109 as typed.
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

    // The largest day of a month (February 29), by the month's number; 31 out of range.
    static int LargestDay(int month);

private:
    void Apply(MaskedText& edit, int position, wchar_t ch) const;
    void DayFirst(MaskedText& edit, int position, wchar_t ch) const;
    void MonthFirst(MaskedText& edit, int position, wchar_t ch) const;
    void Year(MaskedText& edit, int position, wchar_t ch) const;
    void LowerDayToMonth(MaskedText& edit) const;
    void LowerFebruaryDay(MaskedText& edit) const;
    void SetDay(MaskedText& edit, int day) const;

    bool m_monthFirst;
    wchar_t m_separator;
};
