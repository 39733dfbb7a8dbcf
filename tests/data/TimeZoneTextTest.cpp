// Zone texts, coordinate texts and local mean time: the text forms that the persons
// table stores and the dialogs show.
#include <gtest/gtest.h>

#include "CTimeZone.h"
#include "PlacesTables.h"

namespace {

struct ZoneTextCase {
    const char* text;
    const char* code;
    const char* inner;
    int hours;
    int minutes;
};

TEST(TimeZoneText, ParseZoneTextSplitsCodeAndSignedOffset)
{
    const ZoneTextCase cases[] = {
        {"ABC(GMT +01h 00m)", "ABC", "GMT+01h00m", 1, 0},
        {"IST(GMT +05h 30m)", "IST", "GMT+05h30m", 5, 30},
        {"NST(GMT -03h 30m)", "NST", "GMT-03h30m", -3, -30},
        {"LMT (GMT - 04h 56m)", "LMT", "GMT-04h56m", -4, -56},
        {"LMT (GMT + 00h 34m)", "LMT", "GMT+00h34m", 0, 34},
        // A code carrying its offset, and an upper-case unit letter.
        {"CST+8(GMT +08h 00m)", "CST+8", "GMT+08h00m", 8, 0},
        {"X(GMT 02H 15M)", "X", "GMT02H15M", 2, 15},
        // No hour mark: the hours read 0.
        {"X(GMT -45m)", "X", "GMT-45m", 0, -45},
        // Numbers no clock has (a damaged row) read 0 rather than overflow.
        {"X(GMT-2147483648h)", "X", "GMT-2147483648h", 0, 0},
        {"X(GMT +01h 99999999999m)", "X", "GMT+01h99999999999m", 1, 0},
    };
    for (const ZoneTextCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::string code, inner;
        int hours = 99, minutes = 99;
        CTimeZone::ParseZoneText(c.text, &code, &inner, &hours, &minutes);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(inner, c.inner);
        EXPECT_EQ(hours, c.hours);
        EXPECT_EQ(minutes, c.minutes);
    }
}

TEST(TimeZoneText, ParseZoneTextWritesOnlyWhatItCanRead)
{
    std::string code = "keep", inner = "keep";
    int hours = 99, minutes = 99;
    for (const char* text : {"", "CET", "CET(GMT +01h 00m", "CETGMT +01h 00m)"}) {
        SCOPED_TRACE(text);
        CTimeZone::ParseZoneText(text, &code, &inner, &hours, &minutes);
        EXPECT_EQ(code, "keep");
        EXPECT_EQ(inner, "keep");
        EXPECT_EQ(hours, 99);
    }
    // Without "GMT" the code and the inner text are written, the offset is not.
    CTimeZone::ParseZoneText("CET(+01h)", &code, &inner, &hours, &minutes);
    EXPECT_EQ(code, "CET");
    EXPECT_EQ(inner, "+01h");
    EXPECT_EQ(hours, 99);
    // Without an out for the inner text the offset is not worked out.
    CTimeZone::ParseZoneText("EST(GMT -05h 00m)", &code, nullptr, &hours, &minutes);
    EXPECT_EQ(code, "EST");
    EXPECT_EQ(hours, 99);
    EXPECT_EQ(minutes, 99);
    // All outs null: nothing to write, nothing breaks.
    CTimeZone::ParseZoneText("EST(GMT -05h 00m)", nullptr, nullptr, nullptr, nullptr);
}

TEST(TimeZoneText, LocalMeanTimeFromLongitude)
{
    const struct {
        long longitude;
        const char* text;
    } cases[] = {
        {8 * 3600 + 36 * 60, "LMT (GMT + 00h 34m)"},
        {-(74 * 3600), "LMT (GMT - 04h 56m)"},
        {-(15 * 3600), "LMT (GMT - 01h 00m)"},
        {13 * 3600 + 24 * 60, "LMT (GMT + 00h 53m)"},  // Berlin, 13°24' east
        {0, "LMT (GMT + 00h 00m)"},
        {180 * 3600, "LMT (GMT + 12h 00m)"},
        // 59 arc seconds of longitude are 3.9 seconds of time: no minute yet.
        {-59, "LMT (GMT - 00h 00m)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longitude);
        std::string text;
        EXPECT_EQ(CTimeZone::GetLocalMeanTime(text, COleDateTime(), c.longitude), 1);
        EXPECT_EQ(text, c.text);
    }
    std::string text;
    CTimeZone::GetLocalMeanTime(text, COleDateTime(), -(74 * 3600));
    std::string code;
    std::string inner;
    int hours = 0, minutes = 0;
    CTimeZone::ParseZoneText(text, &code, &inner, &hours, &minutes);
    EXPECT_EQ(code, "LMT");
    EXPECT_EQ(hours, -4);
    EXPECT_EQ(minutes, -56);
}

TEST(TimeZoneText, CoordinateTextsBothWays)
{
    const struct {
        long arcSeconds;
        bool longitude;
        const char* text;
    } cases[] = {
        {50 * 3600 + 49 * 60, false, "50N49"},
        {-(8 * 3600 + 36 * 60), true, "008W36"},
        {52 * 3600 + 31 * 60, false, "52N31"},
        {13 * 3600 + 24 * 60, true, "013O24"},
        {-(33 * 3600 + 52 * 60), false, "33S52"},
        {-(70 * 3600 + 40 * 60), true, "070W40"},
        {0, false, "00N00"},
        {0, true, "000O00"},
        {180 * 3600, true, "180O00"},
        {-(90 * 3600), false, "90S00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlacesTables::FormatCoordinate(c.arcSeconds, c.longitude), c.text);
        EXPECT_EQ(CTimeZone::ParseCoordinate(c.text), c.arcSeconds);
    }
    // Seconds are dropped on the way in, on both sides of the equator.
    EXPECT_EQ(PlacesTables::FormatCoordinate(52 * 3600 + 31 * 60 + 50, false), "52N31");
    EXPECT_EQ(PlacesTables::FormatCoordinate(-(33 * 3600 + 52 * 60 + 59), false), "33S52");
    EXPECT_EQ(PlacesTables::FormatCoordinate(-59, false), "00S00");
}

TEST(TimeZoneText, FixedWidthTextsSortLikeTheirCoordinates)
{
    // The radius search compares stored texts: within a hemisphere their order must be
    // that of the coordinates.
    long previous = -1;
    std::string previousText;
    for (long v = 0; v <= 90 * 3600; v += 60 * 7) {
        const std::string text = PlacesTables::FormatCoordinate(v, false);
        if (previous >= 0) {
            EXPECT_LT(previousText, text) << v;
        }
        previous = v;
        previousText = text;
    }
}

TEST(TimeZoneText, CoordinateWithoutDirectionLetterOrBeyondTheGlobeReadsZero)
{
    for (const char* text : {"", "5231", "52E31", "99999999999999999N", "181O00", "52N60",
                             "52N-1", "-99999999999999999999S00", "180O01", "180W59",
                             "91N00", "90N01", "90S01", "120S00"})
        EXPECT_EQ(CTimeZone::ParseCoordinate(text), 0) << text;
}

TEST(TimeZoneText, ChangeTablesAndLanguage)
{
    EXPECT_EQ(CTimeZone::GetChangeTableName(1), "WechselDatum_AFRIKA");
    EXPECT_EQ(CTimeZone::GetChangeTableName(2), "WechselDatum_AMERIKA");
    EXPECT_EQ(CTimeZone::GetChangeTableName(3), "WechselDatum_ASIEN");
    EXPECT_EQ(CTimeZone::GetChangeTableName(4), "WechselDatum_EUROPA");
    EXPECT_EQ(CTimeZone::GetChangeTableName(5), "WechselDatum_OZEANIEN");
    for (long none : {0L, 6L, -1L, 32767L})
        EXPECT_EQ(CTimeZone::GetChangeTableName(none), "") << none;

    std::string sql = "SELECT Laender_^.LandName FROM Laender_^ WHERE x='^^'";
    CTimeZone::ApplyLanguage(sql);
    EXPECT_EQ(sql, "SELECT Laender_GER.LandName FROM Laender_GER WHERE x='GERGER'");
    EXPECT_EQ(PlacesTables::CountryTable(), "Laender_GER");
    EXPECT_EQ(PlacesTables::ContinentTable(), "Kontinent_GER");
    EXPECT_EQ(PlacesTables::CountryTable("ENG"), "Laender_ENG");
}

}  // namespace
