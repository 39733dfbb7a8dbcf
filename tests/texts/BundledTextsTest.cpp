// The text database shipped with the program has a short text for every path a new user
// meets first: the meaning of each body, prologue and epilogue, Sonne to Mars in each sign,
// Sonne and Mond in each house.
#ifdef KZ_BUNDLED_TEXTS
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CAstroCalc.h"
#include "CDao.h"
#include "CExportOptions.h"
#include "RtfPlainText.h"
#include "TextDatabaseSource.h"

namespace {

TEST(BundledTexts, EveryFirstPathShowsAText)
{
    TextDatabaseSource texts(KZ_BUNDLED_TEXTS);
    std::vector<std::string> ids = {kPrologueTextId, kEpilogueTextId};
    for (int body = 0; body < 16; ++body)
        ids.push_back(CDao::MakeTextId(CAstroCalc::GetTextObjectId(0, body), 0, 0));
    for (int body = 0; body <= 4; ++body) {  // Sonne to Mars in the signs
        const int object = CAstroCalc::GetTextObjectId(0, body);
        for (int i = 0; i < 12; ++i) {
            ids.push_back(CDao::MakeTextId(object, CAstroCalc::GetTextObjectId(3, i), 0));
            if (body <= 1)  // Sonne and Mond in the houses
                ids.push_back(CDao::MakeTextId(object, CAstroCalc::GetTextObjectId(2, i + 1), 0));
        }
    }
    for (const std::string& id : ids) {
        const auto found = texts.Find(0, id);
        ASSERT_TRUE(found) << id;
        EXPECT_FALSE(found->title.empty()) << id;
        EXPECT_GT(found->text.size(), 40u) << id;
        EXPECT_FALSE(IsRtfText(found->title) || IsRtfText(found->text)) << id;
        EXPECT_EQ(found->text.find('\t'), std::string::npos) << id;
    }
    const auto sunInAries = texts.Find(0, "001014000");
    ASSERT_TRUE(sunInAries);
    EXPECT_EQ(sunInAries->title, "Sonne im Widder");
}

}  // namespace
#endif
