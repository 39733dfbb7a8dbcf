/*
 * Overwrites, appends and reads characters around a caret for masked edits, with positions outside
 * the text ignored or read as 0.
 */
#include "MaskedText.h"

void MaskedText::Write(wchar_t ch)
{
    if (caret < static_cast<int>(text.size()))
        text[static_cast<size_t>(caret)] = ch;
    else
        text.push_back(ch);
    ++caret;
}

void MaskedText::Set(int position, wchar_t ch)
{
    if (position >= 0 && position < static_cast<int>(text.size()))
        text[static_cast<size_t>(position)] = ch;
}

wchar_t MaskedText::At(int position) const
{
    return position >= 0 && position < static_cast<int>(text.size())
               ? text[static_cast<size_t>(position)]
               : 0;
}

void MaskedText::Backspace()
{
    if (caret > 0)
        --caret;
}

long MaskedText::LeadingNumber(const std::wstring& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+'))
        negative = text[i++] == L'-';
    // The bound stops after nine significant digits, so value stays below 1000000000 and fits a
    // 32-bit long: "1234567890" gives 123456789, and " -12x" gives -12.
    long value = 0;
    for (; i < text.size() && IsDigitChar(text[i]) && value < 100000000L; ++i)
        value = value * 10 + (text[i] - L'0');
    return negative ? -value : value;
}
