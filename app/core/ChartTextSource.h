#pragma once
// The interpretation texts a chart window shows, read from the chart's own text database
// at each lookup: a text saved meanwhile shows as it now stands.
#include <string>

#include "TextSource.h"

struct ChartDocState;

class ChartTextSource : public TextSource {
public:
    explicit ChartTextSource(const ChartDocState& doc) : m_doc(doc) {}

    std::optional<TextRecord> Find(int textKind, const std::string& textId) override;
    // The chart's text database, or the one that comes with the program.
    std::string Describe() const override;

private:
    const ChartDocState& m_doc;
};
