#include "StatisticSearch.h"

#include <algorithm>
#include <array>
#include <limits>
#include <cmath>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "ArcSeconds.h"
#include "CDaoException.h"
#include "CDaoGebDataInfo.h"
#include "CGroupRows.h"
#include "CHouse.h"
#include "CKosmosEx.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CZodiak.h"
#include "CRadix.h"
#include "ChartCalculator.h"
#include "ChartDocument.h"
#include "DaoErrorReason.h"
#include "GermanSortKeys.h"
#include "PersonRowFields.h"
#include "CRegistryDB.h"
#include "CSqliteStatement.h"
#include "StatisticStringIds.h"
#include "CLayOut.h"

namespace {

// A chart stores a body as whole arc seconds from the Ascendant and the Ascendant as
// whole arc seconds, both truncated: the sign it reads from their sum lies less than two
// arc seconds from the body's own longitude. (It also asks the library for the speeds,
// which moves the longitude by some 1e-9 arc seconds.) Farther from a sign boundary than
// this, the body's own longitude tells the chart's sign.
constexpr double kSignMargin = 3.0;  // arc seconds

constexpr int kLibraryBodies = 13;  // Sonne to Mondknoten

// Sign 0 (Widder) to 11 of an ecliptic longitude in degrees, or -1 when the longitude
// lies within the margin of a boundary and only the whole chart can tell.
int ClearSign(double degrees)
{
    double value = std::fmod(degrees * 3600.0, static_cast<double>(kArcCircle));
    if (value < 0.0)
        value += kArcCircle;
    const double intoSign = std::fmod(value, static_cast<double>(kArcSign));
    if (intoSign < kSignMargin || intoSign > kArcSign - kSignMargin)
        return -1;
    return static_cast<int>(value / kArcSign);
}

// Whether every body the sign criteria ask of is a body of the ephemeris library (the
// Glückspunkt and the angles need the houses).
bool AsksLibraryBodySignsOnly(const StatisticCriteria& criteria)
{
    if (criteria.GetMode() != StatisticCriteria::kSign || !criteria.HasCriterion())
        return false;
    for (int b = kLibraryBodies; b < StatisticCriteria::kBodies; ++b)
        if (criteria.GetSign(b) >= 0)
            return false;
    return true;
}

std::string HitName(const std::string& surname, const std::string& firstName)
{
    std::string name = surname;
    if (!surname.empty() && !firstName.empty())
        name += ", ";
    return name + firstName;
}

// The rows of the persons table, at least as many as the persons: read from the smallest
// index page by page, a few milliseconds for many thousands. Reserved before the read,
// the persons are not moved again and again as their list grows.
size_t RowsOfTable(CDaoDatabase& persons)
{
    CSqliteStatement count(persons.RequireHandle(), "SELECT COUNT(*) FROM [Data]");
    return count.Step() ? static_cast<size_t>(count.ColumnInt64(0)) : 0;
}

// The group rows' names by their number, read once instead of once per hit.
std::unordered_map<long, std::string> GroupNames()
{
    std::unordered_map<long, std::string> names;
    CDaoGebDataInfo rs;
    rs.SetFilter(std::string("[Folder] = True AND ") + CGroupRows::kWholeNumberSql);
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        names.try_emplace(rs.m_Child, rs.m_Name);
    rs.Close();
    return names;
}

}  // namespace

StatisticSearch::StatisticSearch() : m_pDoc(std::make_unique<CChartDocument>())
{
    // Every body and aspect counts, whatever a chart window hides: a criterion asks of
    // the chart, not of its picture. The colours every chart window draws with, and what
    // the settings keep, are the user's and stay as they are.
    CLayOut& layout = *m_pDoc->m_pLayOut;
    layout.SetOwnDefaults();
    for (int b = 0; b < 16; ++b)
        layout.m_bShow[b] = 1;
    for (int k = 0; k < 11; ++k)
        layout.m_bShow[kShowAspectBase + k] = 1;
}

StatisticSearch::~StatisticSearch() = default;

