// The chapters of the text pages: for each body of the chart its meaning, its sign, its
// house and its aspects, from the text table of the print kind.
#include "CAstroCalc.h"
#include "CPrint.h"
#include "CPrintChart.h"
#include "CPrintHost.h"
#include "ChartKind.h"
#include "PrintOptions.h"

namespace {

// Indexed by body number, so the position in the string is what counts: body 0 gives 'p', body 12
// gives '<' and body 13 gives '?'. The string must stay kBodyCount characters long, because
// BodyGlyph checks against that count and not against the string.
constexpr const char* kBodyGlyphs = "p123456789:;<?=>]K";
constexpr int kBodyCount = 18;
constexpr int kMondknoten = 12;
constexpr int kGlueckspunkt = 13;
constexpr int kAszendent = 14;
constexpr int kMediumCoeli = 15;
constexpr int kOneChartPartners = 16;
// Both partner counts are exclusive loop bounds: 16 admits bodies 0 to 15, up to kMediumCoeli,
// while 13 ends with body 12, kMondknoten.
constexpr int kTransitPartners = 13;
constexpr char kDegreeOpen = '\x8A';
constexpr char kDegreeClose = '\x8B';

// Text numbers are made of object numbers, not of the chart's indexes.
int BodyObject(int body) { return CAstroCalc::GetTextObjectId(0, body); }
int AspectObject(int aspect) { return CAstroCalc::GetTextObjectId(1, aspect); }
int HouseObject(int house) { return CAstroCalc::GetTextObjectId(2, house); }
int SignObject(int sign) { return CAstroCalc::GetTextObjectId(3, sign); }

// A body number outside 0 to 17 prints as a blank instead of reading past the string.
char BodyGlyph(int body) { return body >= 0 && body < kBodyCount ? kBodyGlyphs[body] : ' '; }

// Print kinds whose chapter body belongs to the second chart: the transit kinds.
bool IsTransitKind(int printKind) { return printKind == 3 || printKind == 6 || printKind == 7; }
// Print kinds whose degree texts come from the second chart.
bool UsesSecondDegrees(int printKind) { return IsTransitKind(printKind) || printKind == 4; }

// "<glyph> [<degree> <sign>]" of one body of one chart, in symbol-font codes.
std::string BodyPosition(const CPrintChart& chart, int which, int body)
{
    // ToGlyphDigits changes the string it is given, so the degree text is first taken into a local
    // one.
    std::string degree = chart.GetDegreeText(which, body);
    CPrint::ToGlyphDigits(degree);
    // The glyph is made a std::string first, because adding a plain char to " " would move a
    // pointer instead of joining text.
    return std::string(1, BodyGlyph(body)) + " " + kDegreeOpen + degree + " " +
           chart.GetSignGlyph(which, body) + kDegreeClose;
}

}  // namespace

// Chooses the bodies and their order and leaves the text to AddPlanetChapter. Without a host, an
// active chart or a text table it returns with no chapter added.
void CPrint::AddChapters()
{
    CPrintChart* chart = m_pHost ? m_pHost->FindActiveChart() : nullptr;
    if (!chart)
        return;
    // The chapter methods read the chart from m_pDoc, so it has to be set before the first
    // chapter.
    m_pDoc = chart;
    CPrintTexts* texts = Texts();
    if (!texts)
        return;
    const bool shortForm = (m_dwOptions & PrintOption::kShortForm) != 0;
    m_pHost->SetProgressPos(0);
    // Each chapter takes four progress steps: two chapters make 8 in the short form, and bodies 0
    // to 13 with the two angles make 16 chapters, so 64. A hidden body takes no steps.
    m_pHost->SetProgressRange(0, shortForm ? 8 : 64);
    const int which = IsTransitKind(m_nPrintKind) ? 1 : 0;
    auto chapter = [&](int body) {
        if (chart->IsBodyShown(which, body))
            AddPlanetChapter(*texts, body);
    };
    if (shortForm) {
        chapter(kMondknoten);
        chapter(kGlueckspunkt);
        return;
    }
    const UINT kind = chart->GetChartKind();
    // In these kinds the two angles come ahead of the other bodies; the loop below ends at body
    // 13, so they are not printed twice.
    if (kind == kChartRadix || kind == kChartKombin || kind == kChartKomposit) {
        chapter(kAszendent);
        chapter(kMediumCoeli);
    }
    for (int body = 0; body <= kGlueckspunkt; ++body)
        chapter(body);
}

