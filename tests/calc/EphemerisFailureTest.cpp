// What the calculator makes of the library's warnings and errors, and how it hands the
// library its file path.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <swephexp.h>

#include "CKosmosEx.h"
#include "MessageCapture.h"
#include "SharedFolder.h"
#include "SwetestReference.h"

namespace {

void Prepare(CKosmosEx& k, int year)
{
    k.SetHouseSystem('P');
    k.SetDateTime(year, 3, 14, 11, 30, 0);
    k.SetTimeZone(1.0);
    k.SetLongitudeDeg(8.6);
    k.SetLatitudeDeg(50.8);
    k.Calculate();
}

// A chart's body pass: a fresh calculator per body.
void ComputeChart(int year, double* longitudes = nullptr)
{
    for (int body = 0; body < kChartBodyCount; ++body) {
        CKosmosEx k;
        Prepare(k, year);
        const double lon = k.GetLongitude(body, TRUE, 0);
        if (longitudes)
            longitudes[body] = lon;
    }
}

// The name of the planet file the library has open, e.g. ".../sepl_18.se1".
std::string OpenPlanetFile()
{
    double start = 0, end = 0;
    int denum = 0;
    const char* name = swe_get_current_file_data(0, &start, &end, &denum);
    return name ? name : "";
}

TEST(EphemerisFailure, AnErrorIsShownOnceForAWholeChart)
{
    ComputeChart(1975);  // every body computes: nothing is pending
    kztest::MessageCapture boxes;
    // In 7000 AD the library has no planet files and refuses Sun to Chiron; the lunar
    // node and apogee still compute.
    double lon[kChartBodyCount];
    ComputeChart(7000, lon);
    ASSERT_EQ(boxes.Count(), 1u);
    const MessageBoxRequest& box = boxes.Messages()[0];
    EXPECT_EQ(box.text, "Can't calculate planet");
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.style & MB_ICON_MASK, MB_ICONERROR);
    EXPECT_EQ(box.owner, MessageOwner::MainWindow);
    for (int body = 0; body <= 10; ++body)
        EXPECT_EQ(lon[body], 0.0) << body;
    EXPECT_NE(lon[11], 0.0);
    EXPECT_NE(lon[12], 0.0);

    ComputeChart(7000);  // still failing: the user knows already
    EXPECT_EQ(boxes.Count(), 1u);
    ComputeChart(1975);  // every failing body is back
    EXPECT_EQ(boxes.Count(), 1u);
    ComputeChart(7000);  // a new failure is told again, once
    EXPECT_EQ(boxes.Count(), 2u);
    ComputeChart(1975);
}

TEST(EphemerisFailure, AWarningIsNoFailure)
{
    if (!kztest::SwetestAvailable())
        FAIL() << "swetest is not installed (scripts/deps.sh installs it)";
    const std::string empty = kztest::MakeTempDir("no-ephemeris");
    ComputeChart(1975);  // sets the path and clears anything pending
    // The library looks in a folder without files: it falls back to its built-in
    // ephemeris and says so in its error text, with a valid position.
    swe_set_ephe_path(empty.c_str());
    kztest::SwetestQuery q{"14.3.1975greg", "10:30:00", 8.6, 50.8, 'P', "-emos"};
    const auto ref = kztest::RunSwetest(q);
    ASSERT_TRUE(ref);
    {
        kztest::MessageCapture boxes;
        for (int body = 0; body <= 12; ++body) {
            if (body == 10)
                continue;  // Chiron has no built-in ephemeris: see below
            CKosmosEx k;
            Prepare(k, 1975);
            const double lon = k.GetLongitude(body, TRUE, 0);
            EXPECT_LT(kztest::AngleGap(lon, ref->Value(kztest::SwetestBodyName(body))),
                      kztest::kMilliArcSecond)
                << kztest::SwetestBodyName(body) << ": " << ref->commandLine;
        }
        EXPECT_EQ(boxes.Count(), 0u);

        // Chiron without its file is an error.
        CKosmosEx k;
        Prepare(k, 1975);
        EXPECT_EQ(k.GetLongitude(10, TRUE, 0), 0.0);
        EXPECT_EQ(boxes.CountOf("Can't calculate planet"), 1u);
    }
    swe_set_ephe_path(GetEphemerisPathList().c_str());
    ComputeChart(1975);
}

TEST(EphemerisFailure, ThePathGoesToTheLibraryOnlyWhenItChanges)
{
    ComputeChart(1975);
    // A position in 1420 opens the planet file of 1200 to 1800 AD.
    {
        CKosmosEx k;
        Prepare(k, 1420);
        k.GetLongitude(0, TRUE, 0);
    }
    ASSERT_NE(OpenPlanetFile().find("sepl_12.se1"), std::string::npos) << OpenPlanetFile();
    // Setting the path makes the library reread its files for 2000 AD; a new calculator
    // with the same path must leave the open file alone.
    CKosmosEx same;
    EXPECT_NE(OpenPlanetFile().find("sepl_12.se1"), std::string::npos) << OpenPlanetFile();

    // A different shared folder is a different path: the library gets it, and finds
    // its files there first.
    const std::string common = kztest::MakeTempDir("other-common");
    const auto ephe = std::filesystem::path(common) / "Kairoscope Shared" / "Ephe";
    std::filesystem::create_directories(ephe);
    std::filesystem::create_symlink("/usr/share/libswe/ephe/sepl_18.se1", ephe / "sepl_18.se1");
    const std::string saved = std::getenv("KAIROSCOPE_COMMON_FILES");
    setenv("KAIROSCOPE_COMMON_FILES", common.c_str(), 1);
    {
        CKosmosEx moved;
        Prepare(moved, 1975);
        moved.GetLongitude(0, TRUE, 0);
        EXPECT_EQ(OpenPlanetFile(), (ephe / "sepl_18.se1").string());
    }
    setenv("KAIROSCOPE_COMMON_FILES", saved.c_str(), 1);
    CKosmosEx back;  // the original path again
}

}  // namespace
