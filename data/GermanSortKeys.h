#pragma once
// The German sort keys (CGermanCollation::SortKey) of many texts, each different text
// turned into its key once: names repeat in a persons table. The keys compare as bytes
// (std::string's operator<) as the texts compare in the database.
//
//     GermanSortKeys keys;
//     std::sort(..., [&](auto& a, auto& b) { return keys.Of(a.name) < keys.Of(b.name); });
#include <string>
#include <unordered_map>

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
