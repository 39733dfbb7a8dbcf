#include "CKairoscopePrint.h"

#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "ChartKind.h"
#include "ChartPageBox.h"

bool CKairoscopePrint::CreatePrintJob(CKairoscopeDoc* doc)
{
    m_pDoc = doc;
    const bool known = doc && doc->ChartKind >= kChartRadix && doc->ChartKind <= kChartSekDirektion;
    m_nPageCount = known ? 1 : 0;
    return known;
}

void CKairoscopePrint::PrintPage(wxDC& dc, const wxRect& page, int pageNumber, CKairoscopeView& view)
{
    // Everything is laid out on the first page call: the page size is known only then.
    m_bPrepared = true;
    if (pageNumber != 1 || m_nPageCount < 1)
        return;
    const KzRect box = ChartPageBox({page.x, page.y, page.x + page.width, page.y + page.height});
    view.DrawChartOnDC(dc, wxRect(box.left, box.top, box.Width(), box.Height()));
}
