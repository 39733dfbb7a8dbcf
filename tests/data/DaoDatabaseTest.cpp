// Opening and creating database files, running statements and grouping writes.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "CDaoDatabase.h"
#include "CDaoRecordset.h"
#include "CDaoTransaction.h"
#include "MessageCapture.h"

namespace fs = std::filesystem;

namespace {

// Returns the bytes unchanged. A file that cannot be opened also reads as an empty string.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

long CountRows(CDaoDatabase& db, const std::string& table)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, "SELECT * FROM " + table);
    return rs.GetRecordCount();
}

// Turns the outcome of an opening into a number: the error code, or 0 if it succeeded. The
// description is written only on failure.
long OpenError(const std::string& path, std::string* description = nullptr)
{
    CDaoDatabase db;
    try {
        db.Open(path, FALSE, FALSE, ";PWD=3948");
    } catch (const CDaoException& e) {
        if (description)
            *description = e.GetDescription();
        return e.GetErrorCode();
    }
    return 0;
}

TEST(DaoDatabase, OpenRefusesWhatIsNoSqliteDatabaseAndLeavesItAsItWas)
{
    const std::string dir = kztest::MakeTempDir("open");
    // The first bytes of a Jet file of the earlier program versions.
    std::string jet("\x00\x01\x00\x00Standard Jet DB\x00", 20);
    // The length of 20 given above keeps the zero bytes, at which a plain C string would have
    // ended at once. The filler makes the file longer than its header.
    jet.resize(2048, '\x5a');
    WriteAll(dir + "/jet.mdb", jet);
    WriteAll(dir + "/empty.mdb", "");
    WriteAll(dir + "/text.mdb", "Name;Vorname\nMeier;Anna\n");
    std::string badSqlite("SQLite format 3\0", 16);
    // The 16-byte signature is genuine and all after it is nonsense, so a look at the signature
    // alone would let this file pass. Which of two errors results depends on where the damage is
    // noticed, and both are accepted below.
    badSqlite.resize(1024, '\xff');
    WriteAll(dir + "/damaged.mdb", badSqlite);

    struct Case {
        std::string path;
        long code;
    };
    // An empty path counts as a missing file, whereas a folder exists but cannot be opened as one.
    const Case cases[] = {
        {"", DaoError::kFileNotFound},
        {dir + "/missing.mdb", DaoError::kFileNotFound},
        {dir, DaoError::kCannotOpenFile},
        {dir + "/jet.mdb", DaoError::kUnrecognizedFormat},
        {dir + "/empty.mdb", DaoError::kUnrecognizedFormat},
        {dir + "/text.mdb", DaoError::kUnrecognizedFormat},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpenError(c.path), c.code) << c.path;
    const long damaged = OpenError(dir + "/damaged.mdb");
    EXPECT_TRUE(damaged == DaoError::kUnrecognizedFormat || damaged == DaoError::kDatabaseDamaged) << damaged;

    std::string description;
    OpenError(dir + "/jet.mdb", &description);
    EXPECT_NE(description.find("Jet database"), std::string::npos) << description;
    EXPECT_EQ(ReadAll(dir + "/jet.mdb"), jet);
    // SQLite by itself takes an empty file for a new database, so the refusal has to come from the
    // data layer, and the file must keep its zero length.
    EXPECT_EQ(ReadAll(dir + "/empty.mdb"), "");
    // A failed opening must not create the file, as SQLite does when told to open or create.
    EXPECT_FALSE(fs::exists(dir + "/missing.mdb"));
}

TEST(DaoDatabase, CreateNeverTakesOverAnExistingFileAndNamesBareFilesMdb)
{
    const std::string dir = kztest::MakeTempDir("create");
    WriteAll(dir + "/Freunde.mdb", "user data");
    CDaoDatabase db;
    try {
        // The bare name gets .mdb added before the check, so it meets the existing Freunde.mdb.
        db.Create(dir + "/Freunde");
        FAIL() << "created over an existing file";
    } catch (const CDaoException& e) {
        EXPECT_EQ(e.GetErrorCode(), DaoError::kDatabaseExists);
    }
    EXPECT_EQ(ReadAll(dir + "/Freunde.mdb"), "user data");

    // The same object is used again, so a refused Create must leave it fit for another.
    db.Create(dir + "/Kollegen", dbLangGeneral, dbVersion30 | dbEncrypt);
    EXPECT_EQ(db.GetName(), dir + "/Kollegen.mdb");
    db.Execute("CREATE TABLE T (A LONG)");
    db.Close();
    // The file was created without a password, and one in the connect string must not hinder the
    // opening.
    db.Open(dir + "/Kollegen.mdb", FALSE, FALSE, ";PWD=3948");
    EXPECT_EQ(db.GetTableDefCount(), 1);

    CDaoDatabase other;
    EXPECT_THROW(other.Create(dir + "/no/such/folder/x.mdb"), CDaoException);
    // Create makes no missing parent folders, not even the first of them.
    EXPECT_FALSE(fs::exists(dir + "/no"));
}

