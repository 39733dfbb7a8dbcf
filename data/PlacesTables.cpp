/*
 * Composes the names of the language-dependent tables and the text form of coordinates. An empty
 * language code is replaced by the one from the string table.
 */
#include "PlacesTables.h"

#include <cstdlib>

#include "FormatText.h"
#include "StringTable.h"

namespace {

constexpr unsigned IDS_LANGUAGE_CODE = 7082;  // "GER"

std::string LanguageOr(const std::string& language)
{
    return language.empty() ? LoadKzString(IDS_LANGUAGE_CODE) : language;
}

}  // namespace

std::string PlacesTables::CountryTable(const std::string& language)
{
    return kCountryPrefix + LanguageOr(language);
}

std::string PlacesTables::ContinentTable(const std::string& language)
{
    return kContinentPrefix + LanguageOr(language);
}

std::string PlacesTables::FormatCoordinate(long arcSeconds, bool longitude)
{
    const bool negative = arcSeconds < 0;
    // The size is split without its sign, which goes into the letter: -30960 gives 8 degrees and
    // 2160 / 60 = 36 minutes, so "008W36". Even -1800 keeps its side as "000W30".
    const long size = std::labs(arcSeconds);
    const int degrees = static_cast<int>(size / 3600);
    const int minutes = static_cast<int>(size % 3600 / 60);
    if (longitude)
        return FormatText("%0003d%c%002d", degrees, negative ? 'W' : 'O', minutes);
    return FormatText("%002d%c%002d", degrees, negative ? 'S' : 'N', minutes);
}
