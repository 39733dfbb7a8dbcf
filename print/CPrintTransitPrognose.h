#pragma once
// The printout of the transit forecast (Prognose): the cover with the person and the
// period, the chart page with the chart (or the forecast graphic), its heading and the
// table of the transit aspects at the transit moment (further aspect pages when one
// page does not hold them), the list pages of house stays and transits, then the text
// chapters of each moving body (meaning, house stays, transit aspects) and the contents.
#include <functional>
#include <memory>
#include <string>

#include "CPrintRadix.h"
#include "TransitAspectPages.h"
#include "TransitListPlan.h"

class CPrintTransitPrognose : public CPrintRadix {
public:
    explicit CPrintTransitPrognose(CPrintHost* pHost) : CPrintRadix(pHost) {}
    ~CPrintTransitPrognose() override = default;

    bool PreparePages(PrintInfo* pInfo) override;
    void PrintPage() override;
    void PrintCoverPage() override;
    void BuildTextPages() override;

    // The forecast graphic takes the chart's place on the chart page: the chart window
    // shows the forecast list instead of the chart.
    void SetForecastShown(bool shown) { m_bForecastShown = shown; }

    // Chart page: heading and aspect table (page 0 of the aspect pages, at the foot);
    // further aspect pages carry the rest of the aspects under a heading at the top.
    void PrintChartHeading();
    void PrintTransitAspects(int aspectPage);
    void PrintListPage(int k);
    // Builds list grid k of the plan.
    void FillListGrid(CAdvancedGridCtrl& grid, const TransitListPlan& plan, int k);
    // Builds the aspect table of one aspect page and the legend of all aspects.
    void FillAspectGrid(CAdvancedGridCtrl& grid, int aspectPage);
    void FillLegend(CAdvancedGridCtrl& legend);
    // The heading "Transit-Aspekte am ..." over the aspect table.
    void FillAspectHeading(CAdvancedGridCtrl& heading);
    // The y of the legend's and of the heading's top row on an aspect page.
    int AspectLegendTop(int aspectPage);
    int AspectHeadingTop(int aspectPage);

    // The layout's parts, known after PreparePages.
    const TransitAspectPages& AspectPages() const { return *m_pAspects; }
    const TransitListPlan& ListPlan() const { return *m_pList; }
    int ListPageCount() const;
    int AspectPageCount() const;

    static std::string DateText(const COleDateTime& date);

private:
    // Chart page and the further aspect pages; then the list pages.
    int ChartPageCount() const;
    std::string PeriodText() const;
    void PlanAspectPages(const std::vector<TransitAspectEntry>& entries);
    void AddHouseChapters(CPrintTexts& texts, int body, int bodyObject);
    void AddAspectChapters(CPrintTexts& texts, int body, int bodyObject);
    // The title and text of an entry's chapter; false when the text database has none.
    using ChapterText = std::function<bool(const TransitListEntry&, std::string&, std::string&)>;
    // One chapter per house or transit, with a "vom ... bis ..." line per stay or pass.
    void AddDatedChapters(const std::vector<TransitListEntry>& entries, const ChapterText& find);
    void DrawForecastGraphic();

    std::unique_ptr<TransitAspectPages> m_pAspects;
    std::unique_ptr<TransitListPlan> m_pList;
    bool m_bForecastShown = false;
};
