#pragma once
// The keystroke rules and the value of the coordinate edit: a latitude "50°49'00" or a
// longitude "008°36'00" (the seconds field optional), typed in overwrite mode. The
// hemisphere is no part of the text: it is the sign, which the dialog sets from its
// option buttons.
#include <string>

#include "MaskedText.h"

class CEditPlaceKeys {
public:
    static constexpr wchar_t kDegreeMark = L'\u00B0';
    static constexpr wchar_t kMinuteMark = L'\'';

    void SetShowSeconds(bool seconds) { m_seconds = seconds; }
    void SetLongitude() { m_longitude = true; }
    void SetNegative(bool negative) { m_sign = negative ? -1 : 1; }
    bool IsLongitude() const { return m_longitude; }
    bool ShowsSeconds() const { return m_seconds; }
    int GetSign() const { return m_sign; }

    bool Accepts(wchar_t ch) const { return IsDigitChar(ch) || ch == L'.'; }
    void Type(MaskedText& edit, wchar_t ch) const;
    // A digit typed past the minutes of a layout without seconds is no part of the value:
    // the German message that says so, naming the field; empty for any other key.
    std::string RefusedSeconds(const MaskedText& edit, wchar_t ch, const std::string& field) const;

    // The sign follows the value; the text is the layout's form of its absolute value.
    std::wstring SetValue(long arcSeconds);
    std::wstring Format(long degrees, long minutes, long seconds) const;

    long GetDegrees(const std::wstring& text) const;
    long GetMinutes(const std::wstring& text) const;
    long GetSeconds(const std::wstring& text) const;
    long GetArcSeconds(const std::wstring& text) const;

    // The length of a complete text of the layout ("DD°MM" is 5, "DDD°MM'SS" 9).
    int CompleteLength() const;

private:
    void Apply(MaskedText& edit, int position, wchar_t ch) const;
    void Latitude(MaskedText& edit, int position, wchar_t ch) const;
    void Longitude(MaskedText& edit, int position, wchar_t ch) const;
    void MinutesAndSeconds(MaskedText& edit, int mark, int position, wchar_t ch) const;
    void WriteMinuteMark(MaskedText& edit) const;

    bool m_longitude = false;
    bool m_seconds = true;
    int m_sign = 1;
};
