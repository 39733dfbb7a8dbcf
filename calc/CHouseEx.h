#pragma once
// House cusps and the angles of one calculation.

// The library's letter for the Porphyry houses it falls back to.
constexpr char kPorphyry = 'O';

class CHouseEx {
public:
    static constexpr int kAngleCount = 10;

    virtual ~CHouseEx() = default;

    // Fills the cusps and angles for the universal-time Julian day. Where the library
    // cannot compute the system (Placidus and Koch beyond the polar circles) it gives
    // Porphyry cusps, and the letter used says so.
    void SweHouses(double julianDayUT, double latitude, double longitude, char letter);
    // The letter of the system the cusps were computed with: the one asked for, or 'O'
    // for Porphyry.
    char GetHouseSystemUsed() const { return m_cHouseSystemUsed; }
    // The next calculation asks the library again, also for the moment and place of the
    // last one: after the ephemeris files changed (a system may take the Sun from them).
    static void ForgetLastHouses();

    // Cusp of house 1 to 12, unchecked; see CKosmosEx::GetCusp for the wrapping rule.
    double Cusp(int house) const { return m_dCusps[house]; }
    // 0 Ascendant, 1 Medium Coeli, 2 right ascension of the Medium Coeli (ARMC), ...
    double Angle(int index) const { return m_dAngles[index]; }

protected:
    double m_dAngles[kAngleCount] = {};
    // Cusps 1 to 12 (index 0 unused). The library writes 36 sectors for some letters
    // a user could put into the settings, so the array has room for them.
    double m_dCusps[37] = {};
    char m_cHouseSystemUsed = 'P';
};
