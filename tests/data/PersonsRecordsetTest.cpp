// The persons recordset reads and writes every column of Data as the chart code expects
// it, lists groups before persons, and takes names with quotes as they are.
#include <gtest/gtest.h>

#include "CDaoGebDataInfo.h"
#include "PersonsTestSupport.h"

namespace {

using kzpersons::PersonsDbTest;

// Writes rows through CDaoGebDataInfo or the fixture's helpers and reads them back through a
// recordset with a filter. Filter and sort order are set before Open, and a changed filter takes
// effect with Requery. For writing, AddNew or Edit comes first, then the members are assigned,
// then Update stores them.
class PersonsRecordset : public PersonsDbTest {};

// Belongs between AddNew and Update. It leaves m_ID alone, as the database gives that number.
// Birth and residence get different values almost everywhere, so columns that were mixed up would
// show.
void FillEveryColumn(CDaoGebDataInfo& rs)
{
    rs.m_Folder = FALSE;
    rs.m_Parent = -3;
    rs.m_Child = 0;
    rs.m_Name = "O'Brien";
    rs.m_Vorname = "Siobhán";
    rs.m_Geburtsdatum.SetDate(1879, 3, 14);
    rs.m_Zeit.SetTime(11, 30, 0);
    rs.m_Geburtsort = "L'Aquila";
    rs.m_Land = "Italien";
    rs.m_Kontinent = "Europa";
    rs.m_Partner = 17;
    rs.m_ZeitZone = "MEZ(GMT +01h 00m)";
    rs.m_Lang = 48240;
    // Arc seconds with a sign: 42°24' is 42 * 3600 + 24 * 60 = 152640, and the minus means south.
    // It proves that negative values survive.
    rs.m_Lat = -152640;
    rs.m_TimeZone = 1.0;
    rs.m_WohnOrtNummer = 3182851;
    rs.m_Wohnort = "Zürich";
    rs.m_WohnLand = "Schweiz";
    rs.m_WohnKontinent = "Europa";
    rs.m_WohnLang = -30960;
    rs.m_WohnLat = 170280;
    rs.m_WohnZeitZone = "EST(GMT -05h 00m)";
    // Deliberately not the -5 of the zone text above: a number worked out from the text, or cut to
    // a whole one, would not come back as -5.5.
    rs.m_WohnTimeZone = -5.5;
    rs.m_GebOrtNumber = 3182852;
    rs.m_MW = -1;
}

TEST_F(PersonsRecordset, EveryColumnSurvivesARoundTrip)
{
    long id = 0;
    {
        CDaoGebDataInfo rs;
        rs.Open();
        rs.AddNew();
        FillEveryColumn(rs);
        id = rs.GetFieldValue("ID").AsLong();  // the number the row will get
        rs.Update();
    }
    ASSERT_GT(id, 0);

    // A second recordset, built after the first is gone, so the values come from the table and not
    // from the members filled above.
    CDaoGebDataInfo rs;
    rs.SetFilter("[ID] = ?", {COleVariant(id)});
    rs.Open();
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.m_Folder, FALSE);
    EXPECT_EQ(rs.m_Parent, -3);
    EXPECT_EQ(rs.m_Child, 0);
    EXPECT_EQ(rs.m_ID, id);
    EXPECT_EQ(rs.m_Name, "O'Brien");
    EXPECT_EQ(rs.m_Vorname, "Siobhán");
    EXPECT_EQ(rs.m_Geburtsdatum.FormatDate(), "14.03.1879");
    EXPECT_EQ(rs.m_Zeit.GetHour(), 11);
    EXPECT_EQ(rs.m_Zeit.GetMinute(), 30);
    EXPECT_EQ(rs.m_Geburtsort, "L'Aquila");
    EXPECT_EQ(rs.m_Land, "Italien");
    EXPECT_EQ(rs.m_Kontinent, "Europa");
    EXPECT_EQ(rs.m_Partner, 17);
    EXPECT_EQ(rs.m_ZeitZone, "MEZ(GMT +01h 00m)");
    EXPECT_EQ(rs.m_Lang, 48240);
    EXPECT_EQ(rs.m_Lat, -152640);
    EXPECT_DOUBLE_EQ(rs.m_TimeZone, 1.0);
    EXPECT_EQ(rs.m_WohnOrtNummer, 3182851);
    EXPECT_EQ(rs.m_Wohnort, "Zürich");
    EXPECT_EQ(rs.m_WohnLand, "Schweiz");
    EXPECT_EQ(rs.m_WohnKontinent, "Europa");
    EXPECT_EQ(rs.m_WohnLang, -30960);
    EXPECT_EQ(rs.m_WohnLat, 170280);
    EXPECT_EQ(rs.m_WohnZeitZone, "EST(GMT -05h 00m)");
    EXPECT_DOUBLE_EQ(rs.m_WohnTimeZone, -5.5);
    EXPECT_EQ(rs.m_GebOrtNumber, 3182852);
    EXPECT_EQ(rs.m_MW, -1);
}

