/*
 * Builds the factor tree from the document's layout, calculated positions and aspect list, reading
 * them afresh at each call and storing no rows. Build walks the kind's bodies and has MakeNode
 * join the placement rows and the sorted aspect rows of each shown one. Follow runs the same row
 * methods to find where an earlier choice stands now, so the tree and the kept selection agree.
 * Build and Follow check the document's three pointers; the other methods rely on them being set.
 */
#include "FactorTreeModel.h"

#include <algorithm>

#include "CAspect.h"
#include "CAstroCalc.h"
#include "CLayOut.h"
#include "ChartDocument.h"
#include "ChartKind.h"
#include "ChartNames.h"
#include "StringTable.h"

namespace {
constexpr unsigned kSignNameBase = 152;
constexpr int kAscendant = 14;
}  // namespace

bool FactorTreeModel::Transit() const { return HasMovingChart(m_doc.ChartKind); }

int FactorTreeModel::BodyCount() const { return Transit() ? 13 : 16; }

bool FactorTreeModel::IsNodeShown(int body) const
{
    // Checked before the layout is asked, so a body number from another chart kind, such as 14 in
    // a transit chart, counts as not shown.
    if (body < 0 || body >= BodyCount())
        return false;
    const CLayOut& layout = *m_doc.m_pLayOut;
    return HasSecondChart(m_doc.ChartKind) ? layout.IsSecondBodyShown(body) : layout.IsBodyShown(body);
}

std::vector<FactorTreeRow> FactorTreeModel::PlacementRows(int body) const
{
    const CAstroCalc& calc = *m_doc.m_pAstroCalc;
    const bool second = HasSecondChart(m_doc.ChartKind);
    std::vector<FactorTreeRow> rows;
    const int sign = second ? calc.GetSign2(body) : calc.GetSign(body);
    // A sign out of range drops only this row; the house is still tried below.
    if (sign >= 0 && sign < 12) {
        const std::string degrees = second ? calc.GetPlanetDegreeText2(body) : calc.GetPlanetDegreeText(body);
        rows.push_back({LoadKzString(kSignNameBase + sign) + " " + degrees, kImageSignBase + sign,
                        MakeFactorCode(FactorKindSign, body, sign, 0)});
    }
    // Only a chart without a second one stops here; in a second chart bodies 14 and 15 go on to
    // their house.
    if (!second && body >= kAscendant)
        return rows;
    const int house = second ? calc.GetHouse2(body) : calc.GetHouseOfPlanet(body, 1);
    if (house >= 1 && house <= 12) {
        const std::string distance =
            second ? calc.GetHouseDistanceText2(body) : calc.GetPlanetHouseDistanceText(body);
        rows.push_back({GetHouseName(house) + " " + distance, kImageHouseBase + house,
                        MakeFactorCode(FactorKindHouse, body, house, 0)});
    }
    return rows;
}

int FactorTreeModel::NodeBodyOfEntry(int entry) const
{
    const CAspect& list = *m_doc.m_pAspect;
    return Transit() ? list.m_nBodyB[entry] : list.m_nBodyA[entry];
}

int FactorTreeModel::NodeBodyOf(ChartFactorCode code) const
{
    // Only an aspect has a second body, so other kinds read the first field even in a transit
    // chart. Aspect code 0x3130 stands under body 1 there and under body 0 elsewhere.
    const bool moving = GetFactorKind(code) == FactorKindAspect && Transit();
    return GetFactorNibble(code, moving ? 2 : 0);
}

ChartFactorCode FactorTreeModel::EntryCode(int entry) const
{
    const CAspect& list = *m_doc.m_pAspect;
    return MakeFactorCode(FactorKindAspect, list.m_nBodyA[entry], list.m_nAspect[entry],
                          list.m_nBodyB[entry]);
}

