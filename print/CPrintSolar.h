#pragma once
// The printout of a solar-return chart: the natal printout with a cover, page header and
// data block of its own, which name the return's year and show the return moment in
// universal time at the person's residence.
#include "CPrintRadix.h"
#include "MomentRecord.h"

class CPrintSolar : public CPrintRadix {
public:
    explicit CPrintSolar(CPrintHost* pHost) : CPrintRadix(pHost) {}
    ~CPrintSolar() override = default;

    void PrintCoverPage() override;
    int PrintPageHeader(int y) override;
    void PrintChartData() override;
};
