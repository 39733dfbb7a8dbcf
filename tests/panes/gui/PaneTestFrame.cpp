/*
 * Puts a chart view and a data pane side by side over one document and keeps them in step with its
 * selection. The highlight is derived anew from fields of the document and its layout whenever
 * InvalidateChartView runs, so a change made in either window shows in the wheel. Because a chart
 * change replaces the view's elements, glyphs are looked up by tag when needed.
 */
#include "PaneTestFrame.h"

#include <wx/sizer.h>

#include "ChartArea.h"
#include "CLayOut.h"
#include "CMath.h"
#include "ChartDocument.h"
#include "ChartKind.h"
#include "ChartObjectKinds.h"

PaneTestFrame::PaneTestFrame(CChartDocument& doc, wxSize clientSize)
    : wxFrame(nullptr, wxID_ANY, "Kairoscope", wxPoint(0, 0)),
      m_pView(new CVView(this)),
      m_pPane(nullptr),
      m_doc(doc),
      m_objects(m_pView, &m_state, &doc)
{
    m_pPane = new CDataView(this, &doc, this);
    // Wide enough for the Synastrie grid in cells of a 35th of the chart area's height.
    m_pPane->SetMinSize(wxSize(40 + 17 * g_rcChartArea.bottom / 35, -1));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_pView, 1, wxEXPAND);
    sizer->Add(m_pPane, 0, wxEXPAND);
    SetSizer(sizer);
    SetClientSize(clientSize);
    m_objects.BuildChart();
    m_state.PrepareDrawing(*m_pView, *doc.m_pLayOut);
    m_pView->Bind(wxEVT_LEFT_UP, &PaneTestFrame::OnViewClick, this);
}

// The base class destroys the child view only after m_objects and m_state are gone, so its
// elements are removed while both still exist.
PaneTestFrame::~PaneTestFrame() { m_pView->RemoveAllElements(); }

int PaneTestFrame::BodyGlyphKind() const
{
    return HasSecondChart(m_doc.ChartKind) ? kKindSecondBodyGlyph : kKindBodyGlyph;
}

CVElement* PaneTestFrame::BodyGlyph(int body) const
{
    const int i = m_pView->FindElementByTag(CMath::MakeTag(BodyGlyphKind(), body, 0, 0));
    return i >= 0 ? m_pView->GetElementAt(i) : nullptr;
}

void PaneTestFrame::InvalidateChartView()
{
    m_pView->ClearHighlight();
    // A chosen body wins over a chosen aspect; if its glyph isn't found, the aspect line is still
    // tried.
    if (CVElement* glyph = m_doc.m_pLayOut->m_nSelectedBody >= 0 ? BodyGlyph(m_doc.m_pLayOut->m_nSelectedBody) : nullptr)
        m_pView->SetHighlight(glyph);
    else if (m_doc.m_nSelectedBodyA >= 0) {
        const int i = m_pView->FindElementByTag(CMath::MakeTag(kKindAspectLine, m_doc.m_nSelectedBodyA,
                                                               m_doc.m_nSelectedAspectKind, m_doc.m_nSelectedBodyB));
        if (i >= 0)
            m_pView->SetHighlight(m_pView->GetElementAt(i));
    }
    m_pView->Refresh(false);
}

void PaneTestFrame::ChartChanged(int hint)
{
    m_pView->RemoveAllElements();
    m_objects.BuildChart();
    m_state.PrepareDrawing(*m_pView, *m_doc.m_pLayOut);
    m_pView->RecalcAllElements();
    m_pView->ZoomToFit();
    m_pPane->OnChartChanged(hint);
    InvalidateChartView();
}

void PaneTestFrame::OnViewClick(wxMouseEvent& event)
{
    event.Skip();
    const int i = m_pView->HitTest(event.GetX(), event.GetY());
    if (i < 0)
        return;
    const std::uint32_t tag = m_pView->GetElementAt(i)->m_nTag;
    if (CMath::GetTagByte0(tag) != BodyGlyphKind())
        return;
    m_doc.m_pLayOut->m_nSelectedBody = CMath::GetTagByte1(tag);
    m_state.m_nSelectedAspect = -1;
    InvalidateChartView();
    m_pPane->OnChartChanged(0);
}
