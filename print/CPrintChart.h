#pragma once
// What a printout reads of the chart it prints, through the chart window that shows it.
// The program's chart window answers; tests give a small chart of their own.
#include <string>
#include <vector>

#include "KzTypes.h"

// One entry of the chart's aspect list.
struct PrintAspect {
    int firstBody = 0;
    int secondBody = 0;
    int aspect = 0;
};

class CPrintChart {
public:
    virtual ~CPrintChart() = default;

    virtual UINT GetChartKind() const = 0;
    // chart 0 is the first (inner) chart, 1 the second one.
    virtual bool IsBodyShown(int chart, int body) const = 0;
    virtual bool IsAspectShown(int aspect) const = 0;
    virtual int GetSign(int chart, int body) const = 0;
    // The house (1..12) of the body of that chart among the first chart's cusps; 0 when
    // the body has none.
    virtual int GetHouse(int chart, int body) const = 0;
    // The body's degree in its sign as the chart writes it, "12°34'".
    virtual std::string GetDegreeText(int chart, int body) const = 0;
    // Glyph codes of the symbol font.
    virtual char GetSignGlyph(int chart, int body) const = 0;
    virtual std::string GetAspectGlyph(int aspect) const = 0;
    virtual std::vector<PrintAspect> GetAspects() const = 0;
};
