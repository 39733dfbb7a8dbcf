#include "KindsTestSupport.h"

#include <cmath>
#include <stdexcept>

#include <swephexp.h>

#include "CKosmosEx.h"

namespace kztest {

double JulianDayUT(int year, int month, int day, int hour, int minute, double zone)
{
    // The hour may leave 0 to 24 and carries into the neighbouring day: 00:30 in zone 1 is -0.5,
    // which is 23:30 the day before.
    return swe_julday(year, month, day, hour + minute / 60.0 - zone, SE_GREG_CAL);
}

double JulianDayUT(const MomentRecord& local, double zone)
{
    return JulianDayUT(local.nYear, local.nMonth, local.nDay, local.nHour, local.nMinute, zone);
}

double MinutesBetween(double fromJd, double toJd) { return (toJd - fromJd) * 1440.0; }

double LibraryLongitude(int body, double jdUT)
{
    static const int kBodies[13] = {SE_SUN,     SE_MOON,    SE_MERCURY, SE_VENUS,   SE_MARS,
                                    SE_JUPITER, SE_SATURN,  SE_URANUS,  SE_NEPTUNE, SE_PLUTO,
                                    SE_CHIRON,  SE_MEAN_APOG, SE_MEAN_NODE};
    static const CKosmosEx pathSetter;  // hands the library the program's file path
    double x[6];
    char error[256];
    // The range test comes first, so a bad body never indexes the array. Only a negative result is
    // an error; a mere warning text is ignored.
    if (body < 0 || body > 12 || swe_calc_ut(jdUT, kBodies[body], SEFLG_SWIEPH, x, error) < 0)
        throw std::runtime_error("the library gives no position");
    return x[0];
}

double Signed(double degrees)
{
    // fmod keeps the sign of its argument, so both ends need a correction: 270 becomes -90, -190
    // becomes 170, and -180 becomes 180.
    double d = std::fmod(degrees, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d <= -180.0)
        d += 360.0;
    return d;
}

void ListsStandIn::ResetList(FinderList list)
{
    entries[static_cast<int>(list)].clear();
    selected[static_cast<int>(list)] = -1;
}

void ListsStandIn::AddEntry(FinderList list, const std::string& text, int data)
{
    entries[static_cast<int>(list)].push_back({text, data});
}

int ListsStandIn::GetEntryCount(FinderList list) const
{
    return static_cast<int>(entries[static_cast<int>(list)].size());
}

void ListsStandIn::SelectEntry(FinderList list, int position)
{
    // A position outside the list clears the selection.
    selected[static_cast<int>(list)] =
        position >= 0 && position < GetEntryCount(list) ? position : -1;
}

int ListsStandIn::GetSelectedEntry(FinderList list) const
{
    return selected[static_cast<int>(list)];
}

int ListsStandIn::GetEntryData(FinderList list, int position) const
{
    // A position of -1 turns into a huge index, and at() throws.
    return entries[static_cast<int>(list)].at(static_cast<size_t>(position)).data;
}

bool ListsStandIn::SelectData(FinderList list, int data)
{
    // The first match wins among duplicates; without a match the old selection stays.
    for (int i = 0; i < GetEntryCount(list); ++i)
        if (GetEntryData(list, i) == data) {
            SelectEntry(list, i);
            return true;
        }
    return false;
}

std::vector<int> ListsStandIn::DataOf(FinderList list) const
{
    std::vector<int> data;
    for (const Entry& e : entries[static_cast<int>(list)])
        data.push_back(e.data);
    return data;
}

std::vector<std::string> ListsStandIn::TextsOf(FinderList list) const
{
    std::vector<std::string> texts;
    for (const Entry& e : entries[static_cast<int>(list)])
        texts.push_back(e.text);
    return texts;
}

void ProgressStandIn::ShowProgress(int range)
{
    ++shows;
    upper = range;
}

}  // namespace kztest
