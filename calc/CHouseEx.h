#pragma once
// House cusps and the angles of one calculation.

class CHouseEx {
public:
    static constexpr int kAngleCount = 10;

    virtual ~CHouseEx() = default;

    // Fills the cusps and angles for the universal-time Julian day; the library's
    // result is not examined (it falls back to Porphyry where a system fails).
    void SweHouses(double julianDayUT, double latitude, double longitude, char letter);

    // Cusp of house 1 to 12, unchecked; see CKosmosEx::GetCusp for the wrapping rule.
    double Cusp(int house) const { return m_dCusps[house]; }
    // 0 Ascendant, 1 Medium Coeli, 2 right ascension of the Medium Coeli (ARMC), ...
    double Angle(int index) const { return m_dAngles[index]; }

protected:
    double m_dAngles[kAngleCount] = {};
    // Cusps 1 to 12 (index 0 unused). The library writes 36 sectors for some letters
    // a user could put into the settings, so the array has room for them.
    double m_dCusps[37] = {};
};
