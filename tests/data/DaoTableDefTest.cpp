// Table definitions: making tables and fields, reading their descriptions, and changing
// the layout of a table that holds rows.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CDaoDatabase.h"
#include "CDaoRecordset.h"
#include "CDaoTableDef.h"
#include "MessageCapture.h"

namespace {

// Gives the code of the exception thrown by the call, or 0 if it went through, so that a success
// can be checked in the same way as a failure.
long ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const CDaoException& e) {
        return e.GetErrorCode();
    }
    return 0;
}

// Lists the names by field index, so a comparison with the result checks the order of the fields
// as well as their presence.
std::vector<std::string> FieldNames(CDaoTableDef& td)
{
    std::vector<std::string> names;
    for (short i = 0; i < td.GetFieldCount(); ++i) {
        CDaoFieldInfo info;
        td.GetFieldInfo(i, info);
        names.push_back(info.m_strName);
    }
    return names;
}

class DaoTableDefTest : public testing::Test {
protected:
    void SetUp() override { m_db.Create(kztest::MakeTempDir("tabledef") + "/t.mdb"); }
    CDaoDatabase m_db;
};

TEST_F(DaoTableDefTest, FieldsReadBackWithTheirTypesSizesAndAttributes)
{
    CDaoTableDef td(&m_db);
    td.Create("Alles");
    // The size and attributes handed to CreateField stand next to those expected when the field is
    // read back, as the two need not be equal.
    struct Case {
        const char* name;
        short type;
        long size;
        long attributes;
        long expectedSize;
        long expectedAttributes;
    };
    // Attributes of 0 come back completed with fixed or variable and updatable. The counter is the
    // exception: it reads back without dbUpdatableField. A text field of size 0 gets 255, while a
    // memo keeps 0.
    const Case cases[] = {
        {"ID", dbLong, 4, dbAutoIncrField, 4, dbFixedField | dbAutoIncrField},
        {"Flag", dbBoolean, 1, 0, 1, dbFixedField | dbUpdatableField},
        {"Klein", dbByte, 1, 0, 1, dbFixedField | dbUpdatableField},
        {"Mittel", dbInteger, 2, 0, 2, dbFixedField | dbUpdatableField},
        {"Zahl", dbLong, 4, 0, 4, dbFixedField | dbUpdatableField},
        {"Geld", dbCurrency, 8, 0, 8, dbFixedField | dbUpdatableField},
        {"Einfach", dbSingle, 4, 0, 4, dbFixedField | dbUpdatableField},
        {"Doppelt", dbDouble, 8, 0, 8, dbFixedField | dbUpdatableField},
        {"Datum", dbDate, 8, 0, 8, dbFixedField | dbUpdatableField},
        {"Kurz", dbText, 50, 0, 50, dbVariableField | dbUpdatableField},
        {"Ohne", dbText, 0, 0, 255, dbVariableField | dbUpdatableField},
        {"Notiz", dbMemo, 0, 0, 0, dbVariableField | dbUpdatableField},
        {"Bild", dbLongBinary, 0, 0, 0, dbVariableField | dbUpdatableField},
    };
    for (const Case& c : cases)
        td.CreateField(c.name, c.type, c.size, c.attributes);
    // The fields are collected in the definition first, and Append then makes the table in the
    // database. A second definition can open it only after that.
    td.Append();

    CDaoTableDef opened(&m_db);
    opened.Open("alles");  // names compare without regard to case
    // Must stop the test on a difference, because the loop uses the field index to read from
    // cases.
    ASSERT_EQ(opened.GetFieldCount(), static_cast<short>(std::size(cases)));
    for (short i = 0; i < opened.GetFieldCount(); ++i) {
        CDaoFieldInfo info;
        opened.GetFieldInfo(i, info);
        const Case& c = cases[i];
        EXPECT_EQ(info.m_strName, c.name);
        EXPECT_EQ(info.m_nType, c.type) << c.name;
        EXPECT_EQ(info.m_lSize, c.expectedSize) << c.name;
        EXPECT_EQ(info.m_lAttributes, c.expectedAttributes) << c.name;
        EXPECT_EQ(info.m_nOrdinalPosition, i);
    }
}

