#pragma once
// The passes of the forecast: every stretch of consecutive steps in which a moving body
// holds an aspect to a natal body. The forecast list draws them as its bars, and the
// printed transit list and its text chapters list the same passes, a body that comes
// back to an aspect once per pass.
#include <vector>

#include "COleDateTime.h"

struct CEphemeride;
class CChartDocument;

struct TransitPass {
    int body = 0;    // moving body
    int natal = 0;   // natal body
    int aspect = 0;  // 0..10
    COleDateTime from;   // the first step that holds the aspect
    COleDateTime until;  // the first step without it: the last step holding it plus one step
    bool runsOn = false;  // the last step still holds it: the pass goes on past the period
};

// The passes of the records (in time order), in the order they begin; passes that begin
// on the same step keep the order of the step's aspect list.
std::vector<TransitPass> TransitPassesOf(const std::vector<CEphemeride>& records);

// The day a list writes under "bis": a pass or stay that runs on to the end of the period
// is listed with the period's last day; one that ends within it keeps its end.
COleDateTime ListedUntil(const CChartDocument& doc, const COleDateTime& until, bool runsOn);
