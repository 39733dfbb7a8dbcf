// A database whose writer was killed in the middle of a transaction, opened through the
// data layer as any part of the program opens it: the journal beside it is rolled back
// before anything reads the file, only after the file and the journal are copied beside
// it, and the file is checked afterwards. A journal that does not belong to the file,
// one cut to nothing or damaged, a file or folder that cannot be written: each ends as
// the table says, and every message says what is true.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "CDaoDatabase.h"
#include "DatabaseFaultsTestSupport.h"
#include "InterruptedWrite.h"
#include "MessageCapture.h"

namespace {

namespace fs = std::filesystem;

enum class Protect { Nothing, File, Folder };

struct JournalCase {
    const char* name;
    Protect protect;
    InterruptedWrite outcome;
    bool copiesKept;          // the file and its journal as they were, beside the file
    const char* said;         // a word of the one message; null: the layer says nothing
};

std::ostream& operator<<(std::ostream& out, const JournalCase& c) { return out << c.name; }

const char* const kTable = "AstroTexte";

class JournalBesideTheFile : public testing::TestWithParam<JournalCase> {
protected:
    void SetUp() override
    {
        m_folder = kztest::MakeTempDir(GetParam().name);
        m_path = m_folder + "/Klienten.mdb";
        m_backup = m_folder + "/Sicherung.bin";
        {
            CDaoDatabase db;
            db.Create(m_path);
            db.Execute(std::string("CREATE TABLE ") + kTable + " (ID COUNTER, Titel TEXT(255))");
            db.Execute(std::string("INSERT INTO ") + kTable + " (Titel) VALUES ('Anfang')");
        }
        Run(Insert(250, "Alt", 200));
        // A backup of an earlier day: other rows, so its pages lie differently.
        fs::copy_file(m_path, m_backup);
        Run(std::string("DELETE FROM ") + kTable + " WHERE Titel LIKE 'Alt %'");
        Run(Insert(500, "Fest", 100));
        m_committed = Rows();
        ASSERT_TRUE(kzfaults::KillWriterMidTransaction(
            m_path, "SELECT 1;",
            std::string("UPDATE ") + kTable + " SET Titel = Titel || hex(randomblob(300)) WHERE ID < (SELECT min(ID) FROM " +
                kTable + ") + 60;"));
    }
    void TearDown() override { ForgetInterruptedWrites(); }

    static std::string Insert(int rows, const char* word, int bytes)
    {
        return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(rows) +
               ") INSERT INTO " + kTable + " (Titel) SELECT '" + word + " ' || i || hex(randomblob(" +
               std::to_string(bytes) + ")) FROM n";
    }

