/*
 * Turns fixed birth data into the inputs and reference values the chart tests compare. Birth data
 * goes either straight into a document's person and partner records, or into rows of a temporary
 * persons database whose path is left in the global g_strPersonsDb. The compute helpers then run
 * the document's own passes on what was set, so a person must be filled in before the Radix is
 * computed. Independently of those passes, the same birth data can be converted to universal time
 * and given to swetest for expected positions.
 */
#include "ChartTestSupport.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "CAspect.h"
#include "CDaoDatabase.h"
#include "CDaoGebDataInfo.h"
#include "CEpheData.h"
#include "CHouse.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CRadix.h"
#include "CRegistryDB.h"
#include "CZodiak.h"
#include "MessageCapture.h"
#include "PersonsTableLayout.h"

namespace kztest {

namespace {

// A template because person and partner records share these member names. The birth place must be
// complete before it is copied to the residence and the saved birth place. Resetting the moment
// and place first keeps values of an earlier fill from surviving in members not set here.
template <typename Record>
void Fill(Record& r, const BirthData& b)
{
    r.m_strName = b.name;
    r.m_mrMoment = MomentRecord{};
    r.m_mrMoment.nYear = b.year;
    r.m_mrMoment.nMonth = b.month;
    r.m_mrMoment.nDay = b.day;
    r.m_mrMoment.nHour = b.hour;
    r.m_mrMoment.nMinute = b.minute;
    // 21:15 becomes 21.25; dividing by 60.0 keeps the fraction that an integer division would
    // drop.
    r.m_mrMoment.dDecimalHour = b.hour + b.minute / 60.0;
    r.m_prBirth = PlaceRecord{};
    r.m_prBirth.strPlace = b.place;
    r.m_prBirth.strCountry = b.country;
    r.m_prBirth.nLongitude = b.longitude;
    r.m_prBirth.nLatitude = b.latitude;
    r.m_prBirth.dZoneHours = b.zone;
    r.m_prResidence = r.m_prBirth;
    r.m_prSavedBirth = r.m_prBirth;
    r.m_dtChart = COleDateTime(b.year, b.month, b.day, b.hour, b.minute, 0);
    r.m_dtBirth = r.m_dtChart;
}

}  // namespace

void SetPerson(CChartDocument& doc, const BirthData& b)
{
    Fill(*doc.m_pPerson, b);
    doc.m_mrChart = doc.m_pPerson->m_mrMoment;
    doc.m_prChart = doc.m_pPerson->m_prBirth;
}

// Touches only the partner's record; the chart's moment and place stay those of the person.
void SetPartner(CChartDocument& doc, const BirthData& b) { Fill(*doc.m_pPartner, b); }

// The aspect search comes last because it works on the longitudes that the planet pass stores.
void ComputeRadix(CChartDocument& doc)
{
    doc.m_pHouse->Calculate(&doc);
    doc.m_pZodiak->CalculatePoints(&doc);
    doc.m_pPlanet->CalculateRadix(&doc, doc.m_pPerson->m_prBirth);
    doc.m_pAspect->FindAspects(&doc, kChartRadix, FALSE);
}

void SetPeriod(CChartDocument& doc, const COleDateTime& start, int stepHours, int steps)
{
    doc.m_dtPeriodStart = start;
    doc.m_tsTimeStep = COleDateTimeSpan(0, stepHours, 0, 0);
    doc.m_nStepCount = steps;
    // Six-hour steps taken four times put the end 24 hours after the start.
    doc.m_dtPeriodEnd = start + COleDateTimeSpan(0, stepHours * steps, 0, 0);
}

void ComputeForecast(CChartDocument& doc, const COleDateTime& start, int days, int interval)
{
    doc.m_dtPeriodStart = start;
    doc.m_dtPeriodEnd = start + COleDateTimeSpan(days, 0, 0, 0);
    doc.m_tsTimeStep = COleDateTimeSpan(1, 0, 0, 0);
    CEpheData& table = *doc.m_pEpheData;
    // The table gets its own period and step, so they are set from the document's values before
    // Compute runs.
    table.SetStart(doc.m_dtPeriodStart);
    table.SetEnd(doc.m_dtPeriodEnd);
    table.SetStep(doc.m_tsTimeStep);
    table.m_nRecordInterval = interval;
    doc.m_pRadix->StartTransit();
    table.Compute();
}

// The cast cuts toward zero for either sign: 3600.9 gives 3600 and -3600.9 gives -3600.
int Arc(double degrees) { return static_cast<int>(degrees * 3600.0); }

SwetestResult Reference(const BirthData& b, char houseSystem)
{
    using namespace std::chrono;
    // Local time minus the zone, whole minutes, carried across the date.
    const long zoneMinutes = std::lround(b.zone * 60.0);
    const sys_days date = year_month_day{year{b.year}, month{static_cast<unsigned>(b.month)},
                                         day{static_cast<unsigned>(b.day)}};
    // Subtracting a western, negative zone adds time: 2 November 21:15 at -3 hours becomes 3
    // November 00:15.
    const sys_time<minutes> ut = date + hours{b.hour} + minutes{b.minute} - minutes{zoneMinutes};
    // floor rounds down even for dates before 1970, whose time counts are negative, so the minute
    // of the day stays within 0 to 1439.
    const sys_days utDate = floor<days>(ut);
    const year_month_day ymd{utDate};
    const auto minuteOfDay = duration_cast<minutes>(ut - utDate).count();
    char dateText[32], timeText[48];
    std::snprintf(dateText, sizeof dateText, "%u.%u.%dgreg", static_cast<unsigned>(ymd.day()),
                  static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()));
    std::snprintf(timeText, sizeof timeText, "%02ld:%02ld:00", static_cast<long>(minuteOfDay / 60),
                  static_cast<long>(minuteOfDay % 60));
    SwetestQuery q;
    q.date = dateText;
    q.ut = timeText;
    q.longitude = b.longitude / 3600.0;
    q.latitude = b.latitude / 3600.0;
    q.houseSystem = houseSystem;
    q.speeds = true;
    auto result = RunSwetest(q);
    if (!result)
        throw std::runtime_error(std::string("swetest gave no answer for ") + b.name);
    return *result;
}

