#pragma once
// The interpretation export of a chart as one RTF document: the title page, the prologue
// (051000000), per shown body its meaning, sign, house and aspects, and the epilogue
// (052000000), each section by its bit of the section mask. Texts stored as RTF come in
// with their formatting (bold, italic, fonts, colours, alignment), plain texts in the
// export's own layout; the positions under the titles are standard Unicode symbols and
// digits, so the document reads in any word processor.
#include <string>

#include "ExportChart.h"

class TextSource;

// Bits of the section mask (the setting ExportOptions).
enum ExportSection : int {
    kExportTitlePage = 1 << 0,
    kExportPrologue = 1 << 1,
    kExportMeaning = 1 << 2,
    kExportSigns = 1 << 3,
    kExportHouses = 1 << 4,
    kExportAspects = 1 << 5,
    kExportEpilogue = 1 << 6,
    kExportAll = 127,
};

constexpr const char* kPrologueTextId = "051000000";
constexpr const char* kEpilogueTextId = "052000000";

struct ExportResult {
    std::string rtf;    // the whole document; empty on failure
    std::string error;  // German, naming the text database; empty on success
    int recordCount = 0;  // texts found and written
    bool ok() const { return error.empty(); }
};

class CExportOptions {
public:
    // The document for the chart with the sections of mask. A text the database lacks is
    // left out; a failing database gives an error and no document.
    static ExportResult Build(const ExportChart& chart, int mask, TextSource& texts);

    // The export mode: "Export Text" sets it so the new text window fills itself with
    // the export; closing any text window clears it.
    void SetExportMode(bool on) { m_bExportMode = on; }
    bool IsExportMode() const { return m_bExportMode; }

private:
    bool m_bExportMode = false;
};

// The one export builder of the program; it lives as long as the program.
extern CExportOptions* g_pExportOptions;
