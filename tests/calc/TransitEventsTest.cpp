// What the transit engine reads out of its records: the aspect events of one moving body
// (each aspect once, with its first period) and the natal houses it passes through with
// their text lines. The records are made by the test, so each case shows its point.
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CDateTime.h"
#include "CTransitExtender.h"
#include "ChartDocument.h"

namespace {

struct Entry {
    int natal, moving, aspect;
};

class TransitEvents : public testing::Test {
protected:
    void SetUp() override { doc.m_dtPeriodEnd = Day(40); }

    static COleDateTime Day(int n)
    {
        return COleDateTime(2024, 3, 1, 0, 0, 0) + COleDateTimeSpan(n, 0, 0, 0);
    }

    // One record per day from day 0; a day's aspects and the houses of bodies 0..12.
    void AddRecord(std::initializer_list<Entry> entries, int house = 1, int body = 4)
    {
        CEphemeride record{};
        record.dtDate = Day(static_cast<int>(engine().m_records.size()));
        std::fill(std::begin(record.nFirstBody), std::end(record.nFirstBody), -1);
        std::fill(std::begin(record.nSecondBody), std::end(record.nSecondBody), -1);
        std::fill(std::begin(record.nAspect), std::end(record.nAspect), -1);
        int p = 0;
        for (const Entry& e : entries) {
            record.nFirstBody[p] = e.natal;
            record.nSecondBody[p] = e.moving;
            record.nAspect[p] = e.aspect;
            ++p;
        }
        for (int i = 0; i < 13; ++i)
            record.nHouse[i] = 7;
        record.nHouse[body] = house;
        engine().m_records.push_back(record);
    }

    void AddHouses(const std::vector<int>& houses, int body = 4)
    {
        for (int h : houses)
            AddRecord({}, h, body);
    }

    CTransitExtender& engine() { return *doc.m_pTransit; }
    std::string Line(int first, int next) const
    {
        return "vom " + CDateTime::DateString(Day(first)) + " bis " +
               CDateTime::DateString(Day(next));
    }

