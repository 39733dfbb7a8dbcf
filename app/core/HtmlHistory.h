#pragma once
// The pages an HTML view has shown, for "Zurück" and "Vor". The caller asks for the
// neighbouring entry, loads it, and only then moves, so a page that no longer loads
// leaves the history where it was.
#include <optional>
#include <string>
#include <vector>

class HtmlHistory {
public:
    // A page reached by a link or a navigation becomes the current entry; the entries
    // after the old current one are dropped. The current page again adds nothing.
    void Visit(const std::string& location);

    // The entry one step back (-1) or forward (+1) from the current one; none at an end.
    std::optional<std::string> Peek(int step) const;
    // Makes that entry the current one; nothing at an end.
    void Move(int step);

    bool CanGo(int step) const { return Peek(step).has_value(); }
    // The current entry; "" before the first visit.
    std::string Current() const;
    size_t Size() const { return m_entries.size(); }

private:
    std::vector<std::string> m_entries;
    size_t m_current = 0;  // index of the current entry while m_entries is not empty
};
