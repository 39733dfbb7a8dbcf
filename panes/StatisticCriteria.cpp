/*
 * Keeps the house, sign and aspect criteria side by side and compares those of the current mode
 * with a chart. The setters bring values into one form, with out-of-range houses and signs stored
 * as none and pairs stored lower body first, so the matching can compare directly. Clear,
 * HasCriterion, LoadFromChart and Matches follow the current mode, so SetMode comes before them.
 * The last two only read the chart's results, so it must be calculated beforehand.
 */
#include "StatisticCriteria.h"

#include <algorithm>

#include "CAspect.h"
#include "CAstroCalc.h"
#include "ChartDocument.h"

void StatisticCriteria::SetMode(int mode)
{
    // An unknown mode is ignored and the current one stays.
    if (mode >= kHouse && mode <= kAspect)
        m_nMode = mode;
}

int StatisticCriteria::GetHouse(int body) const { return IsBody(body) ? m_nHouse[body] : 0; }

void StatisticCriteria::SetHouse(int body, int house)
{
    if (IsBody(body))
        m_nHouse[body] = house >= 1 && house <= 12 ? house : 0;
}

int StatisticCriteria::GetSign(int body) const { return IsBody(body) ? m_nSign[body] : -1; }

void StatisticCriteria::SetSign(int body, int sign)
{
    // None is -1 here because 0 is a sign; houses count from 1, so 0 serves them.
    if (IsBody(body))
        m_nSign[body] = sign >= 0 && sign < 12 ? sign : -1;
}

bool StatisticCriteria::SetAspect(int bodyA, int bodyB, int aspect)
{
    if (!IsBody(bodyA) || !IsBody(bodyB) || bodyA == bodyB || aspect < 0 || aspect > 10)
        return false;
    // Sorting makes (5, 2) and (2, 5) the same criterion, so a pair has at most one entry.
    const int first = std::min(bodyA, bodyB);
    const int second = std::max(bodyA, bodyB);
    // A pair already listed is changed in place and keeps its position in Aspects().
    for (StatisticAspect& a : m_aspects)
        if (a.first == first && a.second == second) {
            a.aspect = aspect;
            return true;
        }
    if (static_cast<int>(m_aspects.size()) >= kMaxAspects)
        return false;
    m_aspects.push_back({first, second, aspect});
    return true;
}

void StatisticCriteria::ClearAspect(int bodyA, int bodyB)
{
    const int first = std::min(bodyA, bodyB);
    const int second = std::max(bodyA, bodyB);
    std::erase_if(m_aspects, [&](const StatisticAspect& a) { return a.first == first && a.second == second; });
}

int StatisticCriteria::GetAspect(int bodyA, int bodyB) const
{
    const int first = std::min(bodyA, bodyB);
    const int second = std::max(bodyA, bodyB);
    for (const StatisticAspect& a : m_aspects)
        if (a.first == first && a.second == second)
            return a.aspect;
    return -1;
}

void StatisticCriteria::Clear()
{
    switch (m_nMode) {
    case kHouse: std::fill(std::begin(m_nHouse), std::end(m_nHouse), 0); break;
    case kSign: std::fill(std::begin(m_nSign), std::end(m_nSign), -1); break;
    default: m_aspects.clear(); break;
    }
}

bool StatisticCriteria::HasCriterion() const
{
    switch (m_nMode) {
    case kHouse: return std::any_of(std::begin(m_nHouse), std::end(m_nHouse), [](int h) { return h > 0; });
    case kSign: return std::any_of(std::begin(m_nSign), std::end(m_nSign), [](int s) { return s >= 0; });
    default: return !m_aspects.empty();
    }
}

void StatisticCriteria::LoadFromChart(const CChartDocument& doc)
{
    // Emptied first, so that no criterion set earlier mixes with the chart's own.
    Clear();
    const CAstroCalc& calc = *doc.m_pAstroCalc;
    if (m_nMode == kHouse) {
        // The bodies from kHouseBodies up stay at 0 after Clear and so ask nothing.
        for (int b = 0; b < kHouseBodies; ++b)
            SetHouse(b, calc.GetHouseOfPlanet(b));
    } else if (m_nMode == kSign) {
        for (int b = 0; b < kBodies; ++b)
            SetSign(b, calc.GetSign(b));
    } else {
        // The one-body charts list each pair from both of its bodies; a pair is one
        // criterion.
        const CAspect& list = *doc.m_pAspect;
        // The clamp keeps the index within the list whatever count the document holds.
        const int count = std::clamp(doc.m_nAspectCount, 0, kAspectListSize);
        // The first entry of a pair wins: with 2-5 and then 5-2 listed, the second finds the pair
        // present and is skipped instead of replacing its aspect.
        for (int i = 0; i < count; ++i)
            if (GetAspect(list.m_nBodyA[i], list.m_nBodyB[i]) < 0)
                SetAspect(list.m_nBodyA[i], list.m_nBodyB[i], list.m_nAspect[i]);
    }
}

bool StatisticCriteria::Matches(const CChartDocument& doc) const
{
    // Without this test, empty criteria would match every chart, as the loops below would find
    // nothing that differs.
    if (!HasCriterion())
        return false;
    switch (m_nMode) {
    case kHouse: return MatchesHouses(doc);
    case kSign: return MatchesSigns(doc);
    default: return MatchesAspects(doc);
    }
}

bool StatisticCriteria::MatchesHouses(const CChartDocument& doc) const
{
    // Bodies set to 0 are passed over; the first body in another house than asked settles the
    // answer.
    for (int b = 0; b < kBodies; ++b)
        if (m_nHouse[b] > 0 && doc.m_pAstroCalc->GetHouseOfPlanet(b) != m_nHouse[b])
            return false;
    return true;
}

bool StatisticCriteria::MatchesSigns(const CChartDocument& doc) const
{
    for (int b = 0; b < kBodies; ++b)
        if (m_nSign[b] >= 0 && doc.m_pAstroCalc->GetSign(b) != m_nSign[b])
            return false;
    return true;
}

bool StatisticCriteria::MatchesAspects(const CChartDocument& doc) const
{
    const CAspect& list = *doc.m_pAspect;
    const int count = std::clamp(doc.m_nAspectCount, 0, kAspectListSize);
    // Each criterion needs an entry of its own, with the lower body in m_nBodyA: the pair 2 and 5
    // is met by an entry 2-5 of the same aspect, not by 5-2.
    for (const StatisticAspect& c : m_aspects) {
        bool met = false;
        for (int i = 0; i < count && !met; ++i)
            met = list.m_nBodyA[i] == c.first && list.m_nBodyB[i] == c.second && list.m_nAspect[i] == c.aspect;
        if (!met)
            return false;
    }
    return true;
}
