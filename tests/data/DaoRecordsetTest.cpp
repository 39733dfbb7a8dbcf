// Moving through a recordset, finding rows, changing them, and the counter field.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CDaoDatabase.h"
#include "CDaoFieldExchange.h"
#include "CDaoRecordset.h"
#include "MessageCapture.h"

namespace {

// Five persons in alphabetical order, all with Parent -1. The counter numbers them 1 to 5, and the
// tests rely on that: ID 2 is Bert and the next free number is 6.
class DaoRecordsetTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_db.Create(kztest::MakeTempDir("rs") + "/p.mdb");
        m_db.Execute("CREATE TABLE Data (ID COUNTER, Folder YESNO, Parent LONG, Child LONG, Name TEXT(50), "
                     "Geburtsdatum DATETIME, TimeZone DOUBLE)");
        for (const char* name : {"Anna", "Bert", "Carla", "Dora", "Emil"})
            m_db.Execute("INSERT INTO Data (Folder, Parent, Child, Name) VALUES (False, -1, 0, ?)",
                         {COleVariant(name)});
    }

    // Opens a query that matches no row, since AddNew needs none, and reads the number reserved
    // for the new row. CancelUpdate discards the row but the number stays used, so two calls in a
    // row give different results.
    long NextId()
    {
        CDaoRecordset rs(&m_db);
        rs.Open(dbOpenDynaset, "SELECT ID, Name FROM Data WHERE ID = 0");
        rs.AddNew();
        const long id = rs.GetFieldValue("ID").AsLong();
        rs.CancelUpdate();
        return id;
    }

    CDaoDatabase m_db;
};

std::string Name(CDaoRecordset& rs) { return rs.GetFieldValue("Name").AsText(); }

// Turns the expected exception into its error code so that it can be compared in one line. 0 means
// that nothing was thrown; exceptions of another type pass through.
long ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const CDaoException& e) {
        return e.GetErrorCode();
    }
    return 0;
}

TEST_F(DaoRecordsetTest, MovesCountsAndPositionsLikeADynaset)
{
    CDaoRecordset rs(&m_db);
    // Set before Open, which builds the sort into its statement. The order is then Emil 0, Dora 1,
    // Carla 2, Bert 3, Anna 4, and the positions below follow from it.
    rs.m_strSort = "Name DESC";
    rs.Open(dbOpenDynaset, "Data");
    EXPECT_FALSE(rs.IsBOF());
    EXPECT_EQ(Name(rs), "Emil");
    EXPECT_EQ(rs.GetRecordCount(), 5);
    rs.MoveLast();
    EXPECT_EQ(Name(rs), "Anna");
    EXPECT_EQ(rs.GetAbsolutePosition(), 4);
    // The step past the last row is allowed and leads to EOF, where the position is -1. It is the
    // next step from there that raises the error.
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.GetAbsolutePosition(), -1);
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), DaoError::kNoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rs.GetFieldValue(0); }), DaoError::kNoCurrentRecord);
    // EOF counts as the place after the last row, here 5, so moving by -2 arrives at 3, which is
    // Bert.
    rs.Move(-2);
    EXPECT_EQ(Name(rs), "Bert");
    // Moving far beyond the beginning stops at BOF without an error; a further step back from
    // there fails.
    rs.Move(-10);
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_EQ(ErrorOf([&] { rs.MovePrev(); }), DaoError::kNoCurrentRecord);
    rs.SetAbsolutePosition(2);
    EXPECT_EQ(Name(rs), "Carla");

    CDaoRecordset empty(&m_db);
    // The filter is joined to a statement that has no WHERE of its own. No row is a folder, so BOF
    // and EOF are both true and even MoveFirst has no row to go to.
    empty.m_strFilter = "Folder = True";
    empty.Open(dbOpenDynaset, "Select * From [Data] ");
    EXPECT_TRUE(empty.IsBOF());
    EXPECT_TRUE(empty.IsEOF());
    EXPECT_EQ(empty.GetRecordCount(), 0);
    EXPECT_EQ(ErrorOf([&] { empty.MoveFirst(); }), DaoError::kNoCurrentRecord);
}

