#include "CExportOptions.h"

#include "CDaoException.h"
#include "GlyphSymbols.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "StoredText.h"
#include "TextSource.h"
#include "TextsStrings.h"

namespace {
CExportOptions s_exportOptions;
}  // namespace

CExportOptions* g_pExportOptions = &s_exportOptions;

namespace {

// The export's own layout: a serif text face, the glyph line's symbols in the program's
// symbol font (where it is not installed, any font with the symbols draws them).
RtfCharStyle Face(const char* face, int halfPoints, bool bold = false)
{
    RtfCharStyle style;
    style.faceName = face;
    style.halfPoints = halfPoints;
    style.bold = bold;
    return style;
}

const RtfCharStyle kTitlePageStyle = Face("Times New Roman", 44);
const RtfCharStyle kListHeadingStyle = Face("Arial", 32, true);
const RtfCharStyle kListStyle = Face("Arial", 24);
const RtfCharStyle kRecordTitleStyle = Face("Times New Roman", 32, true);
const RtfCharStyle kLineStyle = Face("Times New Roman", 32);
const RtfCharStyle kGlyphStyle = Face(std::string(kGlyphFaceName).c_str(), 32);
const RtfCharStyle kDateLineStyle = Face("Times New Roman", 22);
const RtfCharStyle kTextStyle = Face("Times New Roman", 24);

// Every title of the export has the heading look, whatever form it is stored in: a title
// saved as RTF from the text window carries the window's plain reading face, which would
// make it a small plain line among bold centred headings. What the user set on its words
// (italic, underline, strike-out, colour, symbols in the symbol font) stays.
void AsHeading(RtfDocument& stored, const RtfCharStyle& heading)
{
    for (RtfRun& run : stored.runs) {
        if (!run.style.IsSymbolFont()) {
            run.style.faceName = heading.faceName;
            run.style.charset = heading.charset;
        }
        run.style.halfPoints = heading.halfPoints;
        run.style.bold = heading.bold;
        run.alignment = RtfAlignment::Centre;
    }
}

enum class StoredPart { Title, Text };

// A stored value as runs, paragraph for paragraph as the text window shows it: RTF with
// its own formatting (its closing paragraph mark is the writer's, below) and the symbol
// font's glyphs as standard symbols, plain text (UTF-8 or the older texts' Windows-1252)
// in the given style; a title with the heading look either way.
void AppendStored(RtfDocument& document, const std::string& value, const RtfCharStyle& plainStyle,
                  RtfAlignment plainAlignment, StoredPart part)
{
    RtfDocument stored;
    if (IsRtfText(value)) {
        stored = WithStandardGlyphs(ReadStoredRtf(value), kTextStyle);
        // Words in no face of their own (as the text window saves what nobody formatted)
        // take the export's face, not the reader's default.
        for (RtfRun& run : stored.runs)
            if (run.style.faceName.empty())
                run.style.faceName = plainStyle.faceName;
        if (part == StoredPart::Title)
            AsHeading(stored, plainStyle);
    } else {
        stored.Append(StoredText::Plain(value), plainStyle, plainAlignment);
    }
    if (stored.runs.empty())
        return;
    for (const RtfRun& run : stored.runs)
        document.Append(run.text, run.style, run.alignment);
    const RtfRun& last = stored.runs.back();
    document.Append("\n", last.style, last.alignment);
}

class ExportWriter {
public:
    ExportWriter(const ExportChart& chart, TextSource& texts) : m_chart(chart), m_texts(texts) {}

    void TitlePage()
    {
        if (m_chart.titleLines.empty())
            return;
        for (const std::string& line : m_chart.titleLines)
            m_document.Append(line + "\n", kTitlePageStyle, RtfAlignment::Centre);
        m_document.Append("\n", kTitlePageStyle, RtfAlignment::Centre);
    }

    void List(const char* heading, const std::vector<std::string>& lines)
    {
        m_document.Append(std::string(heading) + "\n", kListHeadingStyle, RtfAlignment::Centre);
        for (const std::string& line : lines)
            m_document.Append(line + "\n", kListStyle, RtfAlignment::Left);
        m_document.Append("\n", kListStyle, RtfAlignment::Left);
    }

    // The title as stored, with its formatting, then the factor's glyph line whatever
    // form the title has, then the text as stored.
    void Record(const ExportEntry& entry)
    {
        const std::optional<TextRecord> found = m_texts.Find(m_chart.textKind, entry.textId);
        if (!found)
            return;  // a text the database lacks is left out
        AppendStored(m_document, found->title, kRecordTitleStyle, RtfAlignment::Centre, StoredPart::Title);
        if (!entry.line.empty()) {
            if (entry.lineIsGlyphs)
                AppendGlyphCodes(m_document, entry.line, kGlyphStyle, kLineStyle, RtfAlignment::Centre);
            else
                m_document.Append(entry.line, kDateLineStyle, RtfAlignment::Centre);
            m_document.Append("\n", kLineStyle, RtfAlignment::Centre);
        }
        AppendStored(m_document, found->text, kTextStyle, RtfAlignment::Left, StoredPart::Text);
        m_document.Append("\n", kTextStyle, RtfAlignment::Left);
        ++m_nRecords;
    }

    std::string Finish() { return WriteRtf(m_document); }
    int Records() const { return m_nRecords; }

private:
    const ExportChart& m_chart;
    TextSource& m_texts;
    RtfDocument m_document;
    int m_nRecords = 0;
};

}  // namespace

ExportResult CExportOptions::Build(const ExportChart& chart, int mask, TextSource& texts)
{
    ExportResult result;
    ExportWriter writer(chart, texts);
    try {
        if (mask & kExportTitlePage) {
            writer.TitlePage();
            // The forecast's lists belong to its title page; without a list section there
            // is nothing to add.
            if (chart.textKind == 6 && (mask & kExportHouses))
                writer.List(TextsStrings::kTransitHousesHeading, chart.transitHouseLines);
            if (chart.textKind == 6 && (mask & kExportAspects))
                writer.List(TextsStrings::kTransitAspectsHeading, chart.transitAspectLines);
        }
        if (mask & kExportPrologue)
            writer.Record({kPrologueTextId, ""});
        for (const ExportBody& body : chart.bodies) {
            if (mask & kExportMeaning)
                writer.Record(body.meaning);
            if (mask & kExportSigns)
                writer.Record(body.sign);
            if (mask & kExportHouses)
                for (const ExportEntry& house : body.houses)
                    writer.Record(house);
            if (mask & kExportAspects)
                for (const ExportEntry& aspect : body.aspects)
                    writer.Record(aspect);
        }
        if (mask & kExportEpilogue)
            writer.Record({kEpilogueTextId, ""});
    } catch (const CDaoException& e) {
        result.error = TextsStrings::ExportReadFailed(texts.Describe(), e);
        return result;
    }
    result.rtf = writer.Finish();
    result.recordCount = writer.Records();
    return result;
}
