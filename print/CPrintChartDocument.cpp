/*
 * Answers the printing code's questions about a chart from a chart document. The layout object
 * decides what is shown, the calculation gives signs, houses and degrees, and the aspect object
 * supplies the list; chart 0 selects the first chart's values and other numbers the second's. The
 * document is held by reference and must outlive this object.
 */
#include "CPrintChartDocument.h"

#include <algorithm>

#include "CAspect.h"
#include "CAstroCalc.h"
#include "CKosmos.h"
#include "CLayOut.h"
#include "ChartDocument.h"
#include "StringTable.h"

UINT CPrintChartDocument::GetChartKind() const
{
    return m_doc.ChartKind;
}

bool CPrintChartDocument::IsBodyShown(int chart, int body) const
{
    return chart == 0 ? m_doc.m_pLayOut->IsBodyShown(body) : m_doc.m_pLayOut->IsSecondBodyShown(body);
}

bool CPrintChartDocument::IsAspectShown(int aspect) const
{
    return m_doc.m_pLayOut->IsAspectShown(aspect);
}

int CPrintChartDocument::GetSign(int chart, int body) const
{
    return chart == 0 ? m_doc.m_pAstroCalc->GetSign(body) : m_doc.m_pAstroCalc->GetSign2(body);
}

int CPrintChartDocument::GetHouse(int chart, int body) const
{
    const int house = chart == 0 ? m_doc.m_pAstroCalc->GetHouseOfPlanet(body) : m_doc.m_pAstroCalc->GetHouse2(body);
    // Results below 1 become 0, the value that callers take as no house.
    return house < 1 ? 0 : house;
}

std::string CPrintChartDocument::GetDegreeText(int chart, int body) const
{
    const CAstroCalc& calc = *m_doc.m_pAstroCalc;
    return CAstroCalc::FormatDMS(chart == 0 ? calc.GetDegreeInSign(body) : calc.GetDegreeInSign2(body), FALSE);
}

char CPrintChartDocument::GetSignGlyph(int chart, int body) const
{
    return CKosmos::GetSignGlyphChar(GetSign(chart, body));
}

std::string CPrintChartDocument::GetAspectGlyph(int aspect) const
{
    // The glyph strings follow one another in aspect order, so aspect 3 loads string 620.
    return LoadKzString(617 + aspect);
}

std::vector<PrintAspect> CPrintChartDocument::GetAspects() const
{
    std::vector<PrintAspect> list;
    const CAspect& aspects = *m_doc.m_pAspect;
    // A count above kAspectListSize is cut to that size, which bounds the reads from the three
    // arrays.
    for (int k = 0; k < std::min(m_doc.m_nAspectCount, kAspectListSize); ++k)
        list.push_back({aspects.m_nBodyA[k], aspects.m_nBodyB[k], aspects.m_nAspect[k]});
    return list;
}

const CChartDocument* ChartDocumentOf(const CPrintChart* chart)
{
    // The cast gives null both for a null pointer and for a chart of another class.
    const auto* document = dynamic_cast<const CPrintChartDocument*>(chart);
    return document ? &document->Document() : nullptr;
}
