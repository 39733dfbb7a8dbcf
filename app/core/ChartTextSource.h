#pragma once
// The interpretation texts a chart window shows, read from the chart's own text database
// at each lookup: a text saved meanwhile shows as it now stands.
#include <array>
#include <string>

#include "TextSource.h"

struct ChartDocState;

class ChartTextSource : public TextSource {
public:
    explicit ChartTextSource(const ChartDocState& doc) : m_doc(doc) {}

    std::optional<TextRecord> Find(int textKind, const std::string& textId) override;
    // The chart's text database, or the one that comes with the program.
    std::string Describe() const override;

    // Title and text of that number as plain text, also when stored as RTF; none when
    // the table has no row. A database that cannot be read throws CDaoException.
    std::optional<TextRecord> FindPlain(int textKind, const std::array<int, 3>& key);

private:
    const ChartDocState& m_doc;
};
