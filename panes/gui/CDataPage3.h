#pragma once
// The fourth page, "Gewichtungen": the chart's bodies counted by quality, element,
// energy and quadrant, as four bar graphs and as the list of the bodies' glyphs. The
// counts are made anew when the chart changes while the page is active and when the user
// turns to the page, so that they never show a chart that has changed meanwhile.
#include <array>

#include "CDataPageBase.h"
#include "DataPageIds.h"

class CChartControl;
class CListGewichtungen;

class CDataPage3 : public CDataPageBase {
public:
    static constexpr int kDialogId = 138;

    CDataPage3(wxWindow* parent, CChartDocument* doc, DataPaneHost* host);

    int DialogId() const override { return kDialogId; }
    int PageId() const override { return kDataPageIdWeightings; }
    void ComputeWeightings();

    CChartControl* GetGraph(int index) const { return m_graphs[index]; }
    CListGewichtungen* GetList() const { return m_pList; }

protected:
    void DoUpdate(int hint) override { ComputeWeightings(); }
    void OnSetActive() override;
    bool MenuOnRelease() const override { return true; }

private:
    std::array<CChartControl*, 4> m_graphs{};
    CListGewichtungen* m_pList;
};
