/*
 * Guides the typing of a latitude or longitude and converts between its text and arc seconds. Type
 * filters the key, Apply sorts it by position, and the degree rules differ while minutes and
 * seconds share one routine that counts from the degree mark. The sign is not in the text but in
 * m_sign, which SetValue or SetNegative sets and the getters multiply in. So m_sign has to be
 * right before a value is read.
 */
#include "CEditPlaceKeys.h"

#include <cstdlib>
#include <cwchar>

void CEditPlaceKeys::Type(MaskedText& edit, wchar_t ch) const
{
    if (Accepts(ch))
        Apply(edit, edit.caret, ch);
}

std::string CEditPlaceKeys::RefusedSeconds(const MaskedText& edit, wchar_t ch, const std::string& field) const
{
    // The first position after the minutes: 5 for a latitude, 6 for a longitude. Ask before Type
    // handles the key, because the last minute digit itself moves the caret here and would then be
    // refused.
    const int minuteEnd = (m_longitude ? 3 : 2) + 3;
    if (m_seconds || !IsDigitChar(ch) || edit.caret < minuteEnd)
        return {};
    return field + ": Sekunden lassen sich hier nicht eingeben, ein Ort wird auf ganze Minuten "
                   "gespeichert. Runden Sie auf ganze Minuten (zum Beispiel 7°35'40\" zu 7°36').";
}

void CEditPlaceKeys::WriteMinuteMark(MaskedText& edit) const
{
    // Without seconds the text ends after the minutes, so no mark may follow.
    if (m_seconds)
        edit.Write(kMinuteMark);
}

void CEditPlaceKeys::Apply(MaskedText& edit, int position, wchar_t ch) const
{
    edit.caret = position;
    const int degreeAt = m_longitude ? 3 : 2;
    const int minuteAt = degreeAt + 3;
    // Without seconds this position is the end of the text, and further keys, the point included,
    // are swallowed.
    if (!m_seconds && position >= minuteAt)
        return;
    if (ch == L'.') {
        // A point at a mark skips to the next field; elsewhere it does nothing.
        if (position == degreeAt)
            edit.Write(kDegreeMark);
        else if (position == minuteAt)
            edit.Write(kMinuteMark);
        return;
    }
    if (m_longitude)
        Longitude(edit, position, ch);
    else
        Latitude(edit, position, ch);
}

void CEditPlaceKeys::Latitude(MaskedText& edit, int position, wchar_t ch) const
{
    switch (position) {
    case 0:
        edit.Write(ch);
        break;
    case 1:
        // Degrees past 90 stay as typed; saving refuses them.
        edit.Write(ch);
        edit.Write(kDegreeMark);
        break;
    default:
        MinutesAndSeconds(edit, 2, position, ch);
        break;
    }
}

void CEditPlaceKeys::Longitude(MaskedText& edit, int position, wchar_t ch) const
{
    switch (position) {
    case 0:
        // A digit above 1 cannot begin a longitude of three digits: it is the tens.
        if (ch > L'1')
            edit.Write(L'0');
        edit.Write(ch);
        break;
    case 1:
        edit.Write(ch);
        break;
    case 2:
        edit.Write(ch);
        edit.Write(kDegreeMark);
        break;
    default:
        MinutesAndSeconds(edit, 3, position, ch);
        break;
    }
}

// Past the degrees both kinds read alike: the degree mark at `mark`, two minute digits,
// the minute mark and two second digits; a tens digit above 5 is pushed to the units.
void CEditPlaceKeys::MinutesAndSeconds(MaskedText& edit, int mark, int position, wchar_t ch) const
{
    // Counting from the mark makes one table serve both kinds: minutes are at 1 and 2, the minute
    // mark at 3, seconds at 4 and 5. Beyond 5 nothing is written, so the text cannot outgrow the
    // layout.
    switch (position - mark) {
    case 0:
        edit.Write(kDegreeMark);
        // The key that met the mark is not lost; it goes on as the first minute digit.
        Apply(edit, position + 1, ch);
        break;
    case 1:
    case 4:
        if (ch > L'5') {
            edit.Write(L'0');
            // Typing 7 for the minutes gives 07, and the pass through the units also adds the
            // minute mark where seconds are shown.
            Apply(edit, position + 1, ch);
            return;
        }
        edit.Write(ch);
        break;
    case 2:
        edit.Write(ch);
        WriteMinuteMark(edit);
        break;
    case 3:
        edit.Write(kMinuteMark);
        Apply(edit, position + 1, ch);
        break;
    case 5:
        edit.Write(ch);
        break;
    }
}

std::wstring CEditPlaceKeys::Format(long degrees, long minutes, long seconds) const
{
    wchar_t buffer[32];
    // The widths are minimums, so the fixed positions hold only for values without a sign and
    // minutes and seconds below 60.
    if (m_seconds)
        std::swprintf(buffer, 32, m_longitude ? L"%03ld%lc%02ld%lc%02ld" : L"%02ld%lc%02ld%lc%02ld",
                      degrees, static_cast<wint_t>(kDegreeMark), minutes,
                      static_cast<wint_t>(kMinuteMark), seconds);
    else
        std::swprintf(buffer, 32, m_longitude ? L"%03ld%lc%02ld" : L"%02ld%lc%02ld", degrees,
                      static_cast<wint_t>(kDegreeMark), minutes);
    return buffer;
}

std::wstring CEditPlaceKeys::SetValue(long arcSeconds)
{
    // Zero counts as positive. For a longitude, -30960 sets the sign to -1 and gives 30960 / 3600
    // = 8, 2160 / 60 = 36 and 0 seconds: 008°36'00.
    m_sign = arcSeconds < 0 ? -1 : 1;
    const long value = std::labs(arcSeconds);
    return Format(value / 3600, value % 3600 / 60, value % 60);
}

long CEditPlaceKeys::GetDegrees(const std::wstring& text) const
{
    // Without a degree mark, find returns npos and the whole text is read as degrees.
    return MaskedText::LeadingNumber(text.substr(0, text.find(kDegreeMark))) * m_sign;
}

long CEditPlaceKeys::GetMinutes(const std::wstring& text) const
{
    const size_t degree = text.find(kDegreeMark);
    if (degree == std::wstring::npos)
        return 0;
    const size_t minute = text.find(kMinuteMark, degree);
    // The minutes end at the minute mark or, in a layout without seconds, at the end of the text.
    const size_t end = minute == std::wstring::npos ? text.size() : minute;
    return MaskedText::LeadingNumber(text.substr(degree + 1, end - degree - 1)) * m_sign;
}

long CEditPlaceKeys::GetSeconds(const std::wstring& text) const
{
    const size_t minute = text.find(kMinuteMark);
    return minute == std::wstring::npos ? 0
                                        : MaskedText::LeadingNumber(text.substr(minute + 1)) * m_sign;
}

long CEditPlaceKeys::GetArcSeconds(const std::wstring& text) const
{
    // Each part already carries the sign, so the sum needs none: -28800 - 2160 = -30960. It also
    // keeps the sign when the degrees are 0.
    return GetDegrees(text) * 3600 + GetMinutes(text) * 60 + GetSeconds(text);
}

int CEditPlaceKeys::CompleteLength() const
{
    // A longitude without seconds has 6 characters, a latitude with seconds 8.
    return (m_longitude ? 6 : 5) + (m_seconds ? 3 : 0);
}
