#pragma once
// What the four designer pages share: they act on the active chart only, and only while
// a chart window is open; each change is mirrored into the layout's stored form at once,
// so the settings writer finds it whenever it runs.
#include <string>

#include "LayoutRanges.h"

class CChartDocument;
class CLayOut;
class DesignerChartLink;

// A slider's range and position.
struct SliderSetting {
    SliderRange range;
    int nPos = 0;
};

class DesignerPageRules {
public:
    explicit DesignerPageRules(DesignerChartLink& link) : m_link(link) {}
    virtual ~DesignerPageRules() = default;
    DesignerPageRules(const DesignerPageRules&) = delete;
    DesignerPageRules& operator=(const DesignerPageRules&) = delete;

    // The chart the page edits: the active one, while chart windows are open.
    CChartDocument* Chart() const;
    DesignerChartLink& Link() const { return m_link; }

protected:
    // The layout's values into their stored form.
    static void Mirror(CChartDocument& chart);
    static CLayOut& Layout(CChartDocument& chart);
    // "Radius 57": a label with the value truncated to an integer.
    static std::string ValueLabel(unsigned textId, double value);

private:
    DesignerChartLink& m_link;
};