TEST_F(DaoTableDefTest, MistakesAreReportedWithTheEnginesErrors)
{
    CDaoTableDef td(&m_db);
    EXPECT_EQ(ErrorOf([&] { td.Open("Nirgends"); }), DaoError::kItemNotFound);
    td.Create("Orte");
    // The failed Append does not spoil the definition: fields are added to the same object
    // afterwards and the later Append succeeds.
    EXPECT_EQ(ErrorOf([&] { td.Append(); }), DaoError::kNoFieldDefined);
    td.CreateField("OrtsName", dbText, 50);
    // Names of fields are compared without regard to case, so this is the same field again. The
    // rejected fields leave the one valid field in place.
    EXPECT_EQ(ErrorOf([&] { td.CreateField("ortsname", dbText, 50); }), DaoError::kFieldDefinedTwice);
    EXPECT_EQ(ErrorOf([&] { td.CreateField("Orts.Name", dbText, 50); }), DaoError::kInvalidName);
    EXPECT_EQ(ErrorOf([&] { td.CreateField("Seltsam", 42, 0); }), DaoError::kTypeConversion);
    td.Append();

    CDaoTableDef again(&m_db);
    again.Create("ORTE");
    // Create has accepted a name that is already taken; the clash with "Orte" is noticed on
    // Append, when the table is to be made.
    again.CreateField("X", dbLong, 4);
    EXPECT_EQ(ErrorOf([&] { again.Append(); }), DaoError::kObjectExists);
    // An invalid name, by contrast, is refused by Create itself, before there is any field.
    EXPECT_EQ(ErrorOf([&] { CDaoTableDef bad(&m_db); bad.Create("Länder]"); }), DaoError::kInvalidName);
    EXPECT_EQ(ErrorOf([&] { m_db.DeleteTableDef("Nirgends"); }), DaoError::kItemNotFound);
    CDaoFieldInfo info;
    EXPECT_EQ(ErrorOf([&] { td.GetFieldInfo("Laengengrad", info); }), DaoError::kItemNotFound);
    EXPECT_EQ(m_db.GetTableDefCount(), 1);
}

TEST_F(DaoTableDefTest, TablesAndFieldsAreRenamedAddedAndDroppedWithTheirRows)
{
    m_db.Execute("CREATE TABLE [Länder_GER] (LandNummer LONG, LandName TEXT(50))");
    m_db.Execute("CREATE TABLE Orte (OrtsNummer COUNTER, OrtsName TEXT(50), [Längengrad] TEXT(6), Alt LONG)");
    m_db.Execute("INSERT INTO [Länder_GER] VALUES (1, 'Deutschland')");
    // The longitude is text with a letter O in the middle. It must come through the changes below
    // character by character.
    m_db.Execute("INSERT INTO Orte (OrtsName, [Längengrad], Alt) VALUES ('Ulm', '009O59', 1)");

    CDaoTableDef land(&m_db);
    land.Open("Länder_GER");
    land.SetName("Laender_GER");
    CDaoTableDef orte(&m_db);
    orte.Open("Orte");
    orte.SetFieldName("Längengrad", "Laengengrad");
    orte.DeleteField("Alt");
    orte.CreateField("TTNummer", dbInteger, 2);
    // Without regard to case the new name is already taken, namely by this very table, and that
    // must not count as a clash.
    orte.SetName("orte");  // a change of case only

    CDaoTableDefInfo info;
    // The record count is asked for with AFX_DAO_ALL_INFO; the call for the second table leaves
    // the flag out and checks the name alone.
    m_db.GetTableDefInfo(0, info, AFX_DAO_ALL_INFO);
    EXPECT_EQ(info.m_strName, "Laender_GER");
    EXPECT_EQ(info.m_lRecordCount, 1);
    m_db.GetTableDefInfo(1, info);
    EXPECT_EQ(info.m_strName, "orte");
    // The renamed field keeps its place, the dropped one leaves no gap, and the new one goes to
    // the end.
    EXPECT_EQ(FieldNames(orte), (std::vector<std::string>{"OrtsNummer", "OrtsName", "Laengengrad", "TTNummer"}));

    CDaoRecordset rs(&m_db);
    // There is no join condition, but each table has one row, so the result is a single row
    // holding both values. The statement says Orte although the table is now called orte.
    rs.Open(dbOpenDynaset, "SELECT Orte.OrtsName, Orte.Laengengrad, Laender_GER.LandName FROM Orte, Laender_GER");
    EXPECT_EQ(rs.GetFieldValue("Laengengrad").AsText(), "009O59");
    EXPECT_EQ(rs.GetFieldValue("LandName").AsText(), "Deutschland");

    m_db.DeleteTableDef("Laender_GER");
    EXPECT_EQ(m_db.GetTableDefCount(), 1);
}

// A database none of whose tables ever had a counter has no sqlite_sequence table.
TEST_F(DaoTableDefTest, AFieldIsDroppedFromADatabaseWithoutCounters)
{
    m_db.Execute("CREATE TABLE Data (Name TEXT(50), Alt LONG)");
    m_db.Execute("INSERT INTO Data VALUES ('Ulm', 1)");
    CDaoTableDef data(&m_db);
    data.Open("Data");
    // 0 means that DeleteField threw nothing, although there is no counter state to carry over.
    EXPECT_EQ(ErrorOf([&] { data.DeleteField("Alt"); }), 0);
    EXPECT_EQ(FieldNames(data), std::vector<std::string>{"Name"});
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenDynaset, "SELECT Name FROM Data");
    EXPECT_EQ(rs.GetFieldValue("Name").AsText(), "Ulm");
}

