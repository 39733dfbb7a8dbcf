#pragma once
// What the interpretation export needs of a chart, as plain data: the text kind, the lines
// of the title page, and per shown body the text numbers of its meaning, sign, house and
// aspects with the symbol-font lines shown under their titles. ExportChartReader fills it
// from a chart document; tests write it by hand.
#include <string>
#include <vector>

// One text of the export with the line shown between its title and its text: symbol-font
// characters for the chart's texts, a date range for the forecast's.
struct ExportEntry {
    std::string textId;
    std::string line;
    bool lineIsGlyphs = true;  // symbol-font bytes, else plain UTF-8 text
};

struct ExportBody {
    int body = 0;  // body index 0..15
    ExportEntry meaning;
    ExportEntry sign;
    std::vector<ExportEntry> houses;   // one for a chart; the forecast's house ranges
    std::vector<ExportEntry> aspects;  // in the order of the chart's aspect list
};

struct ExportChart {
    int textKind = 0;                     // the table the texts come from
    std::vector<std::string> titleLines;  // the title page, UTF-8; may be empty (Lunar)
    std::vector<ExportBody> bodies;       // the bodies the chart shows, in body order
    // Forecast only: the two lists after the title page, one UTF-8 line each.
    std::vector<std::string> transitHouseLines;
    std::vector<std::string> transitAspectLines;
};
