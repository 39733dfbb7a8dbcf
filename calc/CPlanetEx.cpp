#include "CPlanetEx.h"

#include <set>

#include <swephexp.h>

#include "MessageBox.h"

namespace {

// The library bodies whose last position failed. A chart asks for sixteen bodies
// through as many calculators, and a transit period for thousands: the user hears of
// a failure once, and again only after every failing body has come back.
std::set<int>& FailingBodies()
{
    static std::set<int> bodies;
    return bodies;
}

void ReportFailure(int body)
{
    std::set<int>& failing = FailingBodies();
    const bool alreadyTold = !failing.empty();
    failing.insert(body);
    if (!alreadyTold)
        KzMessageBox("Can't calculate planet", "Error", MB_OK | MB_ICONERROR,
                     MessageOwner::MainWindow);
}

}  // namespace

int CPlanetEx::SweCalc(double julianDayET, int body, int flags, double* values, char* error)
{
    return swe_calc(julianDayET, body, flags, values, error);
}

bool CPlanetEx::CalcBodyValuesQuietly(double julianDayET, int body, int flags, double* values)
{
    char error[256] = "";
    // Only a negative result is a failure. The error text alone may be a warning,
    // such as the fall-back to the built-in ephemeris, with a valid position.
    if (SweCalc(julianDayET, body, flags, values, error) < 0) {
        for (int i = 0; i < 6; ++i)
            values[i] = 0.0;
        return false;
    }
    return true;
}

void CPlanetEx::NoteOutcome(int body, bool computed)
{
    if (computed)
        FailingBodies().erase(body);
    else
        ReportFailure(body);
}

bool CPlanetEx::CalcBodyValues(double julianDayET, int body, int flags, double* values)
{
    const bool computed = CalcBodyValuesQuietly(julianDayET, body, flags, values);
    NoteOutcome(body, computed);
    return computed;
}

double CPlanetEx::CalcBody(double julianDayET, int body, int flags, int coordinate)
{
    double values[6] = {};
    CalcBodyValues(julianDayET, body, flags, values);
    return coordinate >= 0 && coordinate < 6 ? values[coordinate] : 0.0;
}