TEST_F(PersonsRecordset, SexReadsMinusOneOrZeroAndAnEditChangesOnlyWhatChanged)
{
    const long man = AddPerson("Müller", "Hans", -1, true);
    const long woman = AddPerson("Müller", "Anna", -1, false);
    // Both numbers are written as long so that the two pairs have one type, which the braced list
    // requires.
    for (const auto& [id, mw] : {std::pair{man, -1L}, std::pair{woman, 0L}}) {
        CDaoGebDataInfo rs;
        rs.SetFilter("[ID] = ?", {COleVariant(id)});
        rs.Open();
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(rs.m_MW, mw) << id;
    }
    {
        CDaoGebDataInfo rs;
        rs.SetFilter("[ID] = ?", {COleVariant(woman)});
        rs.Open();
        rs.Edit();
        // Only this member is assigned between Edit and Update; the others still hold what Open
        // read.
        rs.m_Partner = man;
        rs.Update();
    }
    // The count goes past the recordset straight to the table: it is 1 only if the new partner is
    // stored and first name and sex are unchanged.
    EXPECT_EQ(CountRows("ID = ? AND Partner = ? AND Vorname = 'Anna' AND MW = False",
                        {COleVariant(woman), COleVariant(man)}),
              1);
}

TEST_F(PersonsRecordset, AGroupsContentsListGroupsFirstThenByName)
{
    // The rows go in unsorted, so the order of entry cannot pass for the sorted one.
    AddPerson("Zweig", "Stefan", -1);
    AddGroup("Freunde", -2);
    AddPerson("Adler", "Alfred", -1);
    AddGroup("Arbeit", -3);
    AddPerson("Ärztin", "Berta", -1);
    AddPerson("Adler", "Anna", -1);
    AddPerson("Fremd", "Fritz", -2);  // in another group

    CDaoGebDataInfo rs;
    rs.SetFilter("Parent = ?", {COleVariant(-1L)});
    // Vorname decides between equal names: Alfred comes before Anna in the two Adler rows.
    rs.m_strSort = "Folder, Name, Vorname";
    rs.Open();
    std::vector<std::string> order;
    std::vector<BOOL> folders;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        order.push_back(rs.m_Name + (rs.m_Vorname.empty() ? "" : " " + rs.m_Vorname));
        folders.push_back(rs.m_Folder);
    }
    // Yes is -1 and so sorts before No; names in German order (Ä with A).
    EXPECT_EQ(order, (std::vector<std::string>{"Arbeit", "Freunde", "Adler Alfred", "Adler Anna",
                                               "Ärztin Berta", "Zweig Stefan"}));
    // m_Folder reads as TRUE, which is 1, although the column holds -1; m_MW by contrast keeps the
    // -1.
    EXPECT_EQ(folders, (std::vector<BOOL>{TRUE, TRUE, FALSE, FALSE, FALSE, FALSE}));
}

TEST_F(PersonsRecordset, AGroupRowCarriesItsNumberAndItsPersonsPointToIt)
{
    const long group = AddGroup("Familie", -4);
    const long person = AddPerson("Weber", "Max", -4);
    CDaoGebDataInfo rs;
    // Child alone does not mark a group, since a person's row may hold the same number; Folder
    // must be asked for too.
    rs.SetFilter("Child = ? And Folder = True", {COleVariant(-4L)});
    rs.Open();
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.m_ID, group);
    EXPECT_EQ(rs.m_Folder, TRUE);
    rs.SetFilter("[ID] = ?", {COleVariant(person)});
    // The recordset is already open, so the new filter needs Requery to run the query again and
    // move to the person's row.
    rs.Requery();
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.m_Parent, -4);
}

TEST_F(PersonsRecordset, QuotesInANameFindExactlyThatRow)
{
    AddPerson("O'Brien", "Sean", -1);
    AddPerson("OBrien", "Niemand", -1);
    CDaoGebDataInfo rs;
    rs.SetFilter("Name = ?", {COleVariant("O'Brien")});
    rs.Open();
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.m_Vorname, "Sean");
    // Moving on must reach the end at once; a second hit would mean that the row without the quote
    // was found as well.
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    // A quote that tries to end the text cannot widen the statement.
    rs.SetFilter("Name = ?", {COleVariant("x' OR '1'='1")});
    rs.Requery();
    EXPECT_TRUE(rs.IsEOF());
}

TEST_F(PersonsRecordset, AnEmptyTableOpensAtItsBeginning)
{
    CDaoGebDataInfo rs;
    rs.Open();
    // With no rows both ends are true together, so a loop that runs until IsEOF does nothing.
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_TRUE(rs.IsEOF());
}

TEST_F(PersonsRecordset, AMissingPersonsDatabaseThrowsAtConstruction)
{
    // The constructor already opens the database named here, so the path is changed before the
    // object is built and the exception comes without a call to Open.
    g_strPersonsDb = GetSharedDataFolder() + "pFehlt.mdb";
    EXPECT_THROW(CDaoGebDataInfo rs, CDaoException);
    EXPECT_FALSE(std::filesystem::exists(g_strPersonsDb));  // opening never creates
}

}  // namespace
