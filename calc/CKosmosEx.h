#pragma once
// The chart calculator for one moment and one place: Julian days, houses and, on
// request, the position of any of the sixteen chart bodies. Callers build one as a
// local object, feed it, read what they need and let it go.
#include <optional>
#include <string>

#include "CAspectEx.h"
#include "CHouseEx.h"
#include "CPlaceEx.h"
#include "CPlanetEx.h"
#include "CZodiakEx.h"
#include "KzTypes.h"

// Chart bodies that are not library bodies.
constexpr int kBodyFortune = 13;   // Glückspunkt
constexpr int kBodyAscendant = 14;
constexpr int kBodyMidheaven = 15;

// An angle as signed degrees, minutes and seconds within half a turn either side,
// the seconds rounded up: "-05°30'00''".
std::string FormatSignedDMS(double degrees);
// Degrees to radians with the ten-digit turn 6.283185292 the program has always used.
double DegToRad(double degrees);
// The current local time into the value; the value is returned as well.
COleDateTime GetNow(COleDateTime& now);
// A whole number as decimal text.
std::string IntToText(int value);
// Always 1: a test that never fails, for a caller that must pass one.
int ReturnTrue();

class CKosmosEx : public CPlaceEx,
                  public CHouseEx,
                  public CAspectEx,
                  public CZodiakEx,
                  public virtual CPlanetEx {
public:
    CKosmosEx();
    ~CKosmosEx() override = default;

    // Julian days, then houses. The moment is universal time afterwards, so a second
    // Calculate without a new moment applies the zone offset again.
    void Calculate() override;
    void SetDateTime(int year, int month, int day, int hour, int minute, int second) override;
    void SetDate(const COleDateTime& value) override;

    virtual double GetDegreeInAscSector(int body);
    virtual int GetAscSectorIndex(int body);
    // Cusp of house 1 to 12; house 0 (or below) reads cusp 12, above 12 cusp 1. With
    // relative TRUE the Ascendant is taken off.
    virtual double GetCusp(int house, BOOL relative);
    virtual double GetSignStart(int sign, BOOL relative);
    // Coordinate (0 longitude, 1 latitude, 2 distance) of chart body 0 to 15; with
    // absolute FALSE the Ascendant is taken off and the result is not brought back
    // into one turn. Other body numbers go to the library as they are.
    virtual double GetLongitude(int body, BOOL absolute, int coordinate);
    // Longitude (as GetLongitude) and its speed in degrees a day, for library bodies 0
    // to 12, from one call to the library.
    struct Motion {
        double longitude = 0.0;
        double speed = 0.0;
    };
    Motion GetLongitudeAndSpeed(int body, BOOL absolute);
    // The absolute longitude of library body 0 to 12 as GetLongitude gives it, but false
    // instead of telling the user when the library fails: for a thread of its own. The
    // window's thread then hands the outcome to NoteLongitudeOutcome.
    bool GetLongitudeQuietly(int body, double& longitude);
    static void NoteLongitudeOutcome(int body, bool computed);
    // Overwrite one Julian day without touching the moment.
    virtual void SetJulianDayET(double julianDay);
    virtual void SetJulianDayUT(double julianDay);

    void SetHouseSystem(char letter) { m_cHouseSystem = letter; }
    char GetHouseSystem() const { return m_cHouseSystem; }
    int GetEphemerisFlags() const { return m_nEphemerisFlags; }

    double GetAsc() const { return m_dAngles[0]; }
    double GetMC() const { return m_dAngles[1]; }
    // The ARMC as a time of day: hours, minutes and seconds, each truncated.
    COleDateTime GetSiderealTime() const;

    // House 1 to 12 of a body, -1 when none, by the lookup the chart texts use.
    int GetHouseOfBody(int body);
    // Degrees from the start of that house to the body; 0.0 when no house matched.
    double GetDistanceToCusp(int body);

    // Steps the moment until body A, less the reference longitude (the Ascendant when
    // none is given), leaves the aspect to the fixed longitude, bisecting down to the
    // minute. Starts at the calculator's moment unless a start is given. Invalid when
    // the aspect does not end within some sixty years.
    COleDateTime FindAspectTime(int bodyA, int bodyB, int aspect, double fixedLongitude,
                                std::optional<double> reference = std::nullopt,
                                std::optional<COleDateTime> start = std::nullopt);

private:
    struct HouseMatch {
        int house = -1;
        double distance = 0.0;
    };
    HouseMatch FindHouse(int body);
    double LibraryPosition(int libraryBody, int coordinate);

    int m_nEphemerisFlags = 2;  // the library's own files; never the speed flag
    char m_cHouseSystem = 'P';
};