void CPrint::AddPlanetChapter(CPrintTexts& texts, int body)
{
    if (!m_pDoc)
        return;
    const CPrintChart& chart = *m_pDoc;
    std::string title, text;
    auto step = [&] {
        if (m_pHost)
            m_pHost->StepProgress();
    };

    // A section needs both its option bit and an entry in the text table; with the bit off, the
    // table is not searched. The step after each section runs either way, which keeps the four
    // steps per chapter.
    if ((m_dwOptions & PrintOption::kPlanetMeaning) &&
        texts.Find(BodyObject(body), 0, 0, title, text)) {
        AddText(4, title);
        AddText(3, std::string(1, BodyGlyph(body)));
        AddText(2, text);
    }
    step();

    const int sign = chart.GetSign(0, body);
    if ((m_dwOptions & PrintOption::kPlanetInSign) &&
        texts.Find(BodyObject(body), SignObject(sign), 0, title, text)) {
        AddText(4, title);
        // Degree and sign glyph from the same chart, so the line reads as one position.
        AddText(3, BodyPosition(chart, UsesSecondDegrees(m_nPrintKind) ? 1 : 0, body));
        AddText(2, text);
    }
    step();

    if (m_dwOptions & PrintOption::kPlanetInHouse) {
        // Kinds 3 and 4 read the house of the second chart's body. If that body is hidden, house
        // stays 0 and the section is left out.
        const bool partnerHouse = m_nPrintKind == 3 || m_nPrintKind == 4;
        int house = 0;
        if (!partnerHouse)
            house = chart.GetHouse(0, body);
        else if (chart.IsBodyShown(1, body))
            house = chart.GetHouse(1, body);
        if (house > 0 && texts.Find(BodyObject(body), HouseObject(house), 0, title, text)) {
            AddText(1, title);
            AddText(2, text);
        }
    }
    step();

    if (m_dwOptions & PrintOption::kPlanetAspects)
        AddAspectChapters(texts, body);
    step();
}

void CPrint::AddAspectChapters(CPrintTexts& texts, int body)
{
    // Reads m_pDoc without a test of its own; AddPlanetChapter has made sure of it before calling.
    const CPrintChart& chart = *m_pDoc;
    std::vector<PrintAspect> aspects;
    // Hidden aspects are dropped before the search, so that one cannot hide a shown aspect of the
    // same two bodies further down the list.
    for (const PrintAspect& entry : chart.GetAspects())
        if (chart.IsAspectShown(entry.aspect))
            aspects.push_back(entry);

    const bool transit = IsTransitKind(m_nPrintKind);
    const bool synastry = m_nPrintKind == 4;
    const int partners = transit ? kTransitPartners : kOneChartPartners;
    // Which chart this body and its partner are read from.
    const int own = transit ? 1 : 0;
    // Transit kinds read the body from chart 1 and the partner from chart 0; kind 4 does the
    // reverse, and the remaining kinds read both from chart 0.
    const int other = (transit || !synastry) ? 0 : 1;
    for (int p = 0; p < partners; ++p) {
        // Within one chart a pair is printed only under its lower body number: bodies 2 and 5 meet
        // in the chapter of body 2, and the chapter of body 5 skips partner 2.
        if (!transit && !synastry && body > p)
            continue;
        const PrintAspect* found = nullptr;
        for (const PrintAspect& entry : aspects) {
            // In transit kinds the chapter's body is the second of the entry: {4, 9} belongs to
            // chapter 9 with partner 4, but otherwise to chapter 4 with partner 9.
            const bool match = transit ? entry.secondBody == body && entry.firstBody == p
                                       : entry.firstBody == body && entry.secondBody == p;
            if (match) {
                // The first match wins. The pointer stays valid because the filtered list no
                // longer changes.
                found = &entry;
                break;
            }
        }
        std::string title, text;
        // The test for a missing entry must come first, since the text lookup reads found->aspect.
        if (!found ||
            !texts.Find(BodyObject(body), AspectObject(found->aspect), BodyObject(p), title, text))
            continue;
        const std::string line = BodyPosition(chart, own, body) + " " +
                                 chart.GetAspectGlyph(found->aspect) + " " +
                                 BodyPosition(chart, transit ? 0 : other, p);
        AddText(4, title);
        AddText(3, line);
        AddText(2, text);
    }
}
