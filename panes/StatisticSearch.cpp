#include "StatisticSearch.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "CDaoException.h"
#include "CDaoGebDataInfo.h"
#include "CHouse.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CZodiak.h"
#include "CRadix.h"
#include "ChartDocument.h"
#include "DaoErrorReason.h"
#include "PersonRowFields.h"
#include "CRegistryDB.h"
#include "StatisticStringIds.h"
#include "CLayOut.h"

namespace {

const char* const kPersonRows = "[Child] = 0 AND [Folder] = False";

std::string HitName(const CDaoGebDataInfo& row)
{
    std::string name = row.m_Name;
    if (!row.m_Name.empty() && !row.m_Vorname.empty())
        name += ", ";
    return name + row.m_Vorname;
}

// The group rows' names by their number, read once instead of once per hit.
std::unordered_map<long, std::string> GroupNames()
{
    std::unordered_map<long, std::string> names;
    CDaoGebDataInfo rs;
    rs.SetFilter("[Folder] = True");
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
    // the chart, not of its picture.
    CLayOut& layout = *m_pDoc->m_pLayOut;
    layout.SetDefaults();
    for (int b = 0; b < 16; ++b)
        layout.m_bShow[b] = 1;
    for (int k = 0; k < 11; ++k)
        layout.m_bShow[kShowAspectBase + k] = 1;
}

StatisticSearch::~StatisticSearch() = default;

void StatisticSearch::LoadRow(const CDaoGebDataInfo& row)
{
    // What CPerson::Load takes of the row, without a connection of its own per person.
    CChartDocument& doc = *m_pDoc;
    CPerson& person = *doc.m_pPerson;
    ReadDisplayName(row, person.m_strName);
    person.m_nID = row.m_ID;
    ReadBirthPlace(row, person.m_prBirth);
    person.m_prSavedBirth = person.m_prBirth;
    ReadResidence(row, person.m_prResidence);
    ReadBirthMoment(row, person.m_mrMoment);
    person.m_dtChart = MomentValue(person.m_mrMoment);
    person.m_dtBirth = person.m_dtChart;
    person.m_nGroup = row.m_Parent;
    person.m_nMW = row.m_MW;
    doc.m_mrChart = person.m_mrMoment;
    doc.m_prChart = person.m_prBirth;
    doc.m_nPartnerID = row.m_Partner;
}

bool StatisticSearch::TestRow(const CDaoGebDataInfo& row, const StatisticCriteria& criteria)
{
    LoadRow(row);
    CChartDocument& doc = *m_pDoc;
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

// The wanted persons' places in the list, by name as the hits are listed.
template <typename Wanted>
std::unordered_map<long, int> StatisticSearch::RanksByName(Wanted wanted)
{
    std::unordered_map<long, int> ranks;
    CDaoGebDataInfo rs;
    rs.SetFilter(kPersonRows);
    rs.m_strSort = "[Folder], [Name], [Vorname]";
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        if (wanted(rs.m_ID))
            ranks.try_emplace(rs.m_ID, static_cast<int>(ranks.size()));
    rs.Close();
    return ranks;
}

template <typename Wanted>
StatisticResult StatisticSearch::Run(const StatisticCriteria& criteria, Wanted wanted, StatisticProgress* progress)
{
    StatisticResult result;
    if (!criteria.HasCriterion())
        return result;
    bool begun = false;
    try {
        const auto ranks = RanksByName(wanted);
        const int total = static_cast<int>(ranks.size());
        const auto groups = GroupNames();
        // The charts computed in the order of birth: the ephemeris then mostly reads
        // the coefficients it has loaded for the person before, which halves the cost
        // of a chart. The hits are listed by name all the same.
        CDaoGebDataInfo rs;
        rs.SetFilter(kPersonRows);
        rs.m_strSort = "[Geburtsdatum], [ID]";
        rs.Open();
        if (progress && total > 0) {
            progress->Begin(total);
            begun = true;
        }
        std::vector<std::pair<int, StatisticHit>> found;
        int position = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const auto rank = ranks.find(rs.m_ID);
            if (rank == ranks.end())
                continue;
            if (TestRow(rs, criteria)) {
                const auto group = groups.find(rs.m_Parent);
                found.push_back({rank->second, {rs.m_ID, HitName(rs),
                                                group == groups.end() ? std::string() : group->second,
                                                rs.m_MW != 0}});
            }
            ++position;
            if (begun && !progress->Step(position)) {
                result.stopped = true;
                break;
            }
        }
        rs.Close();
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        result.hits.reserve(found.size());
        for (auto& hit : found)
            result.hits.push_back(std::move(hit.second));
    } catch (const CDaoException& e) {
        result.error = DatabaseFailureText(IDS_STAT_DB_FAILED, g_strPersonsDb, e);
    }
    if (begun)
        progress->End();
    return result;
}

StatisticResult StatisticSearch::SearchAllPersons(const StatisticCriteria& criteria, StatisticProgress* progress)
{
    return Run(criteria, [](long) { return true; }, progress);
}

StatisticResult StatisticSearch::SearchWithinHits(const StatisticCriteria& criteria,
                                                  const std::vector<StatisticHit>& hits,
                                                  StatisticProgress* progress)
{
    // One pass over the table; the hits keep the order they had.
    std::unordered_set<long> ids;
    for (const StatisticHit& hit : hits)
        ids.insert(hit.id);
    StatisticResult found = Run(criteria, [&ids](long id) { return ids.count(id) != 0; }, progress);
    std::unordered_map<long, StatisticHit> byId;
    for (StatisticHit& hit : found.hits)
        byId.emplace(hit.id, std::move(hit));
    found.hits.clear();
    for (const StatisticHit& hit : hits)
        if (auto it = byId.find(hit.id); it != byId.end()) {
            found.hits.push_back(std::move(it->second));
            byId.erase(it);
        }
    return found;
}

bool StatisticSearch::TestPerson(const StatisticCriteria& criteria, long id)
{
    CDaoGebDataInfo rs;
    rs.SetFilter("[ID] = ? AND [Folder] = False", {COleVariant(id)});
    rs.Open();
    const bool met = !rs.IsEOF() && TestRow(rs, criteria);
    rs.Close();
    return met;
}