StatisticSearch::Person StatisticSearch::ReadPerson(const CDaoGebDataInfo& row)
{
    return {ReadPersonRow(row), row.m_Name, row.m_Vorname};
}

bool StatisticSearch::TestPerson(const Person& p, const StatisticCriteria& criteria)
{
    CChartDocument& doc = *m_pDoc;
    doc.m_pPerson->Take(p.row);
    doc.ChartKind = kChartRadix;
    if (criteria.GetMode() == StatisticCriteria::kAspect) {
        doc.m_pRadix->CalcRadix();
    } else {
        // Houses and signs read the bodies and cusps only: the aspect search, a good part
        // of a chart's cost, is left out.
        doc.m_pHouse->Calculate(&doc);
        doc.m_pZodiak->CalculatePoints(&doc);
        doc.m_pPlanet->CalculateRadix(&doc, doc.m_pPerson->m_prBirth);
    }
    return criteria.Matches(doc);
}

// The bodies are the chart's (its moment and birth place), without the houses and the
// speeds, so a body clear of a boundary has the chart's sign. One that is not leaves the
// decision to the whole chart.
bool StatisticSearch::TestPersonQuickly(const Person& p, const StatisticCriteria& criteria)
{
    if (!AsksLibraryBodySignsOnly(criteria))
        return TestPerson(p, criteria);
    CKosmosEx calculator;
    SetMomentAndPlace(calculator, p.row.moment, p.row.birth);
    calculator.CPlaceEx::Calculate();
    bool undecided = false;
    for (int b = 0; b < kLibraryBodies; ++b) {
        const int wanted = criteria.GetSign(b);
        if (wanted < 0)
            continue;
        const int sign = ClearSign(calculator.GetLongitude(b, TRUE, 0));
        if (sign < 0)
            undecided = true;
        else if (sign != wanted)
            return false;
    }
    return undecided ? TestPerson(p, criteria) : true;
}

// The wanted persons, read in pages in the order of their IDs: the count of the rows read
// is told from the first moment on. (The whole table read at once and sorted by name
// first kept the user waiting seconds before the first count.)
template <typename Wanted>
std::vector<StatisticSearch::Person> StatisticSearch::ReadPersons(Wanted wanted, size_t most,
                                                                  StatisticProgress* progress, bool& stopped)
{
    constexpr long kRowsPerPage = 512;
    stopped = progress && !progress->Reading(0);
    std::vector<Person> persons;
    if (stopped)
        return persons;
    CDaoGebDataInfo rs;
    rs.SetParameters({COleVariant(std::numeric_limits<long>::min())});
    // The persons are read along the table itself, in the order of their IDs. The index of
    // the group numbers that the program keeps for "Horoskop öffnen" would serve [Child] = 0
    // as well, but would fetch every row on its own from elsewhere in the file: reading
    // 200,000 persons took twice as long through it. The + keeps the database from using it.
    rs.Open(dbOpenSnapshot, "SELECT * FROM [Data] WHERE +[Child] = 0 AND [Folder] = False AND [ID] > ? "
                            "ORDER BY [ID] LIMIT " + std::to_string(kRowsPerPage));
    persons.reserve(std::min(most, RowsOfTable(*rs.m_pDatabase)));
    int rows = 0;
    for (;;) {
        long inPage = 0, last = 0;
        for (; !rs.IsEOF(); rs.MoveNext(), ++inPage) {
            last = rs.m_ID;
            if (wanted(rs.m_ID))
                persons.push_back(ReadPerson(rs));
        }
        rows += static_cast<int>(inPage);
        if (progress && !progress->Reading(rows)) {
            stopped = true;
            break;
        }
        if (inPage < kRowsPerPage)
            break;
        rs.SetParameters({COleVariant(last)});
        rs.Requery();
    }
    rs.Close();
    return persons;
}