TEST_F(DaoTableDefTest, ATextDateFieldBecomesADateFieldInItsOldPlace)
{
    // The conversion the start-up upgrade makes: new field, copy, drop, rename, move back.
    m_db.Execute("CREATE TABLE Data (Folder YESNO, Parent LONG, Child LONG, ID COUNTER, Name TEXT(50), "
                 "Vorname TEXT(50), Geburtsdatum TEXT(20))");
    // The index lies on a field that is not converted. It has to outlive the rebuilding of the
    // table, which the end of this test checks.
    m_db.Execute("CREATE INDEX ByName ON Data (Name)");
    // The dates are texts with the day first, and the two rows get the numbers 1 and 2.
    for (const char* date : {"31.01.1998", "14.03.1879"})
        m_db.Execute("INSERT INTO Data (Name, Geburtsdatum) VALUES ('x', ?)", {COleVariant(date)});
    CDaoRecordset burn(&m_db);
    burn.Open(dbOpenDynaset, "SELECT ID FROM Data WHERE ID = 0");
    burn.AddNew();  // number 3 is taken and never used
    burn.CancelUpdate();

    CDaoTableDef td(&m_db);
    td.Open("Data");
    // The new field needs a name of its own for now, because the old Geburtsdatum is still there
    // to be read from.
    td.CreateField("Temp", dbDate, 8, dbFixedField | dbUpdatableField);
    // The two recordsets run in step: row n of the source belongs to row n of the target. A sort
    // or filter given to just one of them would put dates into the wrong rows.
    CDaoRecordset source(&m_db), target(&m_db);
    source.Open(dbOpenDynaset, "SELECT Data.Geburtsdatum FROM Data", dbReadOnly);
    target.Open(dbOpenDynaset, "SELECT Data.Temp FROM Data");
    for (; !source.IsEOF(); source.MoveNext(), target.MoveNext()) {
        target.Edit();
        COleDateTime date;
        // A date that cannot be read stops the test before the old field, the only other copy, is
        // dropped.
        ASSERT_TRUE(date.ParseDateTime(source.GetFieldValue(0).AsText()));
        target.SetFieldValue(0, COleVariant(date));
        target.Update();
    }
    // Must come after the copy and before the renaming, since the name Geburtsdatum has to be free
    // for Temp.
    td.DeleteField("Geburtsdatum");
    td.SetFieldName("Temp", "Geburtsdatum");
    // Positions count from 0: Folder, Parent, Child and ID keep 0 to 3, the date takes 4, and Name
    // and Vorname move to 5 and 6.
    td.SetFieldOrdinalPosition("Geburtsdatum", 4);

    EXPECT_EQ(FieldNames(td), (std::vector<std::string>{"Folder", "Parent", "Child", "ID", "Geburtsdatum", "Name",
                                                          "Vorname"}));
    CDaoFieldInfo info;
    td.GetFieldInfo("Geburtsdatum", info);
    EXPECT_EQ(info.m_nType, dbDate);
    EXPECT_EQ(info.m_nOrdinalPosition, 4);
    // ID must still be a counter after the move and not have become a plain number field.
    td.GetFieldInfo("ID", info);
    EXPECT_EQ(info.m_lAttributes & dbAutoIncrField, dbAutoIncrField);

    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenDynaset, "SELECT ID, Geburtsdatum FROM Data ORDER BY Geburtsdatum");
    // The date from 1879 was inserted second, so finding it with ID 2 shows that the copied dates
    // stayed with their rows.
    EXPECT_EQ(rs.GetFieldValue(0).AsLong(), 2);
    EXPECT_EQ(rs.GetFieldValue(1).AsDate(), COleDateTime(1879, 3, 14, 0, 0, 0));
    rs.AddNew();
    EXPECT_EQ(rs.GetFieldValue("ID").AsLong(), 4);  // the rebuilt table still knows 3 was given
    rs.CancelUpdate();
    CDaoRecordset byName(&m_db);
    // sqlite_master is SQLite's own list of tables and indexes, so this asks the file itself
    // whether ByName is still there.
    byName.Open(dbOpenSnapshot, "SELECT name FROM sqlite_master WHERE type = 'index'");
    EXPECT_EQ(byName.GetFieldValue(0).AsText(), "ByName");
}

}  // namespace
