#pragma once
// Placement and text functions over the chart the document has computed: the sign and
// house of a body or cusp, how far into its sign it stands, the degree, glyph and
// distance texts, the chart's header block and the codes from which text numbers are
// built. Everything is read from the chart model at the time of the call.
//
// A sign boundary belongs to the earlier sign (30°00'00'' is still Widder). A body
// exactly on a cusp counts in the house that ends there, except on the cusp of house 1.
// A body closer than HausGrenze before the cusp that ends its house counts in the next.
#include <string>

#include "COleDateTime.h"
#include "KzTypes.h"
#include "MomentRecord.h"

class CChartDocument;

// The degree character of the symbol font.
constexpr char kGlyphDegree = static_cast<char>(0x9D);

class CAstroCalc {
public:
    explicit CAstroCalc(CChartDocument* pDocument);  // registers itself in the document
    virtual ~CAstroCalc();
    CAstroCalc(const CAstroCalc&) = delete;
    CAstroCalc& operator=(const CAstroCalc&) = delete;

    // Placement. "2" asks about the second chart.
    int GetSign(int body) const;
    int GetSign2(int body) const;
    int GetDegreeInSign(int body) const;   // 1 to 108,000; 0 only at 0 degrees
    int GetDegreeInSign2(int body) const;
    int GetCuspSign(int cusp) const;       // cusp index 0 to 12
    int GetCuspSign2(int cusp) const;
    // House 1 to 12 of a first-chart body among the second chart's cusps, of a
    // second-chart body among the first chart's, and of a first-chart body among its own
    // chart's; -1 when no house holds it.
    int GetHouse(int body) const;
    int GetHouse2(int body) const;
    int GetHouseOfPlanet(int body, int unused = 1) const;
    // Among the first chart's cusps without HausGrenze. A negative body also clears the
    // layout's selected body.
    int FindHouseOfPlanet(int body, BOOL second) const;
    // 13 for the kinds with a moving chart, else 14: the bodies from index 0 a kind lists.
    int GetBodyCount() const;

    int GetHouseInSecondChart(int body) const;
    int GetCuspInSign(int cusp) const;
    int GetAscendant() const;
    int GetHouseDistance(int body) const;
    static int NormalizeForText(int value);
    int GetHouseDistance2(int body) const;
    int GetHouseDistanceValue(int body) const;

    // The bodies the active chart window lists: 0 without one, 13 with a moving chart,
    // else 16.
    int GetActiveBodyCount() const;
    // The aspect-list entry whose line passes less than 2 units from (x, y), with the
    // lines placed at the document's chart centre and shifted by (-dx, -dy); -1 when
    // none. The one-chart kinds hold each pair twice: only the entry from the lower body
    // counts.
    int HitTestAspectLine(int x, int y, int dx, int dy) const;
    // Whether the current selection (a body, or an aspect of the data pane) emphasises a
    // body of the first or second chart, or a sign that holds such a body.
    BOOL IsBodyHighlighted(int body, BOOL second) const;
    BOOL IsSignHighlighted(int sign) const;

    // Degree texts: "12°56'07''" within the sign, with the symbol font's degree
    // character when glyph is TRUE; FormatDegrees writes 0 to 359 degrees.
    static std::string FormatDMS(int value, BOOL glyph);
    static std::string FormatDegrees(int value);
    std::string GetPlanetDegreeText(int body) const;
    std::string GetPlanetDegreeText2(int body) const;
    std::string GetPlanetSignDegreeText(int body) const;
    std::string GetPlanetSignDegreeText2(int body) const;
    std::string GetCuspText(int cusp) const;
    std::string GetCuspText2(int cusp) const;

    // One sign character of the symbol font.
    std::string GetSignGlyph(int body) const;
    std::string GetSignGlyph2(int body) const;
    std::string GetCuspSignGlyph(int cusp) const;
    std::string GetCuspSignGlyph2(int cusp) const;

    // Distance of a body from the cusp that begins its house, as FormatDegrees writes
    // it; a body moved on by HausGrenze counts from HausGrenze before the next cusp.
    // Empty when the body is in no house.
    std::string GetHouseDistanceText(int body) const;
    std::string GetHouseDistanceText2(int body) const;
    std::string GetPlanetHouseDistanceText(int body) const;

    static int GetBodyOfGlyph(char glyph);
    // The text in the symbol font's characters: digits, degree sign, "'", '"', "(",
    // ")" and "H" have glyphs of their own.
    static std::string ToGlyphText(const std::string& text);
    // Object numbers of the interpretation texts: kind 0 body, 1 aspect, 2 house, 3 sign.
    static int GetTextObjectId(int kind, int index);
    // The text table of a chart kind, and of the index of a kind list.
    static int GetChartKindIndex(UINT chartKind);
    static int MapKindIndex(int index);
    // The name of the house-system setting, and of any letter ('O' reads "Porphyrius").
    static std::string GetHouseSystemName();
    static std::string GetHouseSystemName(char letter);
    // The name of the system the chart's houses were computed with, which differs from
    // the setting where the setting's cannot be computed at the chart's place: chart
    // titles, data pages and printouts name this one.
    std::string GetChartHouseSystemName() const;
    // Rows of the printed house table of the current house system.
    static int GetHouseSystemCode();
    static char GetHouseSystemLetter();
    // The header block of the chart for a kind; empty for any other id.
    std::string BuildHeaderText(UINT chartKind) const;
    static COleDateTime MakeDateTime(const MomentRecord& moment);
    static MomentRecord ToMomentRecord(const COleDateTime& value);
    // Arc seconds of a text as FormatDegrees writes it.
    static int ParseDMS(const std::string& text);
    // Whether the working folder holds the database file of that name, one of "kz*.mdb".
    static BOOL DatabaseFileExists(const std::string& name);

    CChartDocument* m_pDocument;

private:
    int Offset() const;
    const int* Longitudes(bool second) const;
    const int* Cusps(bool second) const;
};

// House 1 to 12 of a longitude among 13 cusps (all relative to the same frame), both
// ends of a house included and the houses tried from 1 on; -1 when none holds it.
int FindHouseAmongCusps(int longitude, const int* cusps);
// The house after a found one when the longitude is closer than the threshold before
// the cusp that ends it.
int ApplyHouseThreshold(int house, int longitude, const int* cusps, int threshold);
// The house among the cusps, moved on by HausGrenze.
int FindHouseWithThreshold(int longitude, const int* cusps);