bool FactorTreeModel::IsAspectRow(int entry, int body) const
{
    const CAspect& list = *m_doc.m_pAspect;
    const int aspect = list.m_nAspect[entry];
    // MakeFactorCode cuts each field to four bits, so body 16 would pass for body 0. The limits
    // also keep the image index inside the list: aspect 10 with body 15 gives 43 + 160 + 15 = 218,
    // the last of 219.
    if (aspect < 0 || aspect > 10 || list.m_nBodyA[entry] < 0 || list.m_nBodyA[entry] > 15 ||
        list.m_nBodyB[entry] < 0 || list.m_nBodyB[entry] > 15)
        return false;
    return NodeBodyOfEntry(entry) == body && m_doc.m_pLayOut->IsAspectShown(aspect);
}

FactorTreeRow FactorTreeModel::AspectRow(int entry) const
{
    const CAspect& list = *m_doc.m_pAspect;
    const int aspect = list.m_nAspect[entry];
    const int other = Transit() ? list.m_nBodyA[entry] : list.m_nBodyB[entry];
    return {GetAspectName(aspect) + " " + GetBodyName(other) + " " + FormatDeviationText(list.m_nDeviation[entry]),
            AspectImage(aspect, other), EntryCode(entry), entry};
}

std::vector<FactorTreeRow> FactorTreeModel::AspectRows(int body) const
{
    std::vector<FactorTreeRow> rows;
    const int count = std::clamp(m_doc.m_nAspectCount, 0, kAspectListSize);
    for (int n = 0; n < count; ++n)
        if (IsAspectRow(n, body))
            rows.push_back(AspectRow(n));
    // After the last row whose other body is not greater: ordered by the other body,
    // the list's order kept among equals.
    const bool transit = Transit();
    // The other body is read back from the row's code: the first field in transit kinds, where the
    // node is the second body, else the third.
    std::stable_sort(rows.begin(), rows.end(), [transit](const FactorTreeRow& a, const FactorTreeRow& b) {
        const int otherA = transit ? GetFactorNibble(a.code, 0) : GetFactorNibble(a.code, 2);
        const int otherB = transit ? GetFactorNibble(b.code, 0) : GetFactorNibble(b.code, 2);
        return otherA < otherB;
    });
    return rows;
}

FactorTreeNode FactorTreeModel::MakeNode(int body) const
{
    FactorTreeNode node;
    node.body = body;
    node.row = {GetBodyName(body), body, MakeFactorCode(FactorKindBody, body, 0, 0)};
    node.children = PlacementRows(body);
    // The returned vector lives until the loop ends, so its rows can be moved out.
    for (FactorTreeRow& row : AspectRows(body))
        node.children.push_back(std::move(row));
    return node;
}

std::vector<FactorTreeNode> FactorTreeModel::Build() const
{
    std::vector<FactorTreeNode> nodes;
    if (!m_doc.m_pLayOut || !m_doc.m_pAstroCalc || !m_doc.m_pAspect)
        return nodes;
    for (int body = 0; body < BodyCount(); ++body)
        if (IsNodeShown(body))
            nodes.push_back(MakeNode(body));
    return nodes;
}

ChartFactorCode FactorTreeModel::Follow(ChartFactorCode chosen) const
{
    if (chosen < 0 || !m_doc.m_pLayOut || !m_doc.m_pAstroCalc || !m_doc.m_pAspect)
        return kNoFactor;
    const int kind = GetFactorKind(chosen);
    const int first = GetFactorNibble(chosen, 0);
    if (kind == FactorKindSign || kind == FactorKindHouse) {
        if (!IsNodeShown(first))
            return kNoFactor;
        // The kind alone is compared, as the number may have changed: 0x1013, body 3 in sign 1,
        // becomes 0x1023 once that body is in sign 2.
        for (const FactorTreeRow& row : PlacementRows(first))
            if (GetFactorKind(row.code) == kind)
                return row.code;
        // Without such a row the choice falls back to the body's node, whose code is the plain
        // body number.
        return first;
    }
    if (kind == FactorKindAspect) {
        const int second = GetFactorNibble(chosen, 2);
        const int node = NodeBodyOf(chosen);
        if (IsNodeShown(node))
            for (const FactorTreeRow& row : AspectRows(node))
                if (row.code == chosen)
                    return chosen;
        if (IsNodeShown(first))
            return first;
        return IsNodeShown(second) ? second : kNoFactor;
    }
    return IsNodeShown(first) ? first : kNoFactor;
}
