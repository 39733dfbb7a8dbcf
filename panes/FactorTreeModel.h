#pragma once
// The rows of the factor tree of a chart: one node per shown body and under it the
// body's sign, its house and its aspects, each row with its image index and its factor
// code. The tree window copies these rows; build and refresh both take them from here.
//
// Radix .. Komposit: the first chart's bodies 0..15; Aszendent and Medium Coeli get a
// sign but no house row. Synastrie: the second chart's bodies 0..15 with sign and house
// of the second chart. Transit kinds: the 13 moving bodies with sign and house of the
// moving chart. Aspect rows: the entries of a shown aspect that the node's body takes
// part in as the moving body in the transit kinds (the list's second body) and as the
// first body otherwise, ordered by the other body.
#include <string>
#include <vector>

#include "ChartFactorCode.h"
#include "KzTypes.h"

class CChartDocument;

struct FactorTreeRow {
    std::string text;
    int image = 0;
    ChartFactorCode code = kNoFactor;
    int entry = -1;  // index into the aspect list for an aspect row
    bool operator==(const FactorTreeRow&) const = default;
};

struct FactorTreeNode {
    int body = 0;
    FactorTreeRow row;                  // the body itself
    std::vector<FactorTreeRow> children;  // sign, house, then the aspects
};

class FactorTreeModel {
public:
    // Image indexes of the tree's image list.
    static constexpr int kImageSignBase = 16;
    static constexpr int kImageHouseBase = 27;  // + house number 1..12
    static constexpr int kImageAspectBase = 43;  // + 16 aspect + other body
    static constexpr int kImageCount = 219;

    explicit FactorTreeModel(const CChartDocument& doc) : m_doc(doc) {}

    // The nodes of the document's current chart kind, in body order.
    std::vector<FactorTreeNode> Build() const;
    // The bodies the kind lists and whether each shows now.
    int BodyCount() const;
    bool IsNodeShown(int body) const;
    FactorTreeNode MakeNode(int body) const;
    // The sign and house rows of a body (house absent where the kind gives none).
    std::vector<FactorTreeRow> PlacementRows(int body) const;
    std::vector<FactorTreeRow> AspectRows(int body) const;
    // The node body under which an aspect-list entry stands.
    int NodeBodyOfEntry(int entry) const;
    // The node body under which a factor's row stands: the moving body of an aspect in
    // the transit kinds, else the factor's first body.
    int NodeBodyOf(ChartFactorCode code) const;
    // The aspect code of an aspect-list entry.
    ChartFactorCode EntryCode(int entry) const;
    // The row that stands for a factor chosen in the tree of another chart (another kind,
    // moment or house system): the same row; for a sign or a house the body's sign or
    // house row now; else the node of the aspect's first body, or of its second; kNoFactor
    // when the tree has none of them (the texts' prologue shows then).
    ChartFactorCode Follow(ChartFactorCode chosen) const;

    static int AspectImage(int aspect, int otherBody) { return kImageAspectBase + 16 * aspect + otherBody; }

private:
    bool Transit() const;
    bool IsAspectRow(int entry, int body) const;
    FactorTreeRow AspectRow(int entry) const;

    const CChartDocument& m_doc;
};