TEST_F(DaoRecordsetTest, FindMovesToMatchingRowsAndStaysPutWithoutOne)
{
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenDynaset, "SELECT Name, Parent FROM Data ORDER BY Name");
    EXPECT_TRUE(rs.FindFirst("Name like 'C*' OR Name = 'Emil'"));
    EXPECT_EQ(Name(rs), "Carla");
    // The search starts after the current row, so it goes on from Carla to Emil. The third search
    // finds nothing more and leaves the recordset on Emil.
    EXPECT_TRUE(rs.FindNext("Name like 'C*' OR Name = 'Emil'"));
    EXPECT_EQ(Name(rs), "Emil");
    EXPECT_FALSE(rs.FindNext("Name like 'C*' OR Name = 'Emil'"));
    EXPECT_EQ(Name(rs), "Emil");
    EXPECT_TRUE(rs.FindLast("Parent = ?", {COleVariant(-1)}));
    EXPECT_EQ(Name(rs), "Emil");
    // Searches backwards from Emil: Dora and Carla are not below 'C', so Bert is the first match.
    EXPECT_TRUE(rs.FindPrev("Name < 'C'"));
    EXPECT_EQ(Name(rs), "Bert");
    EXPECT_FALSE(rs.FindFirst("Name = ?", {COleVariant("Zora")}));
    EXPECT_EQ(Name(rs), "Bert");

    // Filter values belong to their filter; a filter set afterwards as text has none.
    CDaoRecordset filtered(&m_db);
    // The value is handed over with the filter. When m_strFilter is replaced below, the new text
    // has no placeholder, and a value kept from here would have nothing to bind to.
    filtered.SetFilter("Name = ?", {COleVariant("Dora")});
    filtered.Open(dbOpenDynaset, "Data");
    EXPECT_EQ(filtered.GetRecordCount(), 1);
    filtered.m_strFilter = "Name > 'C'";
    filtered.Requery();
    // Carla, Dora and Emil sort after 'C'.
    EXPECT_EQ(filtered.GetRecordCount(), 3);

    // The place list's prefix search on a join: rows are told apart by their values.
    CDaoRecordset joined(&m_db);
    // Both columns are called Name and no key is selected, so a found row has to be located in the
    // result by the values it holds.
    joined.Open(dbOpenDynaset, "SELECT a.Name, b.Name FROM Data AS a INNER JOIN Data AS b ON a.ID = b.ID "
                               "ORDER BY a.Name");
    EXPECT_TRUE(joined.FindFirst("a.Name like 'Do*'"));
    EXPECT_EQ(joined.GetAbsolutePosition(), 3);

    // A row changed here is found by what it holds now.
    rs.FindFirst("Name = 'Anna'");
    rs.Edit();
    rs.SetFieldValue("Parent", COleVariant(-7));
    rs.Update();
    // Leaves the changed row first, so that the search really has to find it again by its new
    // value.
    rs.MoveLast();
    EXPECT_TRUE(rs.FindFirst("Parent = -7"));
    EXPECT_EQ(Name(rs), "Anna");
}