    CChartDocument doc;
};

TEST_F(TransitEvents, EachAspectOnceWithItsFirstPeriod)
{
    const Entry marsSquareSun{0, 4, 2};
    const Entry marsTrineMoon{1, 4, 3};
    const Entry venusSextileSun{0, 3, 4};
    const Entry marsSunLater{0, 4, 0};
    AddRecord({marsSquareSun, venusSextileSun});  // day 0: held from the first record
    AddRecord({marsSquareSun, marsTrineMoon});
    AddRecord({marsTrineMoon});                   // day 2: the square ends here
    AddRecord({marsSquareSun, marsTrineMoon});    // ... and comes back: not listed again
    AddRecord({marsSquareSun, marsSunLater});     // day 4: the trine ends, the conjunction
                                                  // holds only in the last record

    engine().CollectEvents(4);
    const TransitEventTable& t = engine().GetEvents();
    ASSERT_EQ(engine().GetEventCount(), 3);
    struct Expected {
        int natal, aspect, start, end;  // days; end -1: the period end
    };
    const Expected expected[] = {{0, 2, 0, 2}, {1, 3, 1, 4}, {0, 0, 4, -1}};
    for (int e = 0; e < 3; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(t.nMovingBody[e], 4);
        EXPECT_EQ(t.nNatalBody[e], expected[e].natal);
        EXPECT_EQ(t.nAspect[e], expected[e].aspect);
        EXPECT_EQ(t.dtStart[e], Day(expected[e].start));
        EXPECT_EQ(t.dtEnd[e], expected[e].end < 0 ? doc.m_dtPeriodEnd : Day(expected[e].end));
    }
    EXPECT_EQ(t.nMovingBody[3], -1);
    EXPECT_EQ(t.nNatalBody[199], -1);

    // All bodies together; the table is left with the last body's events (none here).
    EXPECT_EQ(engine().CountEvents(), 4);
    EXPECT_EQ(engine().GetEventCount(), 0);
    EXPECT_EQ(t.nMovingBody[0], -1);
    AddRecord({{5, 12, 1}});
    EXPECT_EQ(engine().CountEvents(), 5);
    EXPECT_EQ(t.nMovingBody[0], 12);
    EXPECT_EQ(t.dtStart[0], Day(5));
}

TEST_F(TransitEvents, HouseListsAndTheirLines)
{
    struct Case {
        const char* what;
        std::vector<int> houses;
        int result;
        std::vector<int> entries;        // house numbers of the list
        std::vector<std::string> lines;  // made from days: first day, next day
    };
    const std::string par = "\r\n\\par ";
    const Case cases[] = {
        {"stays in house 5", {5, 5, 5}, 1, {5}, {Line(0, 40) + par}},
        {"stays in house 1: no entry", {1, 1, 1}, 0, {}, {}},
        {"starts in house 1, enters 2", {1, 1, 2}, 1, {2}, {Line(2, 40) + par}},
        {"passes 3, 4, 3", {3, 4, 4, 3}, 3, {3, 4, -1},
         {Line(0, 1) + par + Line(3, 40) + par, Line(1, 3) + par, ""}},
        {"a line after a joined one ends its paragraph too", {3, 4, 3, 5}, 4, {3, 4, -1, 5},
         {Line(0, 1) + par + Line(2, 3) + par, Line(1, 2) + par, "", Line(3, 40) + par}},
        {"switched off: house 0 from the first record", {0, 0}, 1, {0}, {Line(0, 40) + par}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine().m_records.clear();
        AddHouses(c.houses);
        EXPECT_EQ(engine().CollectHouseChanges(4), c.result);
        engine().BuildHouseTexts(4);
        const HouseChangeList& list = engine().GetHouseChanges();
        for (size_t i = 0; i < 16; ++i) {
            EXPECT_EQ(list.nHouse[i], i < c.entries.size() ? c.entries[i] : -1) << i;
            EXPECT_EQ(list.strLine[i], i < c.lines.size() ? c.lines[i] : "") << i;
        }
    }
}

TEST_F(TransitEvents, TwelveChangesEndTheWalk)
{
    AddHouses({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3});
    EXPECT_EQ(engine().CollectHouseChanges(4), 11);
    const HouseChangeList& list = engine().GetHouseChanges();
    EXPECT_EQ(list.nCount, 12);
    EXPECT_EQ(list.nHouse[11], 1);
    EXPECT_EQ(list.dtDate[11], Day(11));
    EXPECT_EQ(list.dtDate[12], Day(12)) << "the twelfth stay ends when the body leaves";
    EXPECT_EQ(list.nHouse[12], -1);
    engine().BuildHouseTexts(4);
    EXPECT_EQ(list.strLine[11], Line(11, 12) + "\r\n\\par ");

    // Twelve changes and no further one: the last stay lasts to the end of the period.
    engine().m_records.clear();
    AddHouses({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 1});
    EXPECT_EQ(engine().CollectHouseChanges(4), 11);
    EXPECT_EQ(list.dtDate[12], Day(40));
    engine().m_records.clear();
    AddHouses({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3});

    // Bodies 0..12 together: body 4 as above, the others stay in house 7 from day 0.
    EXPECT_EQ(engine().CountHouseChanges(), 11 + 12 * 1);
}

// The record-date helpers: the last record's date, and the first later record whose
// entry at a list position is another one than the given record's.
TEST_F(TransitEvents, LastRecordDateAndTheNextChangeOfAnEntry)
{
    EXPECT_NE(engine().GetLastRecordDate().GetStatus(), COleDateTime::valid);  // no records
    AddRecord({{0, 4, 0}, {1, 4, 2}});
    AddRecord({{0, 4, 0}, {1, 4, 2}});
    AddRecord({{0, 4, 0}, {2, 4, 3}});
    AddRecord({{0, 4, 1}});
    EXPECT_EQ(engine().GetLastRecordDate(), Day(3));
    struct Case {
        int record, position;
        COleDateTime change;
    } const cases[] = {
        {0, 0, Day(3)},   // the aspect changes on day 3
        {0, 1, Day(2)},   // another natal body on day 2
        {2, 1, Day(3)},   // the entry is gone on day 3
        {3, 0, Day(40)},  // nothing after it: the period end
        {0, 5, Day(40)},  // a free slot in every record
        {9, 0, Day(40)},  // no such record
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine().FindEntryChange(c.record, c.position), c.change)
            << c.record << "/" << c.position;
}

}  // namespace