    // A statement of the engine's own dialect, committed.
    void Run(const std::string& sql) const
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(m_path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        CGermanCollation::Register(db);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    std::string Rows() const
    {
        return kzfaults::RowsOf(m_path, std::string("SELECT ID, Titel FROM ") + kTable + " ORDER BY ID");
    }

    std::string Journal() const { return JournalOf(m_path); }

    // The copies beside the file.
    std::set<std::string> Copies() const
    {
        std::set<std::string> copies;
        for (const auto& entry : fs::directory_iterator(m_folder))
            if (entry.path().extension() == ".bak")
                copies.insert(entry.path().string());
        return copies;
    }

    // The error code a read-only opening meets, as the test whether a group's file is a
    // text database opens it; 0 when it opens.
    long OpenReadOnly() const
    {
        try {
            CDaoDatabase db;
            db.Open(m_path, FALSE, TRUE);
            return 0;
        } catch (const CDaoException& e) {
            return e.GetErrorCode();
        }
    }

    std::string m_folder, m_path, m_backup, m_committed;
};

void ExpectNoAdviceToLoseIt(const std::string& text)
{
    for (const char* advice : {"lösch", "Lösch", "entfern", "Entfern", "ersetz", "an ihre Stelle", "Sicherungskopie"})
        EXPECT_EQ(text.find(advice), std::string::npos) << advice << " in " << text;
}

TEST_P(JournalBesideTheFile, EndsAsTheTableSaysAndSaysWhatIsTrue)
{
    const JournalCase& c = GetParam();
    if (std::string(c.name) == "JournalOfAnotherCopy")
        fs::copy_file(m_backup, m_path, fs::copy_options::overwrite_existing);
    if (std::string(c.name) == "JournalOfNoBytes")
        fs::resize_file(Journal(), 0);
    if (std::string(c.name) == "DamagedJournalBytes") {
        std::fstream journal(Journal(), std::ios::in | std::ios::out | std::ios::binary);
        journal.seekp(2000);
        journal << std::string(64, 'Z');
    }
    const std::string fileBefore = kzfaults::FileChecksum(m_path);
    const std::string journalBefore = kzfaults::FileChecksum(Journal());
    const auto sizeBefore = fs::file_size(m_path);

    kztest::MessageCapture boxes;
    long code = 0;
    {
        std::unique_ptr<kzfaults::ReadOnlyFile> readOnly;
        if (c.protect != Protect::Nothing) {
            readOnly = std::make_unique<kzfaults::ReadOnlyFile>(c.protect == Protect::File ? m_path : m_folder);
            ASSERT_TRUE(readOnly->Ok());
        }
        code = OpenReadOnly();
        if (c.outcome == InterruptedWrite::NeedsWriteAccess) {
            // The engine was not let near the file: not a page of it rolled back.
            EXPECT_EQ(code, DaoError::kUnfinishedWrite);
            EXPECT_EQ(kzfaults::FileChecksum(m_path), fileBefore);
            EXPECT_EQ(fs::file_size(m_path), sizeBefore);
            EXPECT_TRUE(kzfaults::JournalWaits(m_path));
        }
    }
    EXPECT_EQ(c.copiesKept ? 2u : 0u, Copies().size());
    if (!c.said) {
        EXPECT_EQ(boxes.Count(), 0u);
    } else {
        ASSERT_EQ(boxes.Count(), 1u);
        const std::string& text = boxes.Messages()[0].text;
        for (const std::string& part : {m_path, std::string("Klienten.mdb-journal"), std::string(c.said)})
            EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        for (const std::string& copy : Copies())
            EXPECT_NE(text.find(copy), std::string::npos) << copy << " in " << text;
        ExpectNoAdviceToLoseIt(text);
    }
    switch (c.outcome) {
    case InterruptedWrite::Finished:
        EXPECT_EQ(code, 0);
        EXPECT_EQ(Rows(), m_committed);
        EXPECT_EQ(kzfaults::IntegrityOf(m_path), "ok\n");
        break;
    case InterruptedWrite::NeedsWriteAccess:
        // With write access the next opening finishes the write, without a word.
        EXPECT_EQ(OpenReadOnly(), 0);
        EXPECT_EQ(boxes.Count(), 0u);
        EXPECT_TRUE(Copies().empty());
        EXPECT_EQ(Rows(), m_committed);
        break;
    default: {
        EXPECT_EQ(code, DaoError::kDatabaseDamaged);
        EXPECT_NE(kzfaults::IntegrityOf(m_path), "ok\n");
        if (c.copiesKept) {
            // The copies hold the file and the journal as they were before the rollback.
            for (const std::string& copy : Copies()) {
                const bool journal = copy.ends_with("-journal.bak");
                EXPECT_EQ(kzfaults::FileChecksum(copy), journal ? journalBefore : fileBefore) << copy;
            }
        } else {
            EXPECT_EQ(kzfaults::FileChecksum(m_path), fileBefore);
            EXPECT_TRUE(fs::exists(Journal()));
        }
        // Nothing of this run writes to the file, and the user is not told again.
        const std::string after = kzfaults::FileChecksum(m_path);
        try {
            CDaoDatabase db;
            db.Open(m_path);
            db.Execute(std::string("INSERT INTO ") + kTable + " (Titel) VALUES ('Neu')");
            ADD_FAILURE() << "written";
        } catch (const CDaoException& e) {
            EXPECT_EQ(e.GetErrorCode(), DaoError::kDatabaseDamaged);
        }
        EXPECT_EQ(OpenReadOnly(), DaoError::kDatabaseDamaged);
        EXPECT_EQ(kzfaults::FileChecksum(m_path), after);
        EXPECT_EQ(boxes.Count(), 1u);
        // A new start, the journal gone or not: the file is refused again, once.
        boxes.Clear();
        ForgetInterruptedWrites();
        EXPECT_EQ(OpenReadOnly(), DaoError::kDatabaseDamaged);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_NE(boxes.Messages()[0].text.find(m_path), std::string::npos) << boxes.Messages()[0].text;
        for (const std::string& copy : Copies())
            EXPECT_NE(boxes.Messages()[0].text.find(copy), std::string::npos) << copy;
        ExpectNoAdviceToLoseIt(boxes.Messages()[0].text);
        EXPECT_EQ(kzfaults::FileChecksum(m_path), after);
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JournalBesideTheFile,
    testing::Values(
        JournalCase{"OwnJournal", Protect::Nothing, InterruptedWrite::Finished, false, nullptr},
        JournalCase{"JournalOfAnotherCopy", Protect::Nothing, InterruptedWrite::Damaged, true, "beschädigt"},
        JournalCase{"JournalOfNoBytes", Protect::Nothing, InterruptedWrite::Damaged, false, "leer (0 Byte)"},
        JournalCase{"DamagedJournalBytes", Protect::Nothing, InterruptedWrite::Damaged, true, "beschädigt"},
        JournalCase{"ReadOnlyFile", Protect::File, InterruptedWrite::NeedsWriteAccess, false, nullptr},
        JournalCase{"ReadOnlyFolder", Protect::Folder, InterruptedWrite::NeedsWriteAccess, false, nullptr}),
    [](const testing::TestParamInfo<JournalCase>& info) { return info.param.name; });

}  // namespace
