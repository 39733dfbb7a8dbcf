#include "CEditDateKeys.h"

#include <algorithm>
#include <cstdio>

#include "CDateTime.h"

namespace {
int Number(const std::wstring& text, size_t from, size_t count)
{
    return from < text.size() ? static_cast<int>(MaskedText::LeadingNumber(text.substr(from, count)))
                              : 0;
}
}  // namespace

CEditDateKeys::CEditDateKeys(bool monthFirst, wchar_t separator)
    : m_monthFirst(monthFirst), m_separator(separator)
{
}

CEditDateKeys CEditDateKeys::ForLocale()
{
    return CEditDateKeys(CDateTime::IsMonthFirst() != FALSE,
                         static_cast<wchar_t>(CDateTime::GetDateSeparator()));
}

bool CEditDateKeys::Accepts(wchar_t ch) const { return IsDigitChar(ch) || ch == m_separator; }

int CEditDateKeys::LargestDay(int month)
{
    static const int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 ? kDays[month - 1] : 31;
}

void CEditDateKeys::Type(MaskedText& edit, wchar_t ch) const
{
    if (Accepts(ch))
        Apply(edit, edit.caret, ch);
}

void CEditDateKeys::Apply(MaskedText& edit, int position, wchar_t ch) const
{
    edit.caret = position;
    if (position >= 10)
        return;
    if (ch == m_separator && position != 2 && position != 5)
        return;
    if (position == 2 || position == 5) {
        edit.Write(m_separator);
        if (ch != m_separator)
            Apply(edit, position + 1, ch);
        return;
    }
    if (position >= 6)
        Year(edit, position, ch);
    else if (m_monthFirst)
        MonthFirst(edit, position, ch);
    else
        DayFirst(edit, position, ch);
}

void CEditDateKeys::DayFirst(MaskedText& edit, int position, wchar_t ch) const
{
    switch (position) {
    case 0:
        if (ch > L'3') {
            edit.Write(L'0');
        } else if (ch == L'3' && edit.At(1) > L'1') {
            edit.Set(1, L'1');
        }
        edit.Write(ch);
        break;
    case 1:
        if (edit.At(0) == L'3' && ch > L'1') {
            edit.Write(L'1');
            edit.Write(m_separator);
            Apply(edit, 3, ch);
            return;
        }
        edit.Write(edit.At(0) == L'0' && ch == L'0' ? L'1' : ch);
        edit.Write(m_separator);
        break;
    case 3:
        if (ch > L'1') {
            edit.Write(L'0');
            Apply(edit, 4, ch);
            return;
        }
        edit.Write(ch);
        if (ch == L'1' && edit.At(4) > L'2')
            edit.Set(4, L'2');
        break;
    case 4:
        if (edit.At(3) == L'0') {
            edit.Write(ch == L'0' ? L'1' : ch);
            edit.Write(m_separator);
        } else if (ch > L'2') {
            edit.Write(L'2');
            edit.Write(m_separator);
            LowerDayToMonth(edit);
            Apply(edit, 6, ch);
            return;
        } else {
            edit.Write(ch);
            edit.Write(m_separator);
        }
        LowerDayToMonth(edit);
        break;
    }
}

void CEditDateKeys::MonthFirst(MaskedText& edit, int position, wchar_t ch) const
{
    switch (position) {
    case 0:
        if (ch > L'1')
            edit.Write(L'0');
        else if (ch == L'1' && edit.At(1) > L'2')
            edit.Set(1, L'2');
        edit.Write(ch);
        break;
    case 1:
        if (edit.At(0) == L'1' && ch > L'2') {
            edit.Write(L'2');
            edit.Write(m_separator);
            Apply(edit, 3, ch);
            return;
        }
        edit.Write(ch);
        edit.Write(m_separator);
        break;
    case 3:
        if (ch > L'3') {
            edit.Write(L'0');
            Apply(edit, 4, ch);
            return;
        }
        if (ch == L'3' && edit.At(4) > L'1')
            edit.Set(4, L'1');
        edit.Write(ch);
        break;
    case 4:
        if (edit.At(3) == L'3' && ch > L'1') {
            edit.Write(L'1');
            edit.Write(m_separator);
            Apply(edit, 6, ch);
            return;
        }
        edit.Write(ch);
        edit.Write(m_separator);
        break;
    }
}

