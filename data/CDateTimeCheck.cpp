/*
 * Checks an edit's text in two stages: first its shape (length, digits, separators), then whether
 * the numbers name a real date or time. The order matters, because the numbers are read from fixed
 * positions that only the shape check guarantees. The first failure decides the message, and an
 * empty string means the text passed.
 */
#include "CDateTimeCheck.h"

#include <cwctype>

#include "FormatText.h"
#include "GregorianCalendar.h"
#include "StringTable.h"

namespace {
constexpr unsigned IDS_NO_SUCH_DAY = 9420, IDS_NO_SUCH_MONTH = 9421, IDS_DATE_FORM = 9422,
                   IDS_NO_SUCH_TIME = 9423, IDS_TIME_FORM = 9424;

// The edits hold digits, separators and the letters A, M, P only.
std::string Narrow(const std::wstring& text)
{
    // One character in gives one out: anything outside ASCII becomes a question mark, which keeps
    // the message valid UTF-8.
    std::string out;
    for (wchar_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

bool DigitsAt(const std::wstring& text, std::initializer_list<size_t> positions)
{
    // A position past the end counts as no digit, so short text is refused without being read out
    // of bounds.
    for (size_t p : positions)
        if (p >= text.size() || !IsDigitChar(text[p]))
            return false;
    return true;
}

int TwoDigits(const std::wstring& text, size_t at)
{
    // Needs two digits at this position, which DigitsAt has to confirm first: "07:45" at 3 gives 4
    // * 10 + 5 = 45.
    return (text[at] - L'0') * 10 + (text[at + 1] - L'0');
}
}  // namespace

std::string CDateTimeCheck::CheckDate(const CEditDateKeys& keys, const std::wstring& text,
                                      const std::string& field)
{
    const char sep = static_cast<char>(keys.Separator());
    const bool whole = text.size() == 10 && DigitsAt(text, {0, 1, 3, 4, 6, 7, 8, 9}) &&
                       text[2] == keys.Separator() && text[5] == keys.Separator();
    if (!whole) {
        // The expected form is spelled with German placeholders in the order and with the
        // separator of the edit.
        const std::string form = keys.IsMonthFirst() ? std::string("MM") + sep + "TT" + sep + "JJJJ"
                                                     : std::string("TT") + sep + "MM" + sep + "JJJJ";
        return FormatText(LoadKzString(IDS_DATE_FORM), field, Narrow(text), form);
    }
    const int month = keys.GetMonth(text), year = keys.GetYear(text), day = keys.GetDay(text);
    // The month comes before the day, since DaysInMonth needs a month from 1 to 12.
    if (month < 1 || month > 12)
        return FormatText(LoadKzString(IDS_NO_SUCH_MONTH), field, Narrow(text));
    const int days = DaysInMonth(month, year);
    // For 31.04.2021 days is 30, so the message receives "04.2021" and 30 as the last day allowed.
    if (day < 1 || day > days)
        return FormatText(LoadKzString(IDS_NO_SUCH_DAY), field, Narrow(text),
                          FormatText("%02d%c%04d", month, sep, year), days);
    return {};
}

std::string CDateTimeCheck::CheckTime(const CEditTimeKeys& keys, const std::wstring& text,
                                      const std::string& field)
{
    const bool twelve = keys.IsTwelveHour();
    const char sep = static_cast<char>(keys.Separator());
    // Five characters on a 24-hour clock ("19:45"), eight on a twelve-hour clock ("07:45 PM"),
    // where the last three are checked separately below.
    bool whole = text.size() == (twelve ? 8u : 5u) && DigitsAt(text, {0, 1, 3, 4}) &&
                 text[2] == keys.Separator();
    if (whole && twelve)
        whole = text[5] == L' ' && (text[6] == L'A' || text[6] == L'P') && text[7] == L'M';
    if (!whole)
        return FormatText(LoadKzString(IDS_TIME_FORM), field, Narrow(text),
                          std::string("hh") + sep + (twelve ? "mm AM" : "mm"));
    // A twelve-hour clock writes the hours after midnight as 00 AM (CDateTime).
    const int hour = TwoDigits(text, 0), minute = TwoDigits(text, 3);
    // 24:00 fails on a 24-hour clock and 13:05 PM on a twelve-hour one, while 12 passes there as
    // the highest hour.
    if (hour > (twelve ? 12 : 23) || minute > 59)
        return FormatText(LoadKzString(IDS_NO_SUCH_TIME), field, Narrow(text),
                          std::string(twelve ? "00 bis 12 mit AM oder PM" : "00 bis 23"));
    return {};
}