namespace {

// Returns the ID read after AddNew, so a later row can name this one as its partner. The name
// splits at the first space: "Anna Weber" gives Vorname "Anna" and Name "Weber"; without a space
// all of it goes to Name.
long AddPerson(CDaoGebDataInfo& rs, const BirthData& b, long partner)
{
    rs.AddNew();
    const long id = rs.m_ID;
    rs.m_Folder = FALSE;
    rs.m_Parent = -1;
    const std::string full = b.name;
    const auto space = full.find(' ');
    rs.m_Vorname = space == std::string::npos ? "" : full.substr(0, space);
    rs.m_Name = space == std::string::npos ? full : full.substr(space + 1);
    rs.m_Geburtsdatum.SetDate(b.year, b.month, b.day);
    rs.m_Zeit.SetTime(b.hour, b.minute, 0);
    rs.m_Geburtsort = rs.m_Wohnort = b.place;
    rs.m_Land = rs.m_WohnLand = b.country;
    rs.m_Lang = rs.m_WohnLang = b.longitude;
    rs.m_Lat = rs.m_WohnLat = b.latitude;
    rs.m_TimeZone = rs.m_WohnTimeZone = b.zone;
    rs.m_Partner = partner;
    rs.Update();
    return id;
}

}  // namespace

PersonsFixture MakePersonsDatabase(const BirthData& first, const BirthData& second,
                                   const BirthData* third)
{
    const std::string path = MakeTempDir("persons") + "/pTest.mdb";
    PersonsFixture ids;
    {
        // The inner block destroys the recordset, then the database object, before the path is
        // installed for others to open.
        CDaoDatabase db;
        db.Create(path);
        CreatePersonsTable(db);
        CDaoGebDataInfo rs(&db);
        rs.Open();
        rs.AddNew();
        rs.m_Folder = TRUE;
        rs.m_Parent = 0;
        rs.m_Child = -1;
        rs.m_Name = "Root";
        rs.Update();
        // The second person is stored first because the first person's row needs that ID.
        ids.secondId = AddPerson(rs, second, 0);
        ids.firstId = AddPerson(rs, first, ids.secondId);
        if (third)
            ids.thirdId = AddPerson(rs, *third, 0);
        rs.Close();
    }
    g_strPersonsDb = path;
    return ids;
}

long StoredPartnerOf(long personId)
{
    CDaoGebDataInfo rs;
    rs.SetFilter("ID = ?", {COleVariant(personId)});
    rs.Open();
    // A person stored without a partner gives 0, distinct from the -1 for a missing row.
    const long partner = rs.IsEOF() ? -1 : rs.m_Partner;
    rs.Close();
    return partner;
}

}  // namespace kztest
