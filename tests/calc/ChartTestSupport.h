#pragma once
// Charts for the tests: persons given by their birth data, put into a chart document by
// hand or through a persons database made by the test, computed by the chart passes in
// the order the Radix takes them, and their swetest reference.
#include <string>

#include "ChartDocument.h"
#include "SwetestReference.h"

namespace kztest {

struct BirthData {
    const char* name;
    int year, month, day, hour, minute;  // local civil time
    double zone;                         // hours east of Greenwich
    int longitude, latitude;             // arc seconds, east and north positive
    const char* place;
    const char* country;
};

// Two persons the chart tests share: north-east and south-west of Greenwich.
inline const BirthData kAnna = {"Anna Weber", 1975, 3, 14, 7, 30, 1.0, 31260, 180420,
                                "Frankfurt am Main", "Deutschland"};
inline const BirthData kLucia = {"Lucía Fernández", 1982, 11, 2, 21, 15, -3.0, -210420,
                                 -124560, "Buenos Aires", "Argentinien"};

// The person (or partner) of the document takes the birth data, as a load from the
// persons table leaves it; the person's also become the chart's moment and place.
void SetPerson(CChartDocument& doc, const BirthData& b);
void SetPartner(CChartDocument& doc, const BirthData& b);

// Houses, zodiac, the first chart's bodies at the person's birth place, and the aspects
// with the Radix orbs: the Radix passes.
void ComputeRadix(CChartDocument& doc);

// A transit period of `steps` records, `stepHours` apart, from its start.
void SetPeriod(CChartDocument& doc, const COleDateTime& start, int stepHours, int steps);

// A forecast period from its start, one ring a day and a table row every interval days,
// as the chart toolbar's ranges set it up; the moving chart at the document's transit
// moment and the table's rows.
void ComputeForecast(CChartDocument& doc, const COleDateTime& start, int days, int interval);

// swetest at the universal time of the birth data, with speeds.
SwetestResult Reference(const BirthData& b, char houseSystem);

// Truncated arc seconds of a degree value.
int Arc(double degrees);

// A persons database with one row per birth data (partner of the first: the second; the
// third, when given, without partner), made in a fresh folder and installed as the
// persons database. Returns the IDs.
struct PersonsFixture {
    long firstId = 0;
    long secondId = 0;
    long thirdId = 0;
};
PersonsFixture MakePersonsDatabase(const BirthData& first, const BirthData& second,
                                   const BirthData* third = nullptr);

// The Partner column of the person's row in the installed persons database; -1 without
// such a row.
long StoredPartnerOf(long personId);

}  // namespace kztest
