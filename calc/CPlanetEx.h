#pragma once
// The one call through which the calculator asks the ephemeris library for a position.

class CPlanetEx {
public:
    virtual ~CPlanetEx() = default;

    // Coordinate 0 to 5 of a library body (0 longitude, 1 latitude, 2 distance, then
    // their speeds). When the library cannot compute the body the user is told
    // "Can't calculate planet" and the coordinate reads 0.0.
    virtual double CalcBody(double julianDayET, int body, int flags, int coordinate);
    // All six values at once; false (and zeros) when the library cannot compute the body.
    bool CalcBodyValues(double julianDayET, int body, int flags, double* values);
    // The same without telling the user of a failure: for a thread of its own, whose
    // caller hands the outcome to NoteOutcome afterwards, on the window's thread.
    bool CalcBodyValuesQuietly(double julianDayET, int body, int flags, double* values);
    // The user is told of a body that failed, once until every failing body came back.
    static void NoteOutcome(int body, bool computed);
    // The library's position call: six values and an error text of 256 bytes.
    virtual int SweCalc(double julianDayET, int body, int flags, double* values, char* error);
};
