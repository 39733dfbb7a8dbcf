/*
 * Parses strictly from left to right: one position runs through small readers that each move it
 * forward, and the text is accepted only when they end exactly at its end. Whether a date or a
 * time is expected is settled beforehand by finding a '.' or a ':' anywhere in the text. The
 * readers check the shape alone; whether such a day or hour exists is left to COleDateTime.
 */
#include "OldDateText.h"

#include <cctype>

namespace {

// The digits at pos, at least min and at most max of them; pos moves past them.
bool ReadNumber(const std::string& text, size_t& pos, size_t min, size_t max, int& number)
{
    size_t count = 0;
    number = 0;
    while (pos < text.size() && count < max && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        number = number * 10 + (text[pos++] - '0');
        ++count;
    }
    // A digit left over after max also fails: "123" read with max 2 stops at 12 and is refused
    // because the 3 follows.
    return count >= min && (pos == text.size() || !std::isdigit(static_cast<unsigned char>(text[pos])));
}

bool Expect(const std::string& text, size_t& pos, char c)
{
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

bool ReadDate(const std::string& text, size_t& pos, int& year, int& month, int& day)
{
    return ReadNumber(text, pos, 1, 2, day) && Expect(text, pos, '.') &&
           ReadNumber(text, pos, 1, 2, month) && Expect(text, pos, '.') &&
           ReadNumber(text, pos, 4, 4, year);
}

bool ReadTime(const std::string& text, size_t& pos, int& hour, int& minute, int& second)
{
    if (!ReadNumber(text, pos, 1, 2, hour) || !Expect(text, pos, ':') ||
        !ReadNumber(text, pos, 2, 2, minute))
        return false;
    second = 0;
    if (pos < text.size() && text[pos] == ':')
        return Expect(text, pos, ':') && ReadNumber(text, pos, 2, 2, second);
    return true;
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool ReadOldDateText(const std::string& raw, COleDateTime& value)
{
    const std::string text = Trimmed(raw);
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
    size_t pos = 0;
    const bool hasDate = text.find('.') != std::string::npos;
    if (hasDate && !ReadDate(text, pos, year, month, day))
        return false;
    const bool hasTime = text.find(':') != std::string::npos;
    // Exactly one space may stand between the two; a second one makes ReadTime fail, as it wants a
    // digit there.
    if (hasDate && hasTime && !Expect(text, pos, ' '))
        return false;
    if (hasTime && !ReadTime(text, pos, hour, minute, second))
        return false;
    if (pos != text.size() || (!hasDate && !hasTime))
        return false;
    COleDateTime parsed;
    // "31.02.1998" has the right shape and is refused only here, while value is still as the
    // caller left it.
    if (parsed.SetDateTime(year, month, day, hour, minute, second) != 0)
        return false;
    value = parsed;
    return true;
}
