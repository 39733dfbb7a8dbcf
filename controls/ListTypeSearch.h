#pragma once
// Typing the beginning of a row's text goes to that row, as in the desktop's lists: the
// characters typed in quick succession make one beginning, and a pause starts a new one;
// the same single character typed again goes on to the next row that begins with it. The
// rows themselves are searched by the list's owner (a list of many thousands asks its
// database, not each row). No window involved.
//
//     ListTypeSearch search;
//     const long row = search.Type("Z", current, [&](const std::string& prefix, long from) {
//         return FirstRowBeginningWith(prefix, from);   // from `from` on, then from the top
//     });
#include <chrono>
#include <functional>
#include <string>

class ListTypeSearch {
public:
    // A pause this long after the last character starts a new beginning.
    static constexpr std::chrono::milliseconds kPause{500};
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // The row at or after from (wrapping round to the top) whose text begins with prefix,
    // -1 when none does.
    using Finder = std::function<long(const std::string& prefix, long from)>;

    explicit ListTypeSearch(Clock clock = std::chrono::steady_clock::now) : m_clock(std::move(clock)) {}

    // The row to go to after the character typed (UTF-8) with current the list's current
    // row (-1: none); -1 when no row begins so: the list stays as it is, and the character
    // is not kept in the beginning.
    long Type(const std::string& typed, long current, const Finder& find);
    const std::string& Beginning() const { return m_beginning; }
    // The list holds other rows now: the next character begins anew.
    void Reset() { m_beginning.clear(); }

private:
    Clock m_clock;
    std::string m_beginning;
    std::chrono::steady_clock::time_point m_last{};
};
