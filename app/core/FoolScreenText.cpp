/*
 * Build joins the title, the block for the chart kind and, for two persons, the partner's block,
 * separated by blank lines. Wrap then breaks such a text into lines using a measuring function
 * from the caller, so nothing here depends on a font or a drawing surface.
 */
#include "FoolScreenText.h"

#include <algorithm>
#include <iterator>

#include "CAstroCalc.h"
#include "CDateTime.h"
#include "CKosmos.h"
#include "CPartner.h"
#include "CPerson.h"
#include "ChartDocument.h"
#include "KzColor.h"
#include "StringTable.h"

namespace {

constexpr unsigned kTextLifeYear = 825;  // "Lebensjahr"

// A moment that was never found (no return computed yet) shows as nothing.
std::string Moment(const COleDateTime& value)
{
    return CDateTime::DateString(value) + " " + CDateTime::TimeString(value);
}

std::string Moment(const MomentRecord& moment)
{
    // All three date fields at zero mark a moment that was not computed; it must not reach
    // MakeDateTime.
    if (moment.nYear == 0 && moment.nMonth == 0 && moment.nDay == 0)
        return " ";
    return Moment(CAstroCalc::MakeDateTime(moment));
}

// Birth date and time, place, country: "%s %s\n%s\n%s".
template <typename Record>
std::string BirthBlock(const Record* record)
{
    if (!record)
        return {};
    return Moment(record->m_dtBirth) + "\n" + record->m_prBirth.strPlace + "\n" +
           record->m_prBirth.strCountry;
}

}  // namespace

std::string FoolScreenText::Build(const CChartDocument& doc, const std::string& title)
{
    // The range test relies on the order of the chart kind constants: every kind from Kombin to
    // Synastrie counts as one with a partner.
    const UINT kind = doc.ChartKind;
    const bool twoPersons = kind >= kChartKombin && kind <= kChartSynastrie;
    return title + "\n\n" + KindBlock(doc) + "\n\n" + (twoPersons ? BirthBlock(doc.m_pPartner) : "");
}

std::string FoolScreenText::KindBlock(const CChartDocument& doc)
{
    const CPerson* person = doc.m_pPerson;
    if (!person)
        return {};
    const std::string birth = Moment(person->m_dtBirth);
    const std::string& place = person->m_prBirth.strPlace;
    const std::string& country = person->m_prBirth.strCountry;
    switch (doc.ChartKind) {
    case kChartSolar:
        return birth + "\n" + place + ", " + country + "\n" + Moment(doc.m_mrSolarReturn);
    case kChartLunar: {
        // The chosen row of the year's lunar returns; a row outside the table has none.
        const int row = doc.m_nLunarReturnIndex;
        // The index is checked against the array's own size before use, and a document without a
        // CKosmos gets the blank as well.
        const bool inTable = doc.m_pKosmos && row >= 0 && row < static_cast<int>(std::size(doc.m_pKosmos->m_mrLunarReturns));
        return birth + ",\n" + place + ",\n" + country + "\n" +
               (inTable ? Moment(doc.m_pKosmos->m_mrLunarReturns[row]) : std::string(" "));
    }
    case kChartTransit:
    case kChartPrognose:
        return BirthBlock(person) + "\n" + Moment(doc.m_dtTransitMoment);
    case kChartSekDirektion:
        // The index counts from 0 and the text from 1: index 29 reads as year 30.
        return BirthBlock(person) + "\n" + Moment(doc.m_dtTransitMoment) + "\n\n" +
               LoadKzString(kTextLifeYear) + " " + std::to_string(doc.m_nLifeYearIndex + 1);
    default:  // Radix and the two-person kinds
        return BirthBlock(person);
    }
}

COLORREF FoolScreenText::TextColour(COLORREF background)
{
    return KzRgb(255 - KzRed(background), 255 - KzGreen(background), 255 - KzBlue(background));
}

std::vector<std::string> FoolScreenText::Wrap(const std::string& text, int width,
                                              const std::function<int(const std::string&)>& measure)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The end position is included, so an empty text gives one empty line and a trailing line
    // break gives an empty last line.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string rest = text.substr(start, end - start);
        // Measured in characters with width 5, "ab cd ef" is cut at its second space: "ab cd"
        // becomes a line and "ef" remains. Each cut lies at 1 or later and removes its space, so
        // the rest shrinks and the loop ends.
        while (measure(rest) > width) {
            std::size_t cut = rest.rfind(' ');
            while (cut != std::string::npos && cut > 0 && measure(rest.substr(0, cut)) > width)
                cut = rest.rfind(' ', cut - 1);
            // The search starts at 1 because a cut at a leading space would produce an empty line.
            if (cut == std::string::npos || cut == 0)
                cut = rest.find(' ', 1);  // one word wider than the line
            // No further space: the word stays whole and is added below, although it exceeds the
            // width.
            if (cut == std::string::npos)
                break;
            lines.push_back(rest.substr(0, cut));
            rest = rest.substr(cut + 1);
        }
        lines.push_back(rest);
        start = end + 1;
    }
    return lines;
}