void CEditDateKeys::Year(MaskedText& edit, int position, wchar_t ch) const
{
    switch (position) {
    case 6:
        if (ch == L'0' || ch > L'2') {
            edit.Write(L'1');
            edit.Write(L'9');
            Apply(edit, 8, ch);
            return;
        }
        if (edit.At(7) != 0)
            edit.Set(7, edit.At(7) == L'0' || edit.At(7) == L'1' ? L'9' : L'1');
        edit.Write(ch);
        break;
    case 7:
        if (edit.At(6) == L'1' && ch <= L'5')
            edit.Write(L'6');
        else if (edit.At(6) == L'2' && ch > L'1')
            edit.Write(L'1');
        else
            edit.Write(ch);
        break;
    case 8:
        edit.Write(edit.At(6) == L'2' && edit.At(7) >= L'1' ? L'0' : ch);
        break;
    case 9:
        edit.Write(ch);
        if (!m_monthFirst)
            LowerFebruaryDay(edit);
        break;
    }
}

void CEditDateKeys::SetDay(MaskedText& edit, int day) const
{
    const int at = m_monthFirst ? 3 : 0;
    edit.Set(at, static_cast<wchar_t>(L'0' + day / 10));
    edit.Set(at + 1, static_cast<wchar_t>(L'0' + day % 10));
}

void CEditDateKeys::LowerDayToMonth(MaskedText& edit) const
{
    const int largest = LargestDay(GetMonth(edit.text));
    if (GetDay(edit.text) > largest)
        SetDay(edit, largest);
}

void CEditDateKeys::LowerFebruaryDay(MaskedText& edit) const
{
    if (GetMonth(edit.text) != 2)
        return;
    const int largest = GetYear(edit.text) % 4 == 0 ? 29 : 28;
    if (GetDay(edit.text) > largest)
        SetDay(edit, largest);
}

int CEditDateKeys::GetYear(const std::wstring& text) const { return Number(text, 6, 4); }
int CEditDateKeys::GetMonth(const std::wstring& text) const
{
    return m_monthFirst ? Number(text, 0, 2) : Number(text, 3, 2);
}
int CEditDateKeys::GetDay(const std::wstring& text) const
{
    return m_monthFirst ? Number(text, 3, 2) : Number(text, 0, 2);
}

std::wstring CEditDateKeys::CompleteOnLeave(const std::wstring& text, const COleDateTime& today) const
{
    if (m_monthFirst)
        return text;
    int day = today.GetDay(), month = today.GetMonth(), year = today.GetYear();
    const size_t n = text.size();
    if (n == 1)
        day = Number(text, 0, 1);
    if (n >= 2)
        day = Number(text, 0, 2);
    if (n >= 5)
        month = Number(text, 3, 2);
    else if (n > 3)
        month = Number(text, 3, std::wstring::npos);
    if (n >= 7)
        year = Number(text, 6, std::wstring::npos);
    // A month of 0 or above 12 has no date: the nearest month stands in for it.
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, LargestDay(month));
    if (month == 2)
        day = std::min(day, year % 4 == 0 ? 29 : 28);
    year = std::clamp(year, 100, 9999);
    // Julian-style leap years (every fourth) type 29.02.1900, which does not exist.
    COleDateTime value(year, month, day, 0, 0, 0);
    if (value.GetStatus() != COleDateTime::valid)
        value = COleDateTime(year, month, day - 1, 0, 0, 0);
    const std::string s = CDateTime::DateString(value);
    return std::wstring(s.begin(), s.end());
}
