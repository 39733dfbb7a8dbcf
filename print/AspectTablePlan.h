#pragma once
// Which aspect-list entries the data sheet's aspect table prints and where: the shown
// entries of each pair of bodies in body order, spread over blocks of four columns that
// stand side by side. A table of n entries gives each block n / 6 + 1 of them, so a
// short list stays one row high and a long one fills six blocks. Where fewer blocks fit
// beside each other, or six blocks of 16 are not enough, the blocks grow longer instead
// of leaving entries out.
#include <string>
#include <vector>

class CChartDocument;

struct AspectTableEntry {
    int bodyA = 0;
    int aspect = 0;
    int bodyB = 0;
    int deviation = 0;  // arc seconds, negative below exact
    int block = 0;      // block of four columns, from the left
    int row = 0;        // row within the block, from the top
};

class AspectTablePlan {
public:
    static constexpr int kBlocks = 6;
    static constexpr int kColumnsPerBlock = 4;
    static constexpr int kRowsPerBlock = 16;

    // maxBlocks: how many blocks may stand side by side (1 to 6).
    explicit AspectTablePlan(const CChartDocument& doc, int maxBlocks = kBlocks);
    // The same plan over entries given directly (body A, aspect, body B, deviation).
    explicit AspectTablePlan(std::vector<AspectTableEntry> entries, int maxBlocks = kBlocks);

    const std::vector<AspectTableEntry>& Entries() const { return m_entries; }
    int EntriesPerBlock() const { return m_nPerBlock; }
    int BlockCount() const;
    int RowCount() const;  // rows the table needs, at least the usual 16

    // "-1°30'15" of -5415 arc seconds: degrees, minutes and seconds, the sign once in
    // front (also when the whole degrees are 0).
    static std::string FormatOrb(int arcSeconds);

private:
    void Place(int maxBlocks);

    std::vector<AspectTableEntry> m_entries;
    int m_nPerBlock = 1;
};
