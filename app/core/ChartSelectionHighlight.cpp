/*
 * Turns a clicked element or the document's stored selection into the view's highlight list. Both
 * entry points make a short-lived Highlighter, whose Element starts the list with the chosen
 * element and then adds what belongs to it, found by rebuilding tags and looking them up in the
 * picture. A tag packs four bytes: the kind and three values, which for an aspect line are body,
 * aspect, body. The chart kind decides whether a line's second body belongs to the first or the
 * second wheel.
 */
#include "ChartSelectionHighlight.h"

#include "CAstroCalc.h"
#include "CLayOut.h"
#include "CMath.h"
#include "CVElement.h"
#include "CVViewCore.h"
#include "ChartDocument.h"
#include "ChartObjectKinds.h"

namespace {

// Keeps references to the view and the document, so it must not outlive either; the wheel count is
// fixed when it is built.
class Highlighter {
public:
    Highlighter(CVViewCore& view, const CChartDocument& doc)
        : m_view(view), m_doc(doc), m_twoWheels(HasSecondChart(doc.ChartKind))
    {
    }

    void Add(int kind, int a, int b = 0, int c = 0)
    {
        const int i = m_view.FindElementByTag(CMath::MakeTag(kind, a, b, c));
        // An element the picture does not contain is passed over, so callers need not know what
        // was drawn.
        if (i >= 0)
            m_view.AddHighlight(m_view.GetElementAt(i));
    }

    // A body of the first chart (second = false) or of the second.
    void AddBody(int body, bool second)
    {
        Add(second ? kKindSecondBodyGlyph : kKindBodyGlyph, body);
        Add(second ? kKindSecondBodyTick : kKindBodyTick, body);
        const CAstroCalc& calc = *m_doc.m_pAstroCalc;
        // The same body number can stand in different signs in the two charts, so the sign comes
        // from the chart the body belongs to.
        Add(kKindSignGlyph, second ? calc.GetSign2(body) : calc.GetSign(body));
    }

    void AddLine(CVElement* line)
    {
        m_view.AddHighlight(line);
        const std::uint32_t tag = line->m_nTag;
        AddBody(CMath::GetTagByte1(tag), false);
        // On a single wheel both ends are first-chart bodies; with two wheels the third value
        // names a body of the second chart.
        AddBody(CMath::GetTagByte3(tag), m_twoWheels);
    }

    void BodyWithLines(int body, bool second)
    {
        if (!second) {
            Add(kKindBodyTick, body);
        } else {
            Add(kKindSecondBodyTick, body);
            Add(kKindSignGlyph, m_doc.m_pAstroCalc->GetSign2(body));
        }
        for (int i = 0; i < m_view.GetElementCount(); ++i) {
            CVElement* e = m_view.GetElementAt(i);
            // Lines excluded from hit testing are left out here as well.
            if (CMath::GetTagByte0(e->m_nTag) != kKindAspectLine || e->m_bNoHitTest)
                continue;
            const int a = CMath::GetTagByte1(e->m_nTag), b = CMath::GetTagByte3(e->m_nTag);
            const bool touches = m_twoWheels ? (second ? b == body : a == body) : (a == body || b == body);
            if (touches)
                AddLine(e);
        }
    }

    // The highlight list made anew; the view is not told to draw again.
    void Element(CVElement* element)
    {
        // This comes before the additions because it starts the list anew; done later it would
        // drop them. A null element ends here with nothing added.
        m_view.SetHighlight(element);
        if (!element)
            return;
        const std::uint32_t tag = element->m_nTag;
        switch (CMath::GetTagByte0(tag)) {
        case kKindBodyGlyph: BodyWithLines(CMath::GetTagByte1(tag), false); break;
        case kKindSecondBodyGlyph: BodyWithLines(CMath::GetTagByte1(tag), true); break;
        case kKindAspectLine: AddLine(element); break;
        default: break;
        }
    }

private:
    CVViewCore& m_view;
    const CChartDocument& m_doc;
    bool m_twoWheels;
};

CVElement* ElementOf(const CVViewCore& view, std::uint32_t tag)
{
    const int i = view.FindElementByTag(tag);
    return i >= 0 ? view.GetElementAt(i) : nullptr;
}

}  // namespace

// A click's highlight: the picture is drawn again with it.
void HighlightChartElement(CVViewCore& view, const CChartDocument& doc, CVElement* element)
{
    view.ClearHighlight();
    Highlighter(view, doc).Element(element);
}

// Called while the picture is drawn: asking for another drawing from here would draw it
// again and again, the processor never idle while a body or aspect is chosen.
void HighlightChartSelection(CVViewCore& view, const CChartDocument& doc)
{
    // A highlighted body takes precedence, and the selected aspect is looked at only when there is
    // none.
    const int body = doc.m_pLayOut->m_nSelectedBody;
    if (body >= 0) {
        // Kinds below kChartTransit select a first-chart glyph, Synastrie included if its value
        // lies there; the others select the moving chart's glyph.
        const int kind = doc.ChartKind < kChartTransit ? kKindBodyGlyph : kKindSecondBodyGlyph;
        Highlighter(view, doc).Element(ElementOf(view, CMath::MakeTag(kind, body, 0, 0)));
        return;
    }
    if (doc.m_nSelectedAspectKind == -1)
        return;
    const int a = doc.m_nSelectedBodyA, b = doc.m_nSelectedBodyB, k = doc.m_nSelectedAspectKind;
    CVElement* line = ElementOf(view, CMath::MakeTag(kKindAspectLine, a, k, b));
    // The tag depends on the order of the bodies, so a line drawn from b to a is found only by the
    // swapped tag.
    if (!line)
        line = ElementOf(view, CMath::MakeTag(kKindAspectLine, b, k, a));
    Highlighter(view, doc).Element(line);
}
