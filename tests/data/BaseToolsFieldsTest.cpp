// The upgrade's field description and the adding of the field it describes: the reset
// values, the ordinal count, an existing name reported once, and a new table that is
// appended with its first field or not kept at all.
#include <string>

#include <gtest/gtest.h>

#include "CBaseTools.h"
#include "DaoHelpers.h"
#include "MessageCapture.h"
#include "dao/CDaoDatabase.h"
#include "dao/CDaoTableDef.h"

namespace {

class BaseToolsFields : public testing::Test {
protected:
    void SetUp() override
    {
        m_path = kztest::MakeTempDir("basetools") + "/p.mdb";
        m_db.Create(m_path);
        m_db.Execute("CREATE TABLE Data (ID INTEGER, Name TEXT)");
    }
    // Sets only name, type and size. The other members, the ordinal among them, stay as the last
    // reset or AddField left them.
    void Describe(const char* name, short type, long size)
    {
        tools.m_fieldInfo.m_strName = name;
        tools.m_fieldInfo.m_nType = type;
        tools.m_fieldInfo.m_lSize = size;
    }
    // Reads the names through a table definition of its own, so the answer comes from the database
    // and not from the object the test has been changing.
    std::vector<std::string> FieldNames(const std::string& table)
    {
        CDaoTableDef def(&m_db);
        def.Open(table);
        std::vector<std::string> names;
        for (short i = 0; i < def.GetFieldCount(); ++i) {
            CDaoFieldInfo info;
            def.GetFieldInfo(i, info);
            names.push_back(info.m_strName);
        }
        return names;
    }

    std::string m_path;
    CDaoDatabase m_db;
    CBaseTools tools;
    // As a member it is in place before SetUp and catches the boxes of the whole test.
    kztest::MessageCapture boxes;
};

TEST_F(BaseToolsFields, ResetClearsTheDescriptionAndTheOrdinalOnlyWhenAsked)
{
    for (BOOL resetOrdinal : {FALSE, TRUE}) {
        CDaoFieldInfo& f = tools.m_fieldInfo;
        // Refilled in each round, with every member checked below set to something other than its
        // reset value, so one that was skipped would show.
        f = {"Alt", dbText, 50, dbVariableField, 7, true, true, 0, "", "", "", "x>0", "x", "1"};
        tools.ResetFieldInfo(resetOrdinal);
        EXPECT_EQ(f.m_strName, "");
        // -1 stands for no type, which the engine refuses; the last test relies on that.
        EXPECT_EQ(f.m_nType, -1);
        EXPECT_EQ(f.m_lSize, 0);
        EXPECT_EQ(f.m_lAttributes, dbUpdatableField);
        EXPECT_FALSE(f.m_bRequired);
        EXPECT_FALSE(f.m_bAllowZeroLength);
        EXPECT_EQ(f.m_strValidationRule, "");
        EXPECT_EQ(f.m_strValidationText, "");
        EXPECT_EQ(f.m_strDefaultValue, "");
        EXPECT_EQ(f.m_nOrdinalPosition, resetOrdinal ? 0 : 7);
    }
}

TEST_F(BaseToolsFields, FieldsGoIntoAnExistingTableOnceEach)
{
    CDaoTableDef table(&m_db);
    table.Open("Data");
    tools.m_pDatabase = &m_db;
    tools.m_pTableDef = &table;
    // Data is already in the database, so AddField must not try to append the table again.
    tools.m_bAppended = TRUE;
    Describe("Temp", dbDate, 8);
    EXPECT_TRUE(tools.AddField());
    Describe("MW", dbBoolean, 1);
    EXPECT_TRUE(tools.AddField());
    EXPECT_EQ(tools.m_nFieldsAdded, 2);
    // Counts the fields added through this object, starting at 0. The two columns the table had
    // before are not included.
    EXPECT_EQ(tools.m_fieldInfo.m_nOrdinalPosition, 2);
    EXPECT_EQ(tools.m_fieldInfo.m_strName, "");  // cleared for the next field
    EXPECT_EQ(boxes.Count(), 0u);

    // The description was cleared after the last success, so the name has to be set again to
    // provoke the clash.
    Describe("MW", dbBoolean, 1);
    EXPECT_FALSE(tools.AddField());
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Messages()[0].text, "Ein Feld „MW“ gibt es in der Tabelle „Data“ bereits; es wurde nicht noch "
                                        "einmal angelegt.\nDatenbank: " + m_path);
    EXPECT_EQ(tools.m_nFieldsAdded, 2);
    EXPECT_EQ(FieldNames("Data"), (std::vector<std::string>{"ID", "Name", "Temp", "MW"}));
}

TEST_F(BaseToolsFields, ANewTableIsAppendedWithItsFirstFieldOrNotKept)
{
    CDaoTableDef table(&m_db);
    // The definition is not yet in the database, and m_bAppended is left unset. The first AddField
    // therefore has to append the table along with its field, and the second finds it there.
    table.Create("Neu");
    tools.m_pDatabase = &m_db;
    tools.m_pTableDef = &table;
    tools.m_strTableName = "Neu";
    Describe("TextID", dbText, 0);
    EXPECT_TRUE(tools.AddField());
    EXPECT_TRUE(tools.m_bAppended);
    Describe("Titel", dbMemo, 0);
    EXPECT_TRUE(tools.AddField());
    EXPECT_EQ(FieldNames("Neu"), (std::vector<std::string>{"TextID", "Titel"}));

    // A first field the engine refuses: the new table is not kept.
    CDaoTableDef broken(&m_db);
    broken.Create("Kaputt");
    // A second object starts with a clean description and a count of 0, untouched by the successes
    // above.
    CBaseTools other;
    other.m_pDatabase = &m_db;
    other.m_pTableDef = &broken;
    other.m_strTableName = "Kaputt";
    other.m_fieldInfo.m_strName = "Feld";  // type -1: no type at all
    EXPECT_FALSE(other.AddField());
    EXPECT_FALSE(other.m_bAppended);
    // Checked in the database itself, since a cleared flag alone would not prove that no table was
    // left there.
    EXPECT_FALSE(DaoTableExists(&m_db, "Kaputt"));
    EXPECT_EQ(other.m_nFieldsAdded, 0);
}

}  // namespace
