#pragma once
// The German sort keys (CGermanCollation::SortKey) of many texts, each different text
// turned into its key once: names repeat in a persons table. The keys compare as bytes
// (std::string's operator<) as the texts compare in the database. Sorting thousands of
// rows so is much faster than letting the engine compare the texts for every pair.
//
//     GermanSortKeys keys;
//     std::sort(..., [&](auto& a, auto& b) { return keys.Of(a.name) < keys.Of(b.name); });
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CGermanCollation.h"

class GermanSortKeys {
public:
    // The key stays valid as long as this object.
    const std::string& Of(const std::string& text)
    {
        auto [at, added] = m_keys.try_emplace(text);
        if (added)
            at->second = CGermanCollation::SortKey(text);
        return at->second;
    }

private:
    std::unordered_map<std::string, std::string> m_keys;
};

// The rows sorted by a rank, then by N texts in German order, as the database would sort
// them; rows alike keep their order. fields(row) gives the rank (long long) and the
// texts (std::array<const std::string*, N>).
template <std::size_t N, typename Row, typename Fields>
std::vector<Row> SortInGermanOrder(std::vector<Row> rows, Fields fields)
{
    GermanSortKeys keys;
    struct Keyed {
        long long rank;
        std::array<const std::string*, N> keys;
        std::size_t row;
    };
    std::vector<Keyed> order;
    order.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto [rank, texts] = fields(rows[i]);
        Keyed keyed{rank, {}, i};
        for (std::size_t t = 0; t < N; ++t)
            keyed.keys[t] = &keys.Of(*texts[t]);
        order.push_back(keyed);
    }
    std::stable_sort(order.begin(), order.end(), [](const Keyed& a, const Keyed& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        for (std::size_t t = 0; t < N; ++t)
            if (const int c = a.keys[t]->compare(*b.keys[t]))
                return c < 0;
        return false;
    });
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (const Keyed& keyed : order)
        sorted.push_back(std::move(rows[keyed.row]));
    return sorted;
}
