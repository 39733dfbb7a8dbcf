/*
 * Splits the text of a coordinate edit into degrees, minutes and seconds through the edit's own
 * key rules and returns an empty string or a message quoting the text.
 */
#include "CCoordinateCheck.h"

#include <cstdlib>

#include "FormatText.h"
#include "StringTable.h"
#include "TextEncoding.h"

namespace {
constexpr unsigned IDS_BAD_LATITUDE = 9425, IDS_BAD_LONGITUDE = 9426;

std::string Utf8(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text)
        AppendUtf8(out, static_cast<char32_t>(c));
    return out;
}
}  // namespace

std::string CCoordinateCheck::Check(const CEditPlaceKeys& keys, const std::wstring& text)
{
    // The sign is the hemisphere; only the size of the value counts here.
    const long degrees = std::labs(keys.GetDegrees(text));
    // Without the absolute value a negative part would slip under the upper limits below.
    const long minutes = std::labs(keys.GetMinutes(text));
    const long seconds = std::labs(keys.GetSeconds(text));
    const long largest = keys.IsLongitude() ? 180 : 90;
    // The limit itself counts only with nothing after it: latitude 90°00'00 passes, 90°00'01 and
    // 89°60'00 do not.
    const bool fine = minutes <= 59 && seconds <= 59 &&
                      (degrees < largest || (degrees == largest && minutes == 0 && seconds == 0));
    if (fine)
        return {};
    return FormatText(LoadKzString(keys.IsLongitude() ? IDS_BAD_LONGITUDE : IDS_BAD_LATITUDE),
                      Utf8(text));
}
