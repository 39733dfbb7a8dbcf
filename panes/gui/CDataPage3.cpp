/*
 * Lays out four captioned graphs above a glyph list and fills all five from a single count of the
 * document. The constructor counts last, because ComputeWeightings writes through the graph and
 * list pointers. After that, page updates and turning to the page count again.
 */
#include "CDataPage3.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CChartControl.h"
#include "CListGewichtungen.h"
#include "ChartDocument.h"
#include "StringTable.h"
#include "WeightingCounts.h"
#include "WeightingRows.h"

namespace {
// "Qualitäten", "Elemente", "Energien", "Quadranten".
constexpr unsigned kCaptions[4] = {815, 816, 6568, 6569};
}  // namespace

CDataPage3::CDataPage3(wxWindow* parent, CChartDocument* doc, DataPaneHost* host) : CDataPageBase(parent, doc, host)
{
    auto* graphs = new wxFlexGridSizer(2, 2, 2, 2);
    graphs->AddGrowableCol(0);
    graphs->AddGrowableCol(1);
    graphs->AddGrowableRow(0);
    graphs->AddGrowableRow(1);
    for (int i = 0; i < 4; ++i) {
        auto* box = new wxBoxSizer(wxVERTICAL);
        // Bold through markup: GTK then measures the caption in the font it draws.
        auto* caption = new wxStaticText(this, wxID_ANY, "");
        caption->SetLabelMarkup("<b>" + wxString::FromUTF8(LoadKzString(kCaptions[i])) + "</b>");
        m_graphs[i] = new CChartControl(this);
        box->Add(caption, 0, wxLEFT | wxTOP, 3);
        box->Add(m_graphs[i], 1, wxEXPAND);
        graphs->Add(box, 1, wxEXPAND);
    }
    m_pList = new CListGewichtungen(this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(graphs, 1, wxEXPAND);
    sizer->Add(m_pList, 1, wxEXPAND | wxTOP, 2);
    SetSizer(sizer);
    ComputeWeightings();
}

void CDataPage3::OnSetActive()
{
    // In text mode, turning to the page keeps the counts last made; DoUpdate recounts in either
    // mode.
    if (!m_pDoc->m_bTextMode)
        ComputeWeightings();
}

void CDataPage3::ComputeWeightings()
{
    // Without the leading colons the name would find this method, which takes no argument.
    const Weightings w = ::ComputeWeightings(*m_pDoc);
    // The order must match kCaptions: index 2 puts the energies under caption 6568.
    const std::vector<CChartElement>* groups[4] = {&w.qualities, &w.elements, &w.energies, &w.quadrants};
    for (int i = 0; i < 4; ++i) {
        m_graphs[i]->RemoveAllElements();
        for (const CChartElement& e : *groups[i])
            m_graphs[i]->AddElement(e);
        m_graphs[i]->Refresh(false);
    }
    m_pList->SetGlyphs(w.glyphs);
}
