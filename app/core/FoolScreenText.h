#pragma once
// The block of chart data the full-screen presentation writes over the chart: the chart
// window's title, the person's birth data with what the chart kind adds (the return's
// moment, the moving chart's moment, the year of life), and for the two-person kinds the
// partner's birth data.
#include <functional>
#include <string>
#include <vector>

#include "KzColor.h"

class CChartDocument;

class FoolScreenText {
public:
    static std::string Build(const CChartDocument& doc, const std::string& title);

    // The text stands out on any background: each colour byte inverted.
    static COLORREF TextColour(COLORREF background);

    // The text's lines, each line longer than the width broken at its last space that
    // still fits (a word wider than the width stands alone on its line).
    static std::vector<std::string> Wrap(const std::string& text, int width,
                                         const std::function<int(const std::string&)>& measure);

private:
    static std::string KindBlock(const CChartDocument& doc);
};
