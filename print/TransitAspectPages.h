#pragma once
// Where the transit aspect table of the forecast printout puts the aspects at the
// transit moment: blocks of four columns (moving body, aspect, radix body, deviation)
// side by side, filled top to bottom. A page holds five blocks of at most 17 rows; a
// list of n entries on one page gives each block n / 5 + 1 rows, and entries beyond 85
// continue on further pages instead of being left out. Where five blocks are too wide
// for the page, fewer blocks take the entries in the same way.
#include <string>
#include <vector>

class CChartDocument;

struct TransitAspectEntry {
    int moving = 0;
    int aspect = 0;
    int radix = 0;
    int deviation = 0;  // arc seconds, negative below exact
};

struct PlacedTransitAspect {
    TransitAspectEntry entry;
    int block = 0;  // block of four columns from the left: columns 4 block .. 4 block + 3
    int row = 0;
};

class TransitAspectPages {
public:
    static constexpr int kBlocks = 5;
    static constexpr int kColumnsPerBlock = 4;
    static constexpr int kMaxRows = 17;

    // blocks: how many blocks stand side by side (1 to 5); rows: the most rows a page
    // holds (1 to 17), fewer where the table must stay within a smaller room.
    explicit TransitAspectPages(std::vector<TransitAspectEntry> entries, int blocks = kBlocks,
                                int rows = kMaxRows);
    // The document's aspect list at the transit moment, the shown aspects only.
    static std::vector<TransitAspectEntry> EntriesOf(const CChartDocument& doc);

    // At least one page, which is empty for no aspects.
    int PageCount() const;
    int RowsOnPage(int page) const;
    std::vector<PlacedTransitAspect> Page(int page) const;
    int EntryCount() const { return static_cast<int>(m_entries.size()); }
    int BlockCount() const { return m_nBlocks; }
    int PerPage() const { return m_nBlocks * m_nRows; }
    int MaxRows() const { return m_nRows; }

    // "-1°02'05''" of -3725 arc seconds: the sign in front, also below one degree.
    static std::string FormatDeviation(int arcSeconds);

private:
    int CountOnPage(int page) const;

    std::vector<TransitAspectEntry> m_entries;
    int m_nBlocks = kBlocks;
    int m_nRows = kMaxRows;
};
