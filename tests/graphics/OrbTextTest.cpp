// The orb text of the aspect list keeps its sign whatever the size of the deviation.
#include <gtest/gtest.h>

#include "OrbText.h"

TEST(OrbText, DeviationInDegreesMinutesAndSecondsWithItsSign)
{
    const struct {
        int deviation;
        const char* text;
    } cases[] = {
        {-3725, "( -01°02'05'' )"},
        {3725, "( 01°02'05'' )"},
        {-1800, "( -00°30'00'' )"},  // under a degree: the minus sign stays
        {-59, "( -00°00'59'' )"},
        {0, "( 00°00'00'' )"},
        {-36000, "( -10°00'00'' )"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatOrbText(c.deviation), c.text) << c.deviation;
}
