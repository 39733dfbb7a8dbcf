#pragma once
// The chart-kind controller: turns the request for a chart kind into the chart passes
// (houses, sign ring, bodies, aspects) in the right order, finds the solar and lunar
// returns, and makes the combination and composite charts of person and partner. The
// transit kinds hand over to the transit engine.
//
// Solar and Lunar put the return moment and the residence into the person's moment and
// birth place in use, so that texts and printouts show them; the stored birth data
// (birth moment, saved birth place) stay as loaded, and CPerson::UpdateDateFields puts
// the person back before the next chart kind.
#include <optional>

#include "MomentRecord.h"
#include "PlaceRecord.h"

class CChartDocument;

class CRadix {
public:
    explicit CRadix(CChartDocument* pDocument);  // registers itself as the controller
    virtual ~CRadix();
    CRadix(const CRadix&) = delete;
    CRadix& operator=(const CRadix&) = delete;

    // 32700, and the common tail of Solar and Lunar: the person's chart with the Radix
    // orbs; ends with the chart place and moment set to the person's.
    void CalcRadix();
    // 32701: the solar return of the year (0 = this year) at the residence.
    void CalcSolar(int year);
    // 32702: the first lunar return from the start day of the month and year (each 0 =
    // the current one) at the residence.
    void CalcLunar(int month, int year, int startDay);
    // All lunar returns of the year (0 = this year), from the month on (0 = this month),
    // into the model root's table in return order; the first row of day 0 ends them.
    void CalcLunarYear(int month, int year);
    // 32703: the chart of the mean place and mean universal moment of both persons.
    void CalcKombin();
    // 32704: the midpoints of both persons' bodies, angles and cusps.
    void CalcKomposit();
    // 32705: the person's chart inside, the partner's outside; sets the chart kind.
    void CalcSynastrie();
    // 32706, 32707: the moving chart at the transit moment (the transit engine).
    void StartTransit();
    // 32708: the natal chart and the moving chart at the transit moment.
    void CalcSekDirektion();

    // The moment, stepped from the start, at which the Sun at the return place stands
    // where it stood at the birth (natal place, the document's chart moment). Moves the
    // document's chart moment. Nothing when the search does not settle.
    std::optional<MomentRecord> SearchSolarReturn(const PlaceRecord& natalPlace,
                                                  const PlaceRecord& returnPlace,
                                                  const MomentRecord& start);
    // The first moment from the start day of the start moment's month at which the Moon
    // at the return place is in the arc minute of the natal Moon. Moves the document's
    // chart moment. Nothing when the search does not settle.
    std::optional<MomentRecord> SearchLunarReturn(const PlaceRecord& natalPlace,
                                                  const PlaceRecord& returnPlace,
                                                  const MomentRecord& natalMoment,
                                                  const MomentRecord& start, int startDay);
    // The combination place and moment, made the chart's place and moment.
    void MakeKombinMoment();
    // The composite angles and cusps, from both persons' own houses.
    void CalcKompositPositions();

    // The midpoint of two longitudes on their shorter arc, in arc seconds. Each value is
    // first brought once toward the circle; the result is not reduced, so it may read a
    // full circle.
    static int MidpointArcSec(int a, int b);

    // How many steps a return search may take before it counts as not settling; a
    // search that converges needs a handful.
    static constexpr int kSolarSearchSteps = 200;
    static constexpr int kLunarSearchSteps = 200;

    CChartDocument* m_pDocument;
    int m_nCompositeMC = 0;  // absolute arc seconds, written by the composite pass
    PlaceRecord m_prKombin;  // the mean place of the combination chart
};
