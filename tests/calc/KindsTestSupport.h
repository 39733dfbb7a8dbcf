#pragma once
// What the tests of the chart kinds, the transit engine and the finder share: moments
// as the library counts them (Julian days, universal time), library positions and
// crossings found by bisection, and stand-ins for the windows the computation reaches.
#include <string>
#include <vector>

#include "COleDateTime.h"
#include "ChartWindowLink.h"
#include "FinderLists.h"
#include "MomentRecord.h"
#include "ProgressSink.h"
#include "WaitCursor.h"

namespace kztest {

// Julian day (UT) of a civil moment in a zone (hours east), seconds 0.
double JulianDayUT(const MomentRecord& local, double zone);
double JulianDayUT(int year, int month, int day, int hour, int minute, double zone);
// Minutes from one Julian day to another.
double MinutesBetween(double fromJd, double toJd);

// The library's apparent geocentric longitude (degrees) of chart body 0..12 at a UT.
double LibraryLongitude(int body, double jdUT);

// The first moment after fromJd at which f changes sign from <= 0 to > 0, found by
// stepping and then bisecting to a second; 0 when none within the span of days.
template <typename F>
double FirstRise(F f, double fromJd, double days, double stepDays)
{
    double a = fromJd;
    double fa = f(a);
    for (double b = a + stepDays; b <= fromJd + days; a = b, b += stepDays) {
        const double fb = f(b);
        if (fa <= 0.0 && fb > 0.0) {
            double lo = a, hi = b;
            while (hi - lo > 0.5 / 86400.0) {
                const double mid = (lo + hi) / 2.0;
                (f(mid) > 0.0 ? hi : lo) = mid;
            }
            return hi;
        }
        fa = fb;
    }
    return 0.0;
}

// Into -180 .. 180 degrees.
double Signed(double degrees);

// The chart toolbar's search form, kept in memory.
class ListsStandIn : public FinderLists {
public:
    struct Entry {
        std::string text;
        int data;
    };
    void ResetList(FinderList list) override;
    void AddEntry(FinderList list, const std::string& text, int data) override;
    int GetEntryCount(FinderList list) const override;
    void SelectEntry(FinderList list, int position) override;
    int GetSelectedEntry(FinderList list) const override;
    int GetEntryData(FinderList list, int position) const override;
    void SetDate(const COleDateTime& moment) override { date = moment; }

    // Selects the entry that carries the number; false when none does.
    bool SelectData(FinderList list, int data);
    std::vector<int> DataOf(FinderList list) const;
    std::vector<std::string> TextsOf(FinderList list) const;

    std::vector<Entry> entries[3];
    int selected[3] = {-1, -1, -1};
    COleDateTime date{0.0};
};

// Records what a computation did with the progress bar.
class ProgressStandIn : public ProgressSink {
public:
    void ShowProgress(int upper) override;
    void SetProgressPos(int position) override { positions.push_back(position); }
    void HideProgress() override { ++hides; }
    int shows = 0;
    int hides = 0;
    int upper = -1;
    std::vector<int> positions;
};

class CursorStandIn : public WaitCursor {
public:
    void ShowWaitCursor() override { ++shows; }
    void RestoreCursor() override { ++restores; }
    int shows = 0;
    int restores = 0;
};

class WindowStandIn : public ChartWindowLink {
public:
    void ResetMousePressed() override { mousePressed = false; }
    void InvalidateChartView() override { ++invalidations; }
    void DataPaneChartChanged(int hint) override { hints.push_back(hint); }
    bool mousePressed = true;
    int invalidations = 0;
    std::vector<int> hints;
};

}  // namespace kztest
