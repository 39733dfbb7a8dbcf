// Angle reduction by whole turns and the four-byte element tags.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "CMath.h"
#include "MessageCapture.h"

namespace {

// Pins down the angle helpers, which bring results into one turn from 0 up to but not including
// 360, and the packing of four small numbers into one tag. The angles are compared exactly, which
// works because the inputs are whole degrees or binary fractions such as 0.25. The log test at the
// end is the only one to touch the environment, and it puts TMPDIR back itself.
TEST(CMath, NormalizeAngleByWholeTurns)
{
    const struct {
        double in, out;
    } rows[] = {{360.0, 0.0}, {-360.0, 0.0}, {-30.0, 330.0}, {725.0, 5.0},
                {359.5, 359.5}, {0.0, 0.0},  {-1080.25, 359.75}};
    // More than one turn may be needed: -1080.25 takes four turns of 360 to reach 359.75.
    for (const auto& r : rows)
        EXPECT_EQ(CMath::NormalizeAngle(r.in), r.out) << r.in;
    // -0.0 equals 0.0 in a comparison, so only the sign bit can show that the value came through
    // unchanged.
    EXPECT_TRUE(std::signbit(CMath::NormalizeAngle(-0.0)));  // -0 is not below 0
}

TEST(CMath, AngleDifferenceIsTheForwardArc)
{
    // The first angle less the second: 10 - 350 is -340, one turn more gives 20. Swapping the
    // arguments gives the rest of the circle, 340, so callers must keep the order.
    EXPECT_EQ(CMath::AngleDifference(10, 350), 20.0);
    EXPECT_EQ(CMath::AngleDifference(350, 10), 340.0);
    EXPECT_EQ(CMath::AngleDifference(-10, 370), 340.0);
    for (double x : {0.0, 17.25, 359.0, -45.0, 720.0})
        EXPECT_EQ(CMath::AngleDifference(x, x), 0.0) << x;
    EXPECT_EQ(CMath::AngleSum(350, 20), 10.0);
}

TEST(CMath, MinAndMax)
{
    EXPECT_EQ(CMath::MinValue(2, 2), 2.0);
    EXPECT_EQ(CMath::MaxValue(2, 2), 2.0);
    EXPECT_EQ(CMath::MinValue(-1, 3), -1.0);
    EXPECT_EQ(CMath::MaxValue(-1, 3), 3.0);
}

TEST(CMath, TagsPackFourSignedBytes)
{
    const auto tag = CMath::MakeTag(4, 9, 0, 0);
    // Byte 0 is the lowest: 4 + 9 * 256 = 2308.
    EXPECT_EQ(tag, 2308u);
    EXPECT_EQ(CMath::GetTagByte0(tag), 4);
    EXPECT_EQ(CMath::GetTagByte1(tag), 9);

    // 300 is 256 + 44 and keeps 44; 200 does not fit a signed byte and reads back as 200 - 256 =
    // -56.
    const auto wide = CMath::MakeTag(300, -1, 200, 127);
    EXPECT_EQ(CMath::GetTagByte0(wide), 44);  // only the low byte is kept
    EXPECT_EQ(CMath::GetTagByte1(wide), -1);
    EXPECT_EQ(CMath::GetTagByte2(wide), -56);
    EXPECT_EQ(CMath::GetTagByte3(wide), 127);
    EXPECT_EQ(CMath::GetTagByte(wide, 2), -56);
    EXPECT_EQ(CMath::GetTagByte(wide, 4), 44);  // beyond byte 3 reads byte 0
}

TEST(CMath, LogFileGrowsInTheTemporaryFolder)
{
    const std::string dir = kztest::MakeTempDir("log");
    const char* previous = std::getenv("TMPDIR");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("TMPDIR", dir.c_str(), 1);
    CMath::AppendToLogFile("erste Zeile");
    CMath::AppendToLogFile("zweite Zeile");
    // Restored before the checks, and removed again if it was not set, since an empty TMPDIR is
    // not the same as none.
    previous ? setenv("TMPDIR", saved.c_str(), 1) : unsetenv("TMPDIR");

    std::ifstream log(std::filesystem::path(dir) / "LogFile.Txt");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_EQ(text.str(), "erste Zeile\nzweite Zeile\n");
}

}  // namespace
