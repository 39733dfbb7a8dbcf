/*
 * Finds places for a typed name, first by the whole name and then by ever shorter beginnings. Fill
 * sets the result and Query replaces the rows, so Rows and SingleMatch reflect the latest Fill.
 */
#include "CPlaceSearch.h"

#include "CDaoRecordset.h"
#include "CTimeZone.h"
#include "LikePattern.h"
#include "StringTable.h"

namespace {
constexpr unsigned IDS_PLACE_CHOICE_SQL = 7109;

}  // namespace

bool CPlaceSearch::Query(CDaoDatabase& db, const std::string& first, const std::string& second)
{
    std::string sql = LoadKzString(IDS_PLACE_CHOICE_SQL);
    CTimeZone::ApplyLanguage(sql);
    CDaoRecordset rs(&db);
    rs.SetParameters({COleVariant(first), COleVariant(second)});
    rs.Open(dbOpenSnapshot, sql);
    m_rows.clear();
    for (; !rs.IsEOF(); rs.MoveNext())
        m_rows.push_back({rs.GetFieldValue(0).AsText(), rs.GetFieldValue(1).AsText(),
                          rs.GetFieldValue(2).AsText(), rs.GetFieldValue(3).AsText(),
                          rs.GetFieldValue(4).AsLong()});
    return !m_rows.empty();
}

int CPlaceSearch::Fill(CDaoDatabase& placesDb, const std::string& text)
{
    // Reset first, so SingleMatch gives -1 if a query throws.
    m_result = NotFound;
    const std::string literal = LikeLiteral(text);
    if (!text.empty() && Query(placesDb, literal, literal + " *"))
        return m_result = static_cast<int>(m_rows.size());
    std::string beginning = text;
    // For "Wienn" the patterns are "Wienn*", "Wien*" and "Wie*", ending at the first that finds
    // rows. A text under three characters gets no approximate search.
    while (CharCount(beginning) >= 3) {
        const std::string pattern = LikeLiteral(beginning) + "*";
        if (Query(placesDb, pattern, pattern))
            return m_result = Approximate;
        DropLastChar(beginning);
    }
    m_rows.clear();
    return m_result;
}
