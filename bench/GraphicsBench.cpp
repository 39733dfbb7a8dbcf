// Building and drawing a two-chart wheel of about a thousand elements: two degree
// scales, signs, both charts' houses, 32 body glyphs with ticks and the aspect lines
// between every pair of bodies within an orb; first a synthetic wheel, then a real
// Synastrie with all eleven aspects through the picture builder.
#include <cstdio>
#include <cmath>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>
#include <wx/log.h>

#include "CAspect.h"
#include "CHouse.h"
#include "CLayOut.h"
#include "CMath.h"
#include "CObjects.h"
#include "COrbisDoc.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CZodiak.h"
#include "ChartDocument.h"
#include "ChartViewState.h"
#include "HouseSystem.h"
#include "CVPElement.h"
#include "CVViewCore.h"
#include "CWxDrawSurface.h"
#include "WxBenchSupport.h"
#include "GlyphFont.h"

namespace {

// The wheel's elements are handed the addresses of these radii, sizes, colours and the visibility
// flag, not their values, so a Storage has to stay in place for as long as the view draws from it.
struct Storage {
    double scaleInner = 64.0, zodiacInner = 68.085, zodiacOuter = 85.106, outer = 107.2;
    double aspectCircle = 32.0, signRadius = 76.6, houseRadius = 38.4, secondHouseRadius = 95.2;
    double radius[16], secondRadius[16];
    double glyphSize = -8.489, signSize = -10.0, numberSize = -4.0;
    COLORREF scale = 0, colours[16], aspectColour = 0xFF;
    int shown = 1;
    Storage()
    {
        for (int i = 0; i < 16; ++i) {
            radius[i] = 57.1;
            secondRadius[i] = 100.0;
            // Neighbouring bodies get different colours: even indices 0x0000FF, odd ones 0x8000FF.
            colours[i] = 0x800000u * (i % 2) + 0xFFu;
        }
    }
};

// Made-up but repeatable positions, so each run builds the same wheel. Body 8 of the first chart
// gives 378.4, wrapped to 18.4; the second chart is the first turned by 13.1 degrees, which puts
// its body 8 at 31.5.
double Longitude(int chart, int body) { return std::fmod(body * 47.3 + chart * 13.1, 360.0); }

// Draws one tick per degree starting at radius from: each tenth reaches to, the others stop
// halfway. From 64.0 to 68.085 the short ticks end at 66.0425. from may be the larger radius, and
// the ticks then point inwards.
void AddScale(CVViewCore& view, Storage& s, double from, double to)
{
    CVPElement tick(nullptr, &s.scale);
    tick.m_nType = CVElement::kLine;
    tick.m_pVisible = &s.shown;
    for (int i = 0; i < 360; ++i) {
        tick.SetPoints(i, from, i, i % 10 == 0 ? to : from + (to - from) * 0.5);
        // The one tick is changed and added again for the next degree, which works only because
        // the view takes a copy.
        view.AddElementCopy(&tick, nullptr);
    }
}

// radius, size and colour must point to values that outlive this call, since the element keeps
// referring to them; data is passed on with the copy and may be null.
void AddLabel(CVViewCore& view, double* radius, double* size, const std::string& face,
              double angle, const std::string& text, COLORREF* colour, void* data)
{
    CVPElement label(radius, colour);
    label.m_nType = CVElement::kLabel;
    label.m_bNoHitTest = 0;
    label.m_pFontHeight = size;
    // The font is made with the size cut to a whole number, -8.489 becoming -8, while
    // m_pFontHeight still points to the exact value.
    label.m_font = MakeLogFont(face, static_cast<int>(*size));
    label.SetPoint1(angle, *radius);
    label.m_strText = text;
    view.AddElementCopy(&label, data);
}

// Adds 5 rings, 720 scale ticks, 36 sign and house labels and 64 glyphs and ticks for the bodies,
// 825 elements before the aspect lines. Nothing is removed first, so the view should come in
// empty.
void BuildWheel(CVViewCore& view, Storage& s)
{
    for (double* r : {&s.outer, &s.zodiacOuter, &s.zodiacInner, &s.scaleInner, &s.aspectCircle}) {
        CVPElement ring(nullptr, &s.scale);
        ring.m_nType = CVElement::kCircle;
        ring.m_pRadius2 = r;
        view.AddElementCopy(&ring, nullptr);
    }
    // The outer scale runs inwards from 89.106 to the zodiac's outer ring at 85.106; the inner one
    // runs outwards from 64.0.
    AddScale(view, s, s.zodiacOuter + 4.0, s.zodiacOuter);
    AddScale(view, s, s.scaleInner, s.zodiacInner);
    for (int k = 0; k < 12; ++k) {
        // Each sign sits in the middle of its 30 degrees: k = 0 at 15, k = 11 at 345.
        AddLabel(view, &s.signRadius, &s.signSize, kGlyphFontFace, 30 * k + 15,
                 std::string(1, char(0x50 + k)), &s.colours[k], nullptr);
        AddLabel(view, &s.houseRadius, &s.numberSize, "Arial", 30 * k + 20, std::to_string(k + 1), &s.scale, nullptr);
        AddLabel(view, &s.secondHouseRadius, &s.numberSize, "Arial", 30 * k + 5, std::to_string(k + 1), &s.scale, nullptr);
    }
    // One character per body, in the order of the body index; the loop below reads 16 of them.
    static const char glyphs[] = "p123456789:;<?=>";
    for (int chart = 0; chart < 2; ++chart)
        for (int i = 0; i < 16; ++i) {
            double* r = chart ? &s.secondRadius[i] : &s.radius[i];
            AddLabel(view, r, &s.glyphSize, kGlyphFontFace, Longitude(chart, i), std::string(1, glyphs[i]),
                     &s.colours[i], &s);
            CVPElement tick(nullptr, &s.colours[i]);
            tick.m_nType = CVElement::kLine;
            // Both charts mark their bodies in the same band between the inner scale and the
            // zodiac, although the second chart's glyphs stand outside at radius 100.
            tick.SetPoints(Longitude(chart, i), s.zodiacInner, Longitude(chart, i), s.scaleInner);
            view.AddElementCopy(&tick, nullptr);
        }
    // Pairs each body of the first chart with each of the second, 256 pairs, equal indices
    // included; bodies of the same chart are not compared.
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 16; ++j) {
            const double arc = CMath::AngleDifference(Longitude(0, i), Longitude(1, j));
            const double d = std::min(arc, 360.0 - arc);
            // Adding 4 turns the window of -4 to +4 around a multiple of 30 into 0 to 8, so one
            // comparison covers both sides. A distance of 60.4 gives 4.4 and is kept; 13.1 gives
            // 17.1 and is skipped.
            if (std::fmod(d + 4.0, 30.0) > 8.0)
                continue;  // no aspect within 4 degrees of a multiple of 30
            CVPElement line(&s.aspectCircle, &s.aspectColour);
            line.m_nType = CVElement::kLine;
            line.m_bNoHitTest = 0;
            // Both ends lie on the aspect circle, so the two radius pointers share one value and
            // only the angles differ.
            line.m_pRadius2 = &s.aspectCircle;
            line.m_dAngle1 = Longitude(0, i);
            line.m_dAngle2 = Longitude(1, j);
            view.AddElementCopy(&line, nullptr);
        }
}

