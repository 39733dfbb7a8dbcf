/*
 * Picks the concrete printout class for a chart kind, passes it the host and hands ownership to
 * the caller, who must test the result before use since not every kind has a case.
 */
#include "ChartPrintouts.h"

#include "CPrintCombin.h"
#include "CPrintComposite.h"
#include "CPrintLunar.h"
#include "CPrintSolar.h"
#include "ChartKind.h"

std::unique_ptr<CPrint> CreateChartPrintout(UINT chartKind, CPrintHost* pHost)
{
    switch (chartKind) {
    case kChartRadix: return std::make_unique<CPrintRadix>(pHost);
    case kChartSolar: return std::make_unique<CPrintSolar>(pHost);
    case kChartLunar: return std::make_unique<CPrintLunar>(pHost);
    case kChartKombin: return std::make_unique<CPrintCombin>(pHost);
    case kChartKomposit: return std::make_unique<CPrintComposite>(pHost);
    default: return nullptr;
    }
}
