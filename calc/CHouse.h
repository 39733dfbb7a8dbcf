#pragma once
// The chart's angles and house cusps, in whole arc seconds. The first chart's cusps are
// relative to the Ascendant of their calculation (cusp 1 reads 0), the second chart's
// relative to the zodiac offset; entry k (0 to 11) is the cusp of house k + 1 and entry
// 12 the cusp of house 1 again.
#include <string>

#include "COleDateTime.h"

class CChartDocument;

class CHouse {
public:
    explicit CHouse(CChartDocument* pDocument);  // registers itself as the houses
    virtual ~CHouse();
    CHouse(const CHouse&) = delete;
    CHouse& operator=(const CHouse&) = delete;

    // The first chart's angles and cusps at the document's chart moment and place. Also
    // writes the person's sidereal-time text and the place's two house values.
    void Calculate(CChartDocument* pDocument);
    // The second chart's angles and cusps: the partner's for the kinds below Transit, the
    // person's for Transit and after. Nothing happens while the partner has no name. The
    // document's chart moment becomes the moment calculated.
    void CalculateForPerson(CChartDocument* pDocument);

    // The sidereal time as the chart shows it, "hh:mm:ss" with the locale's separator.
    static std::string FormatSiderealTime(const COleDateTime& time);

    int m_nAscendant = 0;         // absolute, of the last house calculation
    int m_nMediumCoeli = 0;
    int m_nChartAscendant = 0;    // the chart's own; becomes the zodiac offset
    int m_nChartMediumCoeli = 0;
    int m_nCusps[13] = {};        // first chart
    int m_nHouseMiddles[13] = {};  // written by the composite pass
    int m_nCusps2[13] = {};       // second chart
    // The house system each chart's cusps were computed with: the setting's, or 'O'
    // (Porphyry) where the setting's cannot be computed at the place.
    char m_cHouseSystem = 'P';
    char m_cHouseSystem2 = 'P';
    CChartDocument* m_pDocument;

private:
    // Takes the system used and tells the user once when it is not the one asked for.
    void NoteHouseSystem(const class CKosmosEx& calculator, char& used);
    char m_cFallbackTold = 0;  // the system asked for whose fallback the user was told of
};
