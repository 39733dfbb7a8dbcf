// Typing in a list without a window: characters in quick succession make one beginning, a
// pause starts a new one, the same character again goes on to the next row, and a
// character that matches nothing is dropped. The rows are six names.
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ListTypeSearch.h"

namespace {

using namespace std::chrono_literals;

const std::vector<std::string> kRows = {"..", "Becker", "Zander", "Zimmer", "Zimmermann", "Özdemir"};

// The first row at or after from, then from the top, that begins with prefix (exactly).
long Find(const std::string& prefix, long from)
{
    const long n = static_cast<long>(kRows.size());
    for (long i = 0; i < n; ++i) {
        const long row = (from + i) % n;
        if (kRows[static_cast<size_t>(row)].rfind(prefix, 0) == 0)
            return row;
    }
    return -1;
}

struct Typing {
    const char* name;
    std::vector<const char*> keys;  // "|" is a pause
    long start;                     // the current row before
    std::vector<long> rows;         // the row after each character
    const char* beginning;          // kept at the end
};

// Failures name the case.
void PrintTo(const Typing& c, std::ostream* os) { *os << c.name; }

class ListTypeSearchTyping : public testing::TestWithParam<Typing> {};

TEST_P(ListTypeSearchTyping, GoesWhereTheTypedBeginningLeads)
{
    const Typing& t = GetParam();
    std::chrono::steady_clock::time_point now{};
    ListTypeSearch search([&now] { return now; });
    long current = t.start;
    std::vector<long> rows;
    for (const char* key : t.keys) {
        if (std::string(key) == "|") {
            now += ListTypeSearch::kPause + 1ms;
            continue;
        }
        now += 100ms;
        const long row = search.Type(key, current, Find);
        rows.push_back(row);
        if (row >= 0)
            current = row;
    }
    EXPECT_EQ(rows, t.rows);
    EXPECT_EQ(search.Beginning(), t.beginning);
}

INSTANTIATE_TEST_SUITE_P(
    ListTypeSearch, ListTypeSearchTyping,
    testing::Values(Typing{"BeginningGrows", {"Z", "i", "m", "m", "e", "r", "m"}, 0, {2, 3, 3, 3, 3, 3, 4}, "Zimmerm"},
                    Typing{"SameCharacterGoesOn", {"Z", "Z", "Z", "Z"}, 0, {2, 3, 4, 2}, "Z"},
                    Typing{"PauseStartsAnew", {"Z", "i", "|", "B"}, 0, {2, 3, 1}, "B"},
                    Typing{"WithoutPauseItGrows", {"Z", "i", "B"}, 0, {2, 3, -1}, "Zi"},
                    Typing{"UnmatchedCharacterIsDropped", {"Z", "x", "i"}, 0, {2, -1, 3}, "Zi"},
                    Typing{"CurrentRowCountsFirst", {"Z"}, 3, {3}, "Z"},
                    Typing{"NoCurrentRowStartsAtTheTop", {"Z"}, -1, {2}, "Z"},
                    Typing{"TwoByteCharacter", {"Ö", "z"}, 0, {5, 5}, "Öz"}),
    [](const testing::TestParamInfo<Typing>& info) { return std::string(info.param.name); });

}  // namespace