class DaoDatabaseWrites : public testing::Test {
protected:
    void SetUp() override
    {
        m_path = kztest::MakeTempDir("writes") + "/w.mdb";
        m_db.Create(m_path);
        m_db.Execute("CREATE TABLE Orte (OrtsNummer COUNTER, OrtsName TEXT(50) NOT NULL)");
    }

    void Insert(const char* name)
    {
        m_db.Execute("INSERT INTO Orte (OrtsName) VALUES (?)", {COleVariant(name)});
    }

    std::string m_path;
    CDaoDatabase m_db;
};

TEST_F(DaoDatabaseWrites, TransactionsKeepOrDropTheirWritesWhole)
{
    // The depth goes 1, 2, back to 1 with the inner rollback, and 0 with the commit. Ulm was
    // written at the outer level and stays, Rom at the inner one and goes, which leaves one row.
    m_db.BeginTrans();
    Insert("Ulm");
    m_db.BeginTrans();
    Insert("Rom");
    m_db.Rollback();  // the inner level only
    m_db.CommitTrans();
    EXPECT_EQ(CountRows(m_db, "Orte"), 1);

    m_db.BeginTrans();
    Insert("Kairo");
    m_db.Rollback();
    EXPECT_EQ(CountRows(m_db, "Orte"), 1);
    EXPECT_EQ(m_db.GetTransactionDepth(), 0);

    try {
        m_db.CommitTrans();
        ADD_FAILURE() << "commit without a transaction";
    } catch (const CDaoException& e) {
        EXPECT_EQ(e.GetErrorCode(), DaoError::kTransaction);
    }
}

TEST_F(DaoDatabaseWrites, AFailureInsideAGroupOfWritesLeavesTheDatabaseAsItWas)
{
    Insert("Ulm");
    // The lambda gives the transaction a scope of its own: the exception leaves it before Commit,
    // and the destructor has rolled back by the time the checks below run.
    const auto writePair = [&] {
        CDaoTransaction transaction(m_db);
        Insert("Mailand");
        m_db.Execute("INSERT INTO Orte (OrtsName) VALUES (NULL)");  // refused: required field
        transaction.Commit();
    };
    try {
        writePair();
        ADD_FAILURE() << "a required field took a null";
    } catch (const CDaoException& e) {
        EXPECT_EQ(e.GetErrorCode(), DaoError::kNullNotAllowed);
    }
    // Only Ulm, inserted before the group, is left. Mailand had gone in without error and is taken
    // back with the refused row.
    EXPECT_EQ(CountRows(m_db, "Orte"), 1);
    EXPECT_EQ(m_db.GetTransactionDepth(), 0);
}

TEST_F(DaoDatabaseWrites, ParametersMustMatchAndReadOnlyOpeningsRefuseWrites)
{
    // One placeholder with no value, then with two: both are errors, so a missing value is not
    // silently stored as null.
    EXPECT_THROW(m_db.Execute("INSERT INTO Orte (OrtsName) VALUES (?)"), CDaoException);
    EXPECT_THROW(m_db.Execute("INSERT INTO Orte (OrtsName) VALUES (?)", {COleVariant("a"), COleVariant("b")}),
                 CDaoException);
    Insert("Ulm");
    EXPECT_EQ(m_db.GetRecordsAffected(), 1);
    m_db.Close();

    CDaoDatabase reader;
    // The third argument asks for read-only access. The writing connection was closed first, so
    // the reader is the only one on the file.
    reader.Open(m_path, FALSE, TRUE);
    EXPECT_FALSE(reader.CanUpdate());
    try {
        reader.Execute("DELETE FROM Orte");
        ADD_FAILURE() << "wrote through a read-only opening";
    } catch (const CDaoException& e) {
        EXPECT_EQ(e.GetErrorCode(), DaoError::kReadOnly);
    }
    // Reading still works after the refused delete, and the row is there.
    EXPECT_EQ(CountRows(reader, "Orte"), 1);
}

}  // namespace