TEST_F(DaoRecordsetTest, CounterIsReadableBeforeUpdateAndNeverGivenTwice)
{
    CDaoRecordset rs(&m_db);
    // No row has the number 0, so the recordset opens empty; AddNew works on it all the same.
    rs.Open(dbOpenDynaset, "SELECT Data.Name, Data.Parent, Data.Child, Data.Folder, Data.ID FROM Data "
                           "WHERE (((Data.ID) = 0));");
    EXPECT_TRUE(rs.IsEOF());
    rs.AddNew();
    const long reserved = rs.GetFieldValue("ID").AsLong();
    // SetUp used 1 to 5. The number is known before Update, so a caller can refer to the new row
    // before it is written.
    EXPECT_EQ(reserved, 6);
    rs.SetFieldValue("Name", COleVariant("Kinder"));
    rs.SetFieldValue("Folder", COleVariant::FromBool(TRUE));
    rs.SetFieldValue("Child", COleVariant(-2));
    rs.Update();
    // Update has ended the AddNew, so setting a field now fails for lack of an open edit.
    EXPECT_EQ(ErrorOf([&] { rs.SetFieldValue("ID", COleVariant(99)); }), DaoError::kUpdateWithoutEdit);

    CDaoRecordset check(&m_db);
    check.SetFilter("ID = ?", {COleVariant(reserved)});
    check.Open(dbOpenDynaset, "Data");
    ASSERT_FALSE(check.IsEOF());
    EXPECT_EQ(Name(check), "Kinder");
    EXPECT_TRUE(check.GetFieldValue("Folder").AsBool());
    // A yes/no field that is true reads as -1 when taken as a number, not as 1.
    EXPECT_EQ(check.GetFieldValue("Folder").AsLong(), -1);
    // Removes the row with the highest number. If the next number came from the largest one
    // present, 6 would be given again; the check below expects 7.
    check.Delete();

    // Deleted or cancelled numbers do not come back.
    EXPECT_EQ(NextId(), 7);
    EXPECT_EQ(NextId(), 8);
    m_db.Execute("INSERT INTO Data (Name) VALUES ('Fritz')");
    CDaoRecordset fritz(&m_db);
    fritz.Open(dbOpenDynaset, "SELECT ID FROM Data WHERE Name = 'Fritz'");
    // A plain INSERT draws on the same counter: 7 and 8 went to the cancelled rows, so Fritz gets
    // 9.
    EXPECT_EQ(fritz.GetFieldValue(0).AsLong(), 9);
}

TEST_F(DaoRecordsetTest, EditUpdateAndDeleteWriteTheCurrentRow)
{
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenDynaset, "SELECT Name, Geburtsdatum, TimeZone FROM Data ORDER BY Name");
    rs.MoveNext();  // Bert
    rs.Edit();
    rs.SetFieldValue("Geburtsdatum", COleVariant(COleDateTime(1879, 3, 14, 11, 30, 0)));
    rs.SetFieldValue("TimeZone", COleVariant("0,6667"));  // text with a decimal comma
    rs.Update();
    EXPECT_EQ(Name(rs), "Bert");
    EXPECT_EQ(rs.GetFieldValue("Geburtsdatum").AsDate(), COleDateTime(1879, 3, 14, 11, 30, 0));
    EXPECT_DOUBLE_EQ(rs.GetFieldValue("TimeZone").AsDouble(), 0.6667);

    // Values a field cannot take are refused when they are set; nothing is written.
    rs.Edit();
    EXPECT_EQ(ErrorOf([&] { rs.SetFieldValue("Geburtsdatum", COleVariant("kein Datum")); }),
              DaoError::kTypeConversion);
    // The field is TEXT(50), so 51 characters are one too many. The edit survived the refused date
    // before it, or this call would report a missing edit instead.
    EXPECT_EQ(ErrorOf([&] { rs.SetFieldValue("Name", COleVariant(std::string(51, 'x'))); }),
              DaoError::kFieldTooSmall);
    rs.CancelUpdate();

    rs.MoveFirst();  // Anna
    rs.Delete();
    // After Delete the recordset still stands on the deleted row, whose fields can no longer be
    // read. The caller has to move on before reading.
    EXPECT_EQ(ErrorOf([&] { rs.GetFieldValue(0); }), DaoError::kRecordDeleted);
    rs.MoveNext();
    EXPECT_EQ(Name(rs), "Bert");
    EXPECT_EQ(rs.GetRecordCount(), 4);
    // Runs the query again and starts on its first row, which is now Bert.
    rs.Requery();
    EXPECT_EQ(rs.GetRecordCount(), 4);
    EXPECT_EQ(Name(rs), "Bert");

    CDaoRecordset snapshot(&m_db);
    snapshot.Open(dbOpenSnapshot, "Data");
    EXPECT_EQ(ErrorOf([&] { snapshot.Edit(); }), DaoError::kReadOnly);
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), DaoError::kUpdateWithoutEdit);
}

