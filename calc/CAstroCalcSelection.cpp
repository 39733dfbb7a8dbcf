// What the chart window's selection emphasises, which aspect line lies under the mouse,
// and how many bodies the active chart window lists.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <strings.h>
#include <vector>

#include "CAspect.h"
#include "CAstroCalc.h"
#include "CLayOut.h"
#include "ChartDocument.h"
#include "ProgramState.h"

namespace {

constexpr int kHitDistance = 2;

struct ChartBody {
    int body;
    bool second;
};

// Whether (x, y) lies less than kHitDistance from the segment a-b. The distance is
// taken across the axis on which the segment extends further, by interpolating along
// that axis, so a horizontal or vertical line is found as well as a slanted one.
bool NearSegment(int x, int y, KzPoint a, KzPoint b)
{
    const int spanX = std::abs(b.x - a.x);
    const int spanY = std::abs(b.y - a.y);
    if (spanX == 0 && spanY == 0)
        return std::abs(x - a.x) < kHitDistance && std::abs(y - a.y) < kHitDistance;
    if (spanX >= spanY) {
        if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x))
            return false;
        const double lineY = a.y + double(x - a.x) * (b.y - a.y) / (b.x - a.x);
        return std::abs(y - lineY) < kHitDistance;
    }
    if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y))
        return false;
    const double lineX = a.x + double(y - a.y) * (b.x - a.x) / (b.y - a.y);
    return std::abs(x - lineX) < kHitDistance;
}

bool NothingSelected(const CChartDocument& doc)
{
    const CLayOut& layout = *doc.m_pLayOut;
    return !layout.m_bSelection && doc.m_nSelectedAspectKind < 0 && layout.m_nSelectedBody < 0;
}

int AspectCount(const CChartDocument& doc)
{
    return std::clamp(doc.m_nAspectCount, 0, kAspectListSize);
}

// Which chart holds the first and the second body of an aspect-list entry (and of the
// data pane's selected aspect): the kinds with a moving chart list the moving body
// first, Synastrie the first chart's body first, and the one-chart kinds have one chart.
struct EntryCharts {
    bool firstInSecond;
    bool secondInSecond;
};

EntryCharts EntryChartsOf(UINT kind)
{
    if (HasMovingChart(kind))
        return {true, false};
    return {false, HasSecondChart(kind)};
}

bool IsBodyIndex(int body) { return body >= 0 && body < 16; }

bool MatchesKzDatabasePattern(const std::string& name)
{
    return name.size() >= 6 && strncasecmp(name.c_str(), "kz", 2) == 0 &&
           strcasecmp(name.c_str() + name.size() - 4, ".mdb") == 0;
}

}  // namespace

int CAstroCalc::GetActiveBodyCount() const
{
    // The main frame's provider answers only while a chart window is shown and active;
    // every window it hands out is a chart document.
    const ChartDocState* active = GetActiveChartDocument();
    if (!active)
        return 0;
    const UINT kind = static_cast<const CChartDocument*>(active)->ChartKind;
    return HasMovingChart(kind) ? 13 : 16;
}

int CAstroCalc::HitTestAspectLine(int x, int y, int dx, int dy) const
{
    const CChartDocument& doc = *m_pDocument;
    const CAspect& aspects = *doc.m_pAspect;
    const bool twoCharts = HasSecondChart(doc.ChartKind);
    const KzPoint shift{doc.m_ptChartCentre.x - dx, doc.m_ptChartCentre.y - dy};
    const auto place = [&shift](KzPoint p) { return KzPoint{p.x + shift.x, p.y + shift.y}; };
    for (int n = 0; n < AspectCount(doc); ++n) {
        if (!twoCharts && aspects.m_nBodyB[n] < aspects.m_nBodyA[n])
            continue;
        const KzPoint a = place(twoCharts ? aspects.m_ptA2[n] : aspects.m_ptA[n]);
        const KzPoint b = place(twoCharts ? aspects.m_ptB2[n] : aspects.m_ptB[n]);
        if (NearSegment(x, y, a, b))
            return n;
    }
    return -1;
}

BOOL CAstroCalc::IsBodyHighlighted(int body, BOOL second) const
{
    const CChartDocument& doc = *m_pDocument;
    if (NothingSelected(doc))
        return TRUE;
    const int selected = doc.m_pLayOut->m_nSelectedBody;
    if (selected < 0) {
        if (doc.m_nSelectedAspectKind < 0)
            return FALSE;
        if (!HasSecondChart(doc.ChartKind))
            return body == doc.m_nSelectedBodyA || body == doc.m_nSelectedBodyB;
        const EntryCharts charts = EntryChartsOf(doc.ChartKind);
        const bool asked = second != FALSE;
        return (charts.firstInSecond == asked && body == doc.m_nSelectedBodyA) ||
               (charts.secondInSecond == asked && body == doc.m_nSelectedBodyB);
    }
    if (body == selected)
        return TRUE;
    if (doc.ChartKind == kChartSynastrie && !second)
        return FALSE;
    const CAspect& aspects = *doc.m_pAspect;
    for (int n = 0; n < AspectCount(doc); ++n)
        if (aspects.m_nBodyA[n] == selected && aspects.m_nBodyB[n] == body)
            return TRUE;
    return FALSE;
}

BOOL CAstroCalc::IsSignHighlighted(int sign) const
{
    const CChartDocument& doc = *m_pDocument;
    const bool moving = HasMovingChart(doc.ChartKind);
    if (moving && NothingSelected(doc))
        return TRUE;
    const EntryCharts charts = EntryChartsOf(doc.ChartKind);
    // The emphasised bodies, each in its chart.
    std::vector<ChartBody> bodies;
    const int selected = doc.m_pLayOut->m_nSelectedBody;
    if (IsBodyIndex(selected)) {
        bodies.push_back({selected, moving});
        const CAspect& aspects = *doc.m_pAspect;
        for (int n = 0; n < AspectCount(doc); ++n) {
            if (aspects.m_nBodyA[n] == selected && charts.firstInSecond == moving)
                bodies.push_back({aspects.m_nBodyB[n], charts.secondInSecond});
            if (aspects.m_nBodyB[n] == selected && charts.secondInSecond == moving)
                bodies.push_back({aspects.m_nBodyA[n], charts.firstInSecond});
        }
    }
    bodies.push_back({doc.m_nSelectedBodyA, charts.firstInSecond});
    bodies.push_back({doc.m_nSelectedBodyB, charts.secondInSecond});
    for (const ChartBody& b : bodies) {
        if (IsBodyIndex(b.body) && (b.second ? GetSign2(b.body) : GetSign(b.body)) == sign)
            return TRUE;
    }
    return FALSE;
}

BOOL CAstroCalc::DatabaseFileExists(const std::string& name)
{
    if (!MatchesKzDatabasePattern(name))
        return FALSE;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(".", ec)) {
        // File names compare as the file dialogs of the system compare them, in any case.
        if (entry.is_regular_file(ec) &&
            strcasecmp(entry.path().filename().c_str(), name.c_str()) == 0)
            return TRUE;
    }
    return FALSE;
}
