/*
 * Converts between the paragraphs of a wxRichTextCtrl and the runs of an RtfDocument. Read walks
 * the paragraphs that touch the range and has ReadParagraph append their text, with StyleOf and
 * AlignmentOf translating the format. Write goes the other way: BuildFragment makes paragraphs
 * with AttrOf, the fragment goes in at the caret in one step, and Align then corrects the
 * paragraphs at its edges. Positions count characters, and a line end counts as one, which both
 * directions rely on.
 */
#include "RichTextRuns.h"

#include <algorithm>

#include <wx/richtext/richtextctrl.h>

namespace {

// Indexed by the RtfAlignment value, so the order here must follow that enum.
const wxTextAttrAlignment kAlignments[] = {wxTEXT_ALIGNMENT_LEFT, wxTEXT_ALIGNMENT_CENTRE,
                                           wxTEXT_ALIGNMENT_RIGHT, wxTEXT_ALIGNMENT_JUSTIFIED};

RtfAlignment AlignmentOf(const wxRichTextAttr& attr)
{
    if (!attr.HasAlignment())
        return RtfAlignment::Left;
    switch (attr.GetAlignment()) {
    case wxTEXT_ALIGNMENT_CENTRE: return RtfAlignment::Centre;
    case wxTEXT_ALIGNMENT_RIGHT: return RtfAlignment::Right;
    case wxTEXT_ALIGNMENT_JUSTIFIED: return RtfAlignment::Justified;
    default: return RtfAlignment::Left;
    }
}

RtfCharStyle StyleOf(const wxRichTextAttr& attr)
{
    RtfCharStyle style;
    if (attr.HasFontFaceName())
        style.faceName = attr.GetFontFaceName().utf8_string();
    // Depends on the face name, so it comes after it; with no face name set on the text the
    // charset follows from an empty name.
    style.charset = style.faceName == kGlyphFaceName ? kRtfSymbolCharset : 0;
    // A size not given in points leaves halfPoints at its default.
    if (attr.HasFontPointSize() && attr.GetFontSize() > 0)
        style.halfPoints = attr.GetFontSize() * 2;
    // Anything heavier than normal counts as bold, so a semi-bold text comes back from Write as
    // plain bold.
    style.bold = attr.HasFontWeight() && attr.GetFontWeight() > wxFONTWEIGHT_NORMAL;
    style.italic = attr.HasFontItalic() && attr.GetFontStyle() != wxFONTSTYLE_NORMAL;
    style.underline = attr.HasFontUnderlined() && attr.GetFontUnderlined();
    style.strikeOut = attr.HasTextEffects() &&
                      (attr.GetTextEffectFlags() & attr.GetTextEffects() & wxTEXT_ATTR_EFFECT_STRIKETHROUGH);
    if (attr.HasTextColour() && attr.GetTextColour().IsOk()) {
        const wxColour& c = attr.GetTextColour();
        style.colour = RtfColour::Rgb(c.Red(), c.Green(), c.Blue());
    }
    return style;
}

wxRichTextAttr AttrOf(const RtfCharStyle& style)
{
    wxRichTextAttr attr;
    if (!style.faceName.empty())
        attr.SetFontFaceName(wxString::FromUTF8(style.faceName));
    // Half points are rounded up to whole points and kept at 1 or more: 21 becomes 11, 22 also 11,
    // and 0 becomes 1.
    attr.SetFontPointSize(std::max(1, (style.halfPoints + 1) / 2));
    // Weight, slant, underline and strike-out are set even when off, so that the run does not take
    // them over from its surroundings. Face and colour are left unset when the run names none.
    attr.SetFontWeight(style.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    attr.SetFontStyle(style.italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    attr.SetFontUnderlined(style.underline);
    attr.SetTextEffectFlags(wxTEXT_ATTR_EFFECT_STRIKETHROUGH);
    attr.SetTextEffects(style.strikeOut ? wxTEXT_ATTR_EFFECT_STRIKETHROUGH : 0);
    if (!style.colour.automatic)
        attr.SetTextColour(wxColour(style.colour.red, style.colour.green, style.colour.blue));
    return attr;
}

void ReadParagraph(const wxRichTextParagraph& paragraph, const wxRichTextRange& range,
                   bool lastParagraph, const wxString& basicFace, RtfDocument& document)
{
    const RtfAlignment alignment = AlignmentOf(paragraph.GetAttributes());
    // Kept across the loop, because the line end below takes the style of the last text in the
    // paragraph; an empty paragraph gives it the default style.
    RtfCharStyle style;
    for (auto node = paragraph.GetChildren().GetFirst(); node; node = node->GetNext()) {
        const auto* text = wxDynamicCast(node->GetData(), wxRichTextPlainText);
        if (!text)
            continue;  // pictures and fields carry no text
        const wxRichTextRange part = text->GetRange();
        // Both ends are inclusive. Text at 10 to 19 read with the range 15 to 30 gives 15 to 19;
        // text wholly outside gives from > to and adds nothing.
        const long from = std::max(part.GetStart(), range.GetStart());
        const long to = std::min(part.GetEnd(), range.GetEnd());
        // The paragraph's format is the ground and the text's own settings go over it, so the
        // order of these two matters.
        wxRichTextAttr attr = paragraph.GetAttributes();
        attr.Apply(text->GetAttributes());
        // The face the control gives all text it shows is no choice of the user's: written
        // as no face, so that the text takes the face of wherever it goes (the export's
        // own, a word processor's).
        if (attr.HasFontFaceName() && !basicFace.empty() && attr.GetFontFaceName() == basicFace)
            attr.RemoveFlag(wxTEXT_ATTR_FONT_FACE);
        style = StyleOf(attr);
        if (from <= to)
            document.Append(text->GetTextForRange(wxRichTextRange(from, to)).utf8_string(), style,
                            alignment);
    }
    // The line end sits at the paragraph's last position and is read only if the range covers it.
    // The last paragraph gets none: paragraphs "a" and "b" read as "a\nb", so a read and a write
    // do not add an empty line.
    if (!lastParagraph && range.Contains(paragraph.GetRange().GetEnd()))
        document.Append("\n", style, alignment);
}

}  // namespace

RtfDocument RichTextRuns::Read(wxRichTextCtrl& ctrl)
{
    return Read(ctrl, wxRichTextRange(0, std::max(0L, ctrl.GetLastPosition())));
}

RtfDocument RichTextRuns::Read(wxRichTextCtrl& ctrl, const wxRichTextRange& range)
{
    RtfDocument document;
    const wxRichTextAttr& basic = ctrl.GetBasicStyle();
    const wxString basicFace = basic.HasFontFaceName() ? basic.GetFontFaceName() : wxString();
    const wxRichTextObjectList& paragraphs = ctrl.GetBuffer().GetChildren();
    for (auto node = paragraphs.GetFirst(); node; node = node->GetNext()) {
        const auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (paragraph && paragraph->GetRange().GetStart() <= range.GetEnd() &&
            paragraph->GetRange().GetEnd() >= range.GetStart())
            ReadParagraph(*paragraph, range, node == paragraphs.GetLast(), basicFace, document);
    }
    return document;
}

namespace {

// The runs as the control's paragraphs, ready to go in at once: text written piece by
// piece would be laid out again after every piece.
long BuildFragment(const RtfDocument& document, wxRichTextParagraphLayoutBox& fragment)
{
    long characters = 0;
    wxRichTextParagraph* paragraph = nullptr;
    // A paragraph is opened by the first text that needs one and takes that run's alignment; later
    // runs in the same paragraph do not change it.
    auto addText = [&](const std::string& utf8, const RtfRun& run) {
        wxRichTextAttr charAttr = AttrOf(run.style);
        if (!paragraph) {
            wxRichTextAttr paraAttr;
            paraAttr.SetAlignment(kAlignments[static_cast<int>(run.alignment)]);
            paragraph = new wxRichTextParagraph(wxEmptyString, &fragment, &paraAttr, &charAttr);
            fragment.AppendChild(paragraph);
        }
        const wxString text = wxString::FromUTF8(utf8);
        if (!text.empty())
            paragraph->AppendChild(new wxRichTextPlainText(text, paragraph, &charAttr));
        // Counts characters, not UTF-8 bytes, because the caller adds the sum to a position in the
        // control: "ä" is two bytes but counts 1.
        characters += static_cast<long>(text.length());
    };
    for (const auto& run : document.runs) {
        // For "a\nb" the first round adds "a" and the line end, 2 characters, and goes on at 2;
        // the second finds no further line end, adds "b" and leaves with 3 and an open paragraph.
        // For "a\n" the second round finds nothing left and the paragraph stays closed.
        for (size_t from = 0; from <= run.text.size();) {
            const size_t end = std::min(run.text.find('\n', from), run.text.size());
            if (end == run.text.size()) {
                if (end > from)  // no paragraph is opened for nothing
                    addText(run.text.substr(from), run);
                break;
            }
            // Called for an empty piece too, since that opens the paragraph of a blank line.
            addText(run.text.substr(from, end - from), run);
            paragraph = nullptr;  // the line end closes the paragraph
            ++characters;
            from = end + 1;
        }
    }
    // Text after the last line end joins the paragraph it goes into.
    fragment.SetPartialParagraph(paragraph != nullptr);
    // The children were appended without positions; the ranges must be right before the fragment
    // is inserted.
    fragment.UpdateRanges();
    return characters;
}

}  // namespace

namespace {

// Sets the alignment of the whole paragraph holding the position, and does nothing where there is
// none. The change can be undone and leaves the character formats alone.
void Align(wxRichTextCtrl& ctrl, long position, RtfAlignment alignment)
{
    const wxRichTextParagraph* paragraph = ctrl.GetFocusObject()->GetParagraphAtPosition(position);
    if (!paragraph)
        return;
    wxRichTextAttr attr;
    attr.SetAlignment(kAlignments[static_cast<int>(alignment)]);
    ctrl.SetStyleEx(paragraph->GetRange(), attr,
                    wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
}

}  // namespace

long RichTextRuns::Write(wxRichTextCtrl& ctrl, const RtfDocument& document)
{
    wxRichTextParagraphLayoutBox fragment;
    const long characters = BuildFragment(document, fragment);
    // Past this point the document has at least one run, which front() and back() below need.
    if (characters == 0)
        return 0;
    const long position = ctrl.GetInsertionPoint();
    // Looked up before the insertion, which changes the paragraph at this position. An empty
    // paragraph still has length 1, its end position.
    const wxRichTextParagraph* host = ctrl.GetFocusObject()->GetParagraphAtPosition(position);
    // Text that goes into a paragraph holding text of its own joins it in its format; an
    // empty paragraph (a new content, the end of a text put together piece by piece)
    // takes the format of the paragraphs that come in, the first and the last as well.
    const bool hostEmpty = host && host->GetRange().GetLength() <= 1;
    ctrl.GetFocusObject()->InsertParagraphsWithUndo(&ctrl.GetBuffer(), position, fragment, &ctrl);
    if (hostEmpty) {
        Align(ctrl, position, document.runs.front().alignment);
        // After a closing line end, the paragraph behind the inserted text is not part of it and
        // keeps its alignment.
        if (!document.runs.back().text.ends_with('\n'))
            Align(ctrl, position + characters, document.runs.back().alignment);
    }
    ctrl.SetInsertionPoint(position + characters);
    return characters;
}
