#pragma once
// The chart a printout prints, read from a chart document of the chart calculation: the
// answers the printing base asks for, and the document itself for the chart printouts,
// which print the person, the partner, the return moments and the computed chart.
#include "CPrintChart.h"

class CChartDocument;

class CPrintChartDocument : public CPrintChart {
public:
    explicit CPrintChartDocument(const CChartDocument& doc) : m_doc(doc) {}

    const CChartDocument& Document() const { return m_doc; }

    UINT GetChartKind() const override;
    bool IsBodyShown(int chart, int body) const override;
    bool IsAspectShown(int aspect) const override;
    int GetSign(int chart, int body) const override;
    int GetHouse(int chart, int body) const override;
    std::string GetDegreeText(int chart, int body) const override;
    char GetSignGlyph(int chart, int body) const override;
    std::string GetAspectGlyph(int aspect) const override;
    std::vector<PrintAspect> GetAspects() const override;

private:
    const CChartDocument& m_doc;
};

// The chart document behind a printout's chart; null when the chart comes from elsewhere.
const CChartDocument* ChartDocumentOf(const CPrintChart* chart);
