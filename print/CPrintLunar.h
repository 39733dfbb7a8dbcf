#pragma once
// The printout of a lunar-return chart: the natal cover, and a page header and data
// block that name the lunar return chosen in the chart toolbar. The return is taken once,
// when the pages are laid out, so every page of one print names the same moment,
// whatever order the pages are drawn in.
#include <optional>

#include "CPrintRadix.h"
#include "MomentRecord.h"

class CPrintLunar : public CPrintRadix {
public:
    explicit CPrintLunar(CPrintHost* pHost) : CPrintRadix(pHost) {}
    ~CPrintLunar() override = default;

    bool BeginLayout() override;
    int PrintPageHeader(int y) override;
    void PrintChartData() override;

    // The lunar return this print names, as the toolbar listed it.
    const MomentRecord& LunarMoment();

private:
    std::optional<MomentRecord> m_lunarMoment;
};