void BuildElements(benchmark::State& state)
{
    for (auto _ : state) {
        // View and storage are new in each pass, so creating and destroying them is part of the
        // measured time.
        OffscreenView view;
        Storage storage;
        BuildWheel(view, storage);
        view.ZoomToFit();
        view.CenterExtents();
        benchmark::DoNotOptimize(view.GetElementCount());
        // Set inside the loop because the view does not exist after it.
        state.counters["elements"] = view.GetElementCount();
    }
}
BENCHMARK(BuildElements)->Unit(benchmark::kMillisecond);

// One redraw as a paint does it: a fresh 1000 x 800 bitmap, every element drawn,
// labels measured and laid out again.
void Redraw(benchmark::State& state)
{
    OffscreenView view;
    Storage storage;
    // Built and fitted once before the loop, which leaves only the bitmap and the drawing to be
    // timed.
    BuildWheel(view, storage);
    view.ZoomToFit();
    view.CenterExtents();
    for (auto _ : state) {
        wxBitmap bitmap(1000, 800);
        wxMemoryDC dc(bitmap);
        CWxDrawSurface surface(dc);
        view.DrawPicture(surface, KzRect{0, 0, 1000, 800}, true);
        // wxWidgets wants a bitmap selected out of its DC before the bitmap is destroyed, which
        // happens at the end of this pass.
        dc.SelectObject(wxNullBitmap);
    }
    state.counters["elements"] = view.GetElementCount();
}
BENCHMARK(Redraw)->Unit(benchmark::kMillisecond);

// A person and a partner as a loaded chart leaves them.
template <typename Record>
void Fill(Record& r, int year, int month, int day, int hour, int minute, double zone, int lon, int lat)
{
    r.m_strName = "Person";
    // Both records are reset before they are filled, so fields not named here hold their defaults
    // and nothing from an earlier use.
    r.m_mrMoment = MomentRecord{};
    r.m_mrMoment.nYear = year;
    r.m_mrMoment.nMonth = month;
    r.m_mrMoment.nDay = day;
    r.m_mrMoment.nHour = hour;
    r.m_mrMoment.nMinute = minute;
    // The decimal hour repeats hour and minute and has to agree with them: 7:30 gives 7.5.
    // Dividing by 60.0 keeps the fraction that integer division would drop.
    r.m_mrMoment.dDecimalHour = hour + minute / 60.0;
    r.m_prBirth = PlaceRecord{};
    r.m_prBirth.nLongitude = lon;
    r.m_prBirth.nLatitude = lat;
    r.m_prBirth.dZoneHours = zone;
    r.m_prResidence = r.m_prBirth;
}