// A recordset with members bound to fields, as the persons recordset binds them.
class PersonRecordset : public CDaoRecordset {
public:
    // m_nFields must equal the number of DFX calls in DoFieldExchange; a newly bound member needs
    // both changed.
    explicit PersonRecordset(CDaoDatabase* db) : CDaoRecordset(db) { m_nFields = 6; }
    // The statement used when Open is called without one.
    std::string GetDefaultSQL() override { return "Select * From [Data] "; }
    // The same list of calls loads the members from the row and supplies them for writing, so a
    // column is bound in one place for both directions. The columns are matched by name, so a
    // statement that lacks one of them fails on Open.
    void DoFieldExchange(CDaoFieldExchange* pFX) override
    {
        pFX->SetFieldType(CDaoFieldExchange::outputColumn);
        DFX_Long(pFX, "[ID]", m_ID);
        DFX_Bool(pFX, "[Folder]", m_Folder);
        DFX_Long(pFX, "[Parent]", m_Parent);
        DFX_Text(pFX, "[Name]", m_Name, 255);
        DFX_DateTime(pFX, "[Geburtsdatum]", m_Geburtsdatum);
        DFX_Double(pFX, "[TimeZone]", m_TimeZone);
    }

    long m_ID = 0;
    BOOL m_Folder = FALSE;
    long m_Parent = 0;
    std::string m_Name;
    COleDateTime m_Geburtsdatum;
    double m_TimeZone = 0.0;
};

TEST_F(DaoRecordsetTest, BoundMembersFollowTheRowAndOnlyChangedOnesAreWritten)
{
    PersonRecordset rs(&m_db);
    rs.m_strFilter = "[ID] = 2";
    rs.Open();
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.m_Name, "Bert");
    EXPECT_EQ(rs.m_Parent, -1);
    // The rows of SetUp have no birth date. The NULL arrives as the status of the date object, so
    // a caller must check the status before using the date.
    EXPECT_EQ(rs.m_Geburtsdatum.GetStatus(), COleDateTime::null);

    // Resets the members for the new row, so the name of Bert does not carry over, and m_ID
    // receives the reserved number.
    rs.AddNew();
    EXPECT_EQ(rs.m_ID, 6);  // the new row's number, before Update
    EXPECT_EQ(rs.m_Name, "");
    // The members are assigned directly, without SetFieldValue; Update finds out which of them
    // have changed.
    rs.m_Name = "O'Brien";
    rs.m_Folder = TRUE;
    rs.m_Geburtsdatum = COleDateTime(1749, 8, 28, 12, 0, 0);
    rs.Update();
    EXPECT_EQ(rs.m_Name, "Bert");  // back on the row that was current before

    PersonRecordset added(&m_db);
    added.SetFilter("Name = ?", {COleVariant("O'Brien")});
    added.Open();
    ASSERT_FALSE(added.IsEOF());
    EXPECT_EQ(added.m_ID, 6);
    EXPECT_EQ(added.m_Folder, TRUE);
    EXPECT_EQ(added.m_Geburtsdatum, COleDateTime(1749, 8, 28, 12, 0, 0));
    // m_Parent was not assigned after AddNew, so the column holds NULL and not the 0 that a member
    // would suggest.
    EXPECT_EQ(added.GetFieldValue("Parent").IsNull(), true);  // untouched members stay unwritten

    added.Edit();
    added.m_TimeZone = -4.5;
    added.Update();
    // Reads the row again, so that the checks see what was stored and not merely what was assigned
    // to the member. The value of the filter is still in force here.
    added.Requery();
    EXPECT_DOUBLE_EQ(added.m_TimeZone, -4.5);
    EXPECT_EQ(added.m_Name, "O'Brien");

    PersonRecordset wrong(&m_db);
    // The statement delivers Name alone while the class also binds ID and others, and this already
    // fails on Open.
    EXPECT_EQ(ErrorOf([&] { wrong.Open(dbOpenDynaset, "SELECT Name FROM Data"); }), DaoError::kItemNotFound);
}

}  // namespace
