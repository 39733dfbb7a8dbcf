// Which help page answers a help request, and that each one is shipped with the place it
// names on it: a missing page or anchor would open the help at the wrong place.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "HelpTopics.h"
#include "TutorialPages.h"

namespace fs = std::filesystem;

namespace {

TEST(HelpTopics, EveryPlaceHasAShippedPageWithItsAnchor)
{
    const fs::path folder = fs::path(TutorialStartPagePath(KZ_DATA_BUILD_DIR)).parent_path();
    for (const HelpPlace place : AllHelpPlaces()) {
        const std::string page = HelpPageOf(place);
        const auto hash = page.find('#');
        const fs::path file = folder / page.substr(0, hash);
        ASSERT_TRUE(fs::is_regular_file(file)) << page;
        if (hash == std::string::npos)
            continue;
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        EXPECT_NE(text.str().find("name=\"" + page.substr(hash + 1) + "\""), std::string::npos)
            << page << " has no such anchor";
    }
}

TEST(HelpTopics, EachPlaceHasAPageOfItsOwnOrAPlaceOnOne)
{
    const std::vector<HelpPlace> places = AllHelpPlaces();
    std::set<std::string> pages;
    for (const HelpPlace place : places)
        pages.insert(HelpPageOf(place));
    EXPECT_EQ(pages.size(), places.size());
}

TEST(HelpTopics, ADataPageAsksForItsOwnPlace)
{
    const struct {
        int context;
        HelpPlace place;
    } cases[] = {
        {0x20000 + 1075, HelpPlace::FactorTree}, {0x20000 + 171, HelpPlace::ChartData},
        {0x20000 + 137, HelpPlace::Aspectarium}, {0x20000 + 138, HelpPlace::Weightings},
        // The dialog id alone, or another page's context, is no data page of these.
        {1075, HelpPlace::ChartWheel},           {0x20000 + 7076, HelpPlace::ChartWheel},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpPageOf(HelpPlaceOfContext(c.context)), HelpPageOf(c.place)) << c.context;
}

}  // namespace
