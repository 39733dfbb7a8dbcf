#include "CExportOptions.h"

#include <cstdio>

#include "CDaoException.h"
#include "RtfEscape.h"
#include "RtfPlainText.h"
#include "TextSource.h"
#include "TextsStrings.h"

namespace {
CExportOptions s_exportOptions;
}  // namespace

CExportOptions* g_pExportOptions = &s_exportOptions;

namespace {

// f0 the text face, f1 the symbol font of the glyph lines. \ansicpg1252 tells readers
// how to read the \'hh escapes of the texts.
constexpr const char* kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab720{\\fonttbl{\\f0\\froman Times New Roman;}"
    "{\\f1\\fnil\\fcharset2 Glyphwerk;}{\\f2\\fswiss Arial;}}\r\n"
    "{\\colortbl\\red0\\green0\\blue0;}\r\n\\deflang1031\r\n";

std::string Plain(const std::string& value)
{
    return IsRtfText(value) ? RtfToPlainText(value) : value;
}

// Text without its closing line ends: the paragraph mark after it is the writer's.
std::string WithoutTrailingLineEnds(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

class ExportWriter {
public:
    ExportWriter(const ExportChart& chart, TextSource& texts) : m_chart(chart), m_texts(texts) {}

    void TitlePage()
    {
        if (m_chart.titleLines.empty())
            return;
        for (const std::string& line : m_chart.titleLines)
            m_rtf += "\\pard\\qc\\plain\\f0\\fs44 " + CExportOptions::EscapePlain(line) + "\\par\r\n";
        m_rtf += "\\pard\\par\r\n";
    }

    void List(const char* heading, const std::vector<std::string>& lines)
    {
        m_rtf += "\\pard\\qc\\plain\\f2\\fs32\\b " + CExportOptions::EscapePlain(heading) + "\\par\r\n";
        m_rtf += "\\pard\\plain\\f2\\fs24 ";
        for (const std::string& line : lines)
            m_rtf += CExportOptions::EscapePlain(line) + "\\par\r\n";
        m_rtf += "\\par\r\n";
    }

    void Record(const ExportEntry& entry)
    {
        const std::optional<TextRecord> found = m_texts.Find(m_chart.textKind, entry.textId);
        if (!found)
            return;  // a text the database lacks is left out
        const bool rtfTitle = IsRtfText(found->title);
        m_rtf += "\\pard\\qc\\plain\\f0\\fs32\\b " +
                 CExportOptions::EscapePlain(WithoutTrailingLineEnds(Plain(found->title))) +
                 "\\par\r\n";
        // A title the user formatted stands on its own, as in the text window.
        if (!rtfTitle && !entry.line.empty()) {
            if (entry.lineIsGlyphs)
                m_rtf += "\\pard\\qc\\plain\\f1\\fs32 " + CExportOptions::EscapeGlyphs(entry.line);
            else
                m_rtf += "\\pard\\qc\\plain\\f0\\fs22 " + CExportOptions::EscapePlain(entry.line);
            m_rtf += "\\par\r\n";
        }
        m_rtf += "\\pard\\plain\\f0\\fs24 " +
                 CExportOptions::EscapePlain(WithoutTrailingLineEnds(Plain(found->text))) +
                 "\\par\r\n\\par\r\n";
        ++m_nRecords;
    }

    std::string Finish() { return kHeader + m_rtf + "}"; }
    int Records() const { return m_nRecords; }

private:
    const ExportChart& m_chart;
    TextSource& m_texts;
    std::string m_rtf;
    int m_nRecords = 0;
};

}  // namespace

std::string CExportOptions::EscapePlain(const std::string& utf8)
{
    std::string out;
    AppendRtfText(out, utf8);
    return out;
}

std::string CExportOptions::EscapeGlyphs(const std::string& bytes)
{
    // The symbol font's codes are bytes, not characters: 0xC5 0x8B is a digit and a
    // closing mark, never one UTF-8 letter.
    std::string out;
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == '\\' || byte == '{' || byte == '}') {
            out += '\\';
            out += ch;
        } else if (byte >= 0x80 || byte < 0x20) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", byte);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out;
}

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
