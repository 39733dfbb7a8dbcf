#pragma once
// Turns the chart a chart window has computed into the vector elements of its picture:
// the single wheel of the one-chart kinds, the two-chart wheels of Synastrie, Transit and
// Sekundär-Direktionen, and the forecast wheel of Prognose. Most elements are bound to
// the layout, the colour tables and the view's display switches, so a designer change
// shows at the next drawing without a rebuild. Each build appends to the view's element
// list; the caller empties it first.
#include <string>
#include <vector>

#include "KzColor.h"
#include "KzTypes.h"

class CChartDocument;
class CVElement;
class CVPElement;
class CVViewCore;
struct ChartViewState;

class CObjects {
public:
    // The view that receives the elements and the switches they are bound to; both
    // must outlive the elements. The document may be given later.
    CObjects(CVViewCore* pView, ChartViewState* pState, CChartDocument* pDocument = nullptr);
    virtual ~CObjects() = default;
    CObjects(const CObjects&) = delete;
    CObjects& operator=(const CObjects&) = delete;

    void SetDocument(CChartDocument* pDocument) { m_pDocument = pDocument; }
    CChartDocument* GetDocument() const { return m_pDocument; }

    // Radix, Solar, Lunar, Kombin and Komposit.
    void BuildSingleChart();
    // The partner's chart around the person's.
    void BuildSynastryChart();
    // The moving chart of Transit and Sekundär-Direktionen around the natal chart.
    void BuildTransitChart();
    // The radix inside a time spiral of the forecast period. With movingOnly only the
    // bodies, their ticks and the aspect lines are made again (stepping through time).
    void BuildForecastChart(BOOL movingOnly);
    // The wheel of the document's chart kind, as a full rebuild of the view makes it.
    void BuildChart();
    // The document's moment moved: only the elements that follow it are made again and
    // the wheel stays, leaving the list as BuildChart would make it now. Where the wheel
    // itself would come out otherwise (another kind, other houses or rings since the last
    // build, a list emptied or built elsewhere) and for the forecast wheel the whole
    // picture is made again.
    void RebuildMovingElements();
    // Takes out the elements that follow the moment (aspect lines, both charts' bodies,
    // ticks and axes), last first so that shared radii go back to their designed value.
    void RemoveMovingElements();

    // Tooltip of a first-chart or second-chart body: name, degree in sign and sign.
    std::string BodyTooltip(int body, bool second) const;

private:
    enum class Wheel { Single, TwoCharts };

    // Notes where moving part 0 (the second chart's bodies) or 1 (the first chart's
    // bodies with the aspect lines) comes among the wheel's elements.
    void MarkMovingPart(int part);
    int CountWheelElements() const;
    // What the wheel of the last full build was made from.
    std::vector<double> WheelInputs() const;

    // Rings.
    void AddSingleWheelRings();
    void AddTwoChartRings(bool withSecondOuter);
    void AddRing(CVPElement& ring, double radius, COLORREF* fill, int* visible);
    void AddCentreCircle();
    // Degree scale between two radii: the ticks grow from `from` towards `to`.
    void AddDegreeScale(double from, double to, int step, int kind);
    void AddSigns(Wheel wheel);
    void AddFirstHouses(Wheel wheel);
    void AddFirstBodies(Wheel wheel);
    void AddFirstBody(int body);
    void AddAxisOrTick(int body, bool second, double axisInner, double axisOuter,
                       double tickInner, double tickOuter, int* visible);
    void AddSingleWheelAspects(int body);
    void AddTwoChartAspects(int body);
    void AddAspectLine(int entry, int bodyA, int bodyB, double angleB);
    void AddSecondHouses();
    void AddSecondBodies(bool transit);
    // Forecast wheel.
    void AddTimeSpiral();
    void AddPathSegments(long ring, long rings, double radius, double delta);
    void AddMovingBodies();
    int DegreeStep() const;

    CVViewCore* m_pView;
    ChartViewState* m_pState;
    CChartDocument* m_pDocument;
    std::vector<double> m_wheelInputs;
    int m_nWheelBefore[2] = {0, 0};
    int m_nWheelCount = -1;
};