// The Synastrie of two persons with every aspect switched on.
struct SynastrieChart {
    CChartDocument doc;
    SynastrieChart()
    {
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        g_strHouseSystem = "P";
        // The defaults come first, as the aspect switches set next are meant to override them.
        doc.m_pLayOut->SetDefaults();
        for (int k = 0; k < 11; ++k)
            doc.m_pLayOut->m_bShow[kShowAspectBase + k] = 1;
        Fill(*doc.m_pPerson, 1975, 3, 14, 7, 30, 1.0, 31260, 180420);
        Fill(*doc.m_pPartner, 1982, 11, 2, 21, 15, -3.0, -210420, -124560);
        // The chart takes over the person's moment and place before the calculations below begin.
        doc.m_mrChart = doc.m_pPerson->m_mrMoment;
        doc.m_prChart = doc.m_pPerson->m_prBirth;
        doc.ChartKind = kChartSynastrie;
        doc.m_pHouse->Calculate(&doc);
        doc.m_pZodiak->CalculatePoints(&doc);
        doc.m_pPlanet->CalculateRadix(&doc, doc.m_pPerson->m_prBirth);
        doc.m_pHouse->CalculateForPerson(&doc);
        doc.m_pPlanet->CalculateSecondChart(&doc);
        // Aspects are searched last, once the positions of both charts have been calculated.
        doc.m_pAspect->FindAspects(&doc, kChartSynastrie, FALSE);
    }
};

// Shared by the three Synastrie benchmarks. It does not empty the view itself, so callers that
// build repeatedly call RemoveAllElements first. The fit comes after building and PrepareDrawing,
// because it depends on the elements present.
void BuildAndFit(CVViewCore& view, ChartViewState& switches, CChartDocument& doc)
{
    CObjects objects(&view, &switches, &doc);
    objects.BuildChart();
    switches.PrepareDrawing(view, *doc.m_pLayOut);
    view.ZoomToFit();
    view.CenterExtents();
}

void SynastrieBuildElements(benchmark::State& state)
{
    // The astrological calculation is done once here, outside the timing; the loop measures
    // clearing, building and fitting the picture in a view that is reused.
    SynastrieChart chart;
    OffscreenView view;
    ChartViewState switches;
    for (auto _ : state) {
        view.RemoveAllElements();
        BuildAndFit(view, switches, chart.doc);
        benchmark::DoNotOptimize(view.GetElementCount());
    }
    state.counters["elements"] = view.GetElementCount();
    state.counters["aspects"] = chart.doc.m_nAspectCount;
}
BENCHMARK(SynastrieBuildElements)->Unit(benchmark::kMillisecond);

// A redraw of the built Synastrie, as dragging and zooming repaint it; target below 8 ms.
void SynastrieRedraw(benchmark::State& state)
{
    SynastrieChart chart;
    OffscreenView view;
    ChartViewState switches;
    BuildAndFit(view, switches, chart.doc);
    for (auto _ : state) {
        wxBitmap bitmap(1000, 800);
        wxMemoryDC dc(bitmap);
        CWxDrawSurface surface(dc);
        view.DrawPicture(surface, KzRect{0, 0, 1000, 800}, true);
        dc.SelectObject(wxNullBitmap);
    }
    state.counters["elements"] = view.GetElementCount();
}
BENCHMARK(SynastrieRedraw)->Unit(benchmark::kMillisecond);

// Both together: what a rebuild of the picture (a new moment, a designer change of
// geometry) costs before it shows; target below 5 ms.
void SynastrieBuildAndRedraw(benchmark::State& state)
{
    SynastrieChart chart;
    OffscreenView view;
    ChartViewState switches;
    for (auto _ : state) {
        // Clearing the previous picture counts towards the measured time, as does the new bitmap
        // below.
        view.RemoveAllElements();
        BuildAndFit(view, switches, chart.doc);
        wxBitmap bitmap(1000, 800);
        wxMemoryDC dc(bitmap);
        CWxDrawSurface surface(dc);
        view.DrawPicture(surface, KzRect{0, 0, 1000, 800}, true);
        dc.SelectObject(wxNullBitmap);
    }
    state.counters["elements"] = view.GetElementCount();
}
BENCHMARK(SynastrieBuildAndRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

// Bitmaps and fonts need wxWidgets to be started, which BENCHMARK_MAIN does not do, so the shared
// runner takes its place.
int main(int argc, char** argv) { return RunWxBenchmarks(argc, argv); }
