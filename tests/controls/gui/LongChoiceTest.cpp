// The entries of a long drop-down list that a bar measures for its width: asked again and
// again while a bar lays itself out, the answer still follows every change of the entries,
// so that a longer name put into the list is never clipped by a width measured before.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "CLongChoice.h"
#include "WxTestLoop.h"

namespace {

struct Change {
    const char* what;
    std::function<void(CLongChoice&)> change;
    std::vector<unsigned int> longestTwo;
};

void Entries(CLongChoice& choice, std::vector<wxString> names)
{
    auto shared = std::make_shared<std::vector<wxString>>(std::move(names));
    choice.SetEntries(
        static_cast<unsigned int>(shared->size()), [shared](unsigned int i) { return (*shared)[i]; },
        [shared](unsigned int i) { return (*shared)[i].length(); });
}

TEST(LongChoice, TheLongestEntriesFollowEveryChangeOfTheEntries)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Personen");
    auto* choice = new CLongChoice(frame, wxID_ANY);
    const Change changes[] = {
        {"entries made by a function", [](CLongChoice& c) { Entries(c, {"Al", "Bertha", "Cy", "Dorothea", "Ed"}); },
         {1, 3}},
        {"other entries of the same count",
         [](CLongChoice& c) { Entries(c, {"Annemarie-Luise", "B", "Christiane", "D", "E"}); }, {0, 2}},
        {"an appended entry", [](CLongChoice& c) { c.Append("Maximilian von Hohenberg-Ried"); }, {0, 5}},
        {"an entry renamed", [](CLongChoice& c) { c.SetString(1, wxString::FromUTF8("Bartholomäus Friedrich Langenfeld")); }, {1, 5}},
        {"an entry deleted", [](CLongChoice& c) { c.Delete(5); }, {0, 1}},
        {"an entry inserted before", [](CLongChoice& c) { c.Insert("Xaverius Zacharias Quadflieg", 0); }, {0, 2}},
        {"cleared", [](CLongChoice& c) { c.Clear(); }, {}},
        {"texts appended to an empty list",
         [](CLongChoice& c) {
             wxArrayString texts;
             texts.Add("Jo");
             texts.Add("Ida");
             c.Append(texts);
         },
         {0, 1}},
    };
    for (const Change& step : changes) {
        step.change(*choice);
        // A bar asks several times in one layout, and for fewer entries as well.
        EXPECT_EQ(choice->LongestEntries(2), step.longestTwo) << step.what;
        EXPECT_EQ(choice->LongestEntries(2), step.longestTwo) << step.what << ", asked again";
        const std::vector<unsigned int> one = choice->LongestEntries(1);
        ASSERT_EQ(one.size(), std::min<std::size_t>(1, step.longestTwo.size())) << step.what;
        if (!one.empty()) {
            EXPECT_EQ(choice->GetString(one[0]).length(),
                      std::max(choice->GetString(step.longestTwo[0]).length(),
                               choice->GetString(step.longestTwo[1]).length()))
                << step.what;
        }
        EXPECT_EQ(choice->LongestEntries(2), step.longestTwo) << step.what << ", after one";
    }
    delete frame;
    kztest::Settle();
}

}  // namespace