template <typename Wanted>
StatisticResult StatisticSearch::Run(const StatisticCriteria& criteria, Wanted wanted, size_t most,
                                     StatisticProgress* progress)
{
    StatisticResult result;
    if (!criteria.HasCriterion())
        return result;
    bool begun = false;
    try {
        bool stoppedReading = false;
        const std::vector<Person> persons = ReadPersons(wanted, most, progress, stoppedReading);
        if (stoppedReading) {
            result.stopped = result.unread = true;
            return result;
        }
        const auto groups = GroupNames();
        // The charts computed in the order of birth: the ephemeris then mostly reads
        // the coefficients it has loaded for the person before, which halves the cost
        // of a chart. The hits are listed by name all the same.
        std::vector<int> order(persons.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        const auto key = [&persons](int i) {
            const MomentRecord& m = persons[i].row.moment;
            return std::make_tuple(m.nYear, m.nMonth, m.nDay, m.nHour, m.nMinute);
        };
        std::stable_sort(order.begin(), order.end(), [&key](int a, int b) { return key(a) < key(b); });
        const int total = static_cast<int>(persons.size());
        if (progress && total > 0) {
            progress->Begin(total);
            begun = true;
        }
        std::vector<int> met;
        int position = 0;
        for (int i : order) {
            if (TestPersonQuickly(persons[i], criteria)) {
                met.push_back(i);
                if (progress)
                    progress->Found(static_cast<int>(met.size()));
            }
            ++position;
            if (begun && !progress->Step(position)) {
                result.stopped = true;
                for (size_t k = static_cast<size_t>(position); k < order.size(); ++k)
                    result.untested.push_back(persons[order[k]].row.id);
                break;
            }
        }
        // Listed by name, then first name, as the persons table sorts them; namesakes in
        // the order of their IDs.
        std::sort(met.begin(), met.end());
        met = SortInGermanOrder<2>(std::move(met), [&persons](int i) {
            return std::pair(0LL, std::array<const std::string*, 2>{&persons[i].surname, &persons[i].firstName});
        });
        result.hits.reserve(met.size());
        for (int i : met) {
            const Person& p = persons[i];
            const auto group = groups.find(p.row.group);
            result.hits.push_back({p.row.id, HitName(p.surname, p.firstName), group == groups.end() ? std::string() : group->second, p.row.mw != 0});
        }
    } catch (const CDaoException& e) {
        result.error = DatabaseFailureText(IDS_STAT_DB_FAILED, g_strPersonsDb, e);
    }
    if (begun)
        progress->End();
    return result;
}

StatisticResult StatisticSearch::SearchAllPersons(const StatisticCriteria& criteria, StatisticProgress* progress)
{
    return Run(criteria, [](long) { return true; }, std::numeric_limits<size_t>::max(), progress);
}

StatisticResult StatisticSearch::SearchWithinHits(const StatisticCriteria& criteria,
                                                  const std::vector<StatisticHit>& hits,
                                                  StatisticProgress* progress)
{
    // One pass over the table; the hits keep the order they had.
    std::unordered_set<long> ids;
    for (const StatisticHit& hit : hits)
        ids.insert(hit.id);
    StatisticResult found = Run(criteria, [&ids](long id) { return ids.count(id) != 0; }, ids.size(), progress);
    // Stopped before any was tested: every hit stays.
    if (found.unread) {
        found.hits = hits;
        return found;
    }
    std::unordered_map<long, StatisticHit> byId;
    for (StatisticHit& hit : found.hits)
        byId.emplace(hit.id, std::move(hit));
    // A stopped narrowing has not tested the rest: they stay hits as they were.
    for (long id : found.untested)
        byId.emplace(id, StatisticHit{});
    found.hits.clear();
    for (const StatisticHit& hit : hits)
        if (auto it = byId.find(hit.id); it != byId.end()) {
            found.hits.push_back(it->second.id == 0 ? hit : std::move(it->second));
            byId.erase(it);
        }
    return found;
}

bool StatisticSearch::TestPerson(const StatisticCriteria& criteria, long id)
{
    CDaoGebDataInfo rs;
    rs.SetFilter("[ID] = ? AND [Folder] = False", {COleVariant(id)});
    rs.Open();
    const bool met = !rs.IsEOF() && TestPerson(ReadPerson(rs), criteria);
    rs.Close();
    return met;
}
