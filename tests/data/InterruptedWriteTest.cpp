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
#include <vector>

#include <gtest/gtest.h>

#include "CDaoDatabase.h"
#include "DatabaseFaultsTestSupport.h"
#include "InterruptedWrite.h"
#include "MessageCapture.h"

namespace {

namespace fs = std::filesystem;

enum class Protect { Nothing, File, Folder };

// What lies beside the file when it is opened.
enum class Scene {
    OwnJournal,           // the journal its own killed writer left
    JournalBesideBackup,  // that journal, and a backup of an earlier day put in the file's place
    JournalOfAnotherFile, // the journal of another file of the same tables and about its size
    JournalOfOlderCopy,   // the journal of a copy made before one more row was saved in the file
    JournalOfSmallerFile, // the journal of another, smaller database
    ChecksumFails,        // its own journal, a byte of a page record's checksum damaged
    SchemaPagesDamaged,   // its own journal, bytes its checksums do not cover damaged, so
                          // that the first read after the rollback fails
    CutShort,             // its own journal after a spilled insert, cut inside a counted record
    NoBytes,              // its own journal cut to nothing
    NoBytesBesideBrokenIndexes,  // a journal of nothing beside a file whose index lost rows
};

enum class Whole { Yes, No, Unknown };

struct JournalCase {
    const char* name;
    Scene scene;
    Protect protect;
    InterruptedWrite outcome;
    bool applied;              // the engine rolled the journal back: the file changed, it is gone
    bool copiesKept;           // the file and its journal as they were, beside the file
    std::vector<std::string> said;  // words of the one message; empty: the layer says nothing
    Whole whole;               // the file, without the journal, passes the full check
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
        m_older = m_folder + "/Aelter.mdb";
        m_intact = m_folder + "/Heil.bin";
        MakeTable(m_path, 250, "Alt");
        if (GetParam().scene == Scene::SchemaPagesDamaged) {
            // Enough tables that their list fills pages of its own beyond the first.
            for (int i = 0; i < 40; ++i)
                Run("CREATE TABLE Notiz" + std::to_string(i) +
                    " (ID INTEGER PRIMARY KEY, Ueberschrift TEXT, Inhalt TEXT, Verfasser TEXT, Datum TEXT)");
        }
        // A backup of an earlier day: other rows, so its pages lie differently.
        fs::copy_file(m_path, m_backup);
        Run(std::string("DELETE FROM ") + kTable + " WHERE Titel LIKE 'Alt %'");
        Run(Insert(500, "Fest", 100));
        // A copy, and one more row saved in the file since.
        fs::copy_file(m_path, m_older);
        Run(std::string("INSERT INTO ") + kTable + " (Titel) VALUES ('Gespeichert')");
        m_committed = Rows();
        fs::copy_file(m_path, m_intact);
    }
    void TearDown() override { ForgetInterruptedWrites(); }

    // A database of the table, with rows of word.
    void MakeTable(const std::string& path, int rows, const char* word) const
    {
        {
            CDaoDatabase db;
            db.Create(path);
            db.Execute(std::string("CREATE TABLE ") + kTable + " (ID COUNTER, Titel TEXT(255))");
            db.Execute(std::string("INSERT INTO ") + kTable + " (Titel) VALUES ('Anfang')");
        }
        Run(Insert(rows, word, 200), path);
    }

    static std::string Insert(int rows, const char* word, int bytes)
    {
        return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(rows) +
               ") INSERT INTO " + kTable + " (Titel) SELECT '" + word + " ' || i || hex(randomblob(" +
               std::to_string(bytes) + ")) FROM n";
    }

    // A statement of the engine's own dialect, committed.
    void Run(const std::string& sql, const std::string& path = {}) const
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2((path.empty() ? m_path : path).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        CGermanCollation::Register(db);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // A writer of path killed in the middle of a transaction that changes rows in place
    // and grows others, or inserts so many that pages spill into the file before it ends.
    static void KillWriter(const std::string& path, bool insert = false, const std::string& first = {})
    {
        const std::string update = std::string("UPDATE ") + kTable + " SET Titel = Titel || hex(randomblob(300)) " +
                                   "WHERE ID < (SELECT min(ID) FROM " + kTable + ") + 60;";
        ASSERT_TRUE(kzfaults::KillWriterMidTransaction(path, "SELECT 1;",
                                                       first + (insert ? Insert(400, "Halb", 300) + ";" : update)));
    }

    // The journal a killed writer of another file left, put beside this file.
    void BringJournalOf(const std::string& other) const
    {
        KillWriter(other);
        fs::copy_file(JournalOf(other), Journal());
    }

    void Prepare(Scene scene)
    {
        switch (scene) {
        case Scene::JournalBesideBackup:
            KillWriter(m_path);
            fs::copy_file(m_backup, m_path, fs::copy_options::overwrite_existing);
            break;
        case Scene::JournalOfAnotherFile:
        case Scene::JournalOfSmallerFile: {
            const bool smaller = scene == Scene::JournalOfSmallerFile;
            const std::string other = m_folder + (smaller ? "/Kinder.adb" : "/Andere.mdb");
            MakeTable(other, smaller ? 30 : 700, smaller ? "Kind" : "Andere");
            BringJournalOf(other);
            break;
        }
        case Scene::JournalOfOlderCopy:
            BringJournalOf(m_older);
            break;
        case Scene::ChecksumFails: {
            KillWriter(m_path);
            const kzfaults::JournalLayout layout = kzfaults::ReadJournalLayout(Journal());
            ASSERT_FALSE(layout.counted.empty());
            // The page's byte 200 from its end is one the checksum adds up.
            kzfaults::SetJournalBytes(Journal(), {layout.counted[0].offset + 4 + layout.pageSize - 200}, 0xA5);
            break;
        }
        case Scene::SchemaPagesDamaged: {
            KillWriter(m_path, true, "CREATE TABLE Spaeter (ID INTEGER PRIMARY KEY, Inhalt TEXT);\n");
            // The first byte of each page (its kind) is not in the checksum: every page but
            // the first is put back as no kind of page at all.
            std::vector<std::uint64_t> kinds;
            for (const auto& record : kzfaults::ReadJournalLayout(Journal()).counted)
                if (record.page != 1)
                    kinds.push_back(record.offset + 4);
            ASSERT_FALSE(kinds.empty());
            kzfaults::SetJournalBytes(Journal(), kinds, 0xFF);
            break;
        }
        case Scene::CutShort: {
            KillWriter(m_path, true);
            const kzfaults::JournalLayout layout = kzfaults::ReadJournalLayout(Journal());
            ASSERT_FALSE(layout.counted.empty());
            fs::resize_file(Journal(), layout.counted.back().offset + layout.pageSize / 2);
            break;
        }
        case Scene::NoBytes:
            KillWriter(m_path);
            fs::resize_file(Journal(), 0);
            break;
        case Scene::NoBytesBesideBrokenIndexes:
            BreakIndex();
            std::ofstream(Journal()).close();
            break;
        default:
            KillWriter(m_path);
            break;
        }
    }

    // An index that holds only every second row while its definition says all: the quick
    // check passes the file, the full check does not.
    void BreakIndex()
    {
        Run(std::string("CREATE INDEX Teil ON ") + kTable + " (ID) WHERE ID % 2 = 0");
        Run("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE INDEX Teil ON " + std::string(kTable) +
            " (ID)' WHERE name = 'Teil'");
        ASSERT_EQ(kzfaults::RowsOf(m_path, "PRAGMA quick_check"), "ok\n");
        ASSERT_NE(kzfaults::IntegrityOf(m_path), "ok\n");
        m_committed = Rows();
    }

    std::string Rows(const std::string& path = {}) const
    {
        return kzfaults::RowsOf(path.empty() ? m_path : path,
                                std::string("SELECT ID, Titel FROM ") + kTable + " ORDER BY ID");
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

    // The file as it is, without the journal beside it.
    std::string Alone() const
    {
        const std::string alone = m_folder + "/Pruefung/Datei.mdb";
        fs::create_directories(fs::path(alone).parent_path());
        fs::copy_file(m_path, alone, fs::copy_options::overwrite_existing);
        return alone;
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

    std::string m_folder, m_path, m_backup, m_older, m_intact, m_committed;
};

void ExpectNoAdviceToLoseIt(const std::string& text)
{
    for (const char* advice : {"lösch", "Lösch", "entfern", "Entfern", "ersetz", "an ihre Stelle", "Sicherungskopie"})
        EXPECT_EQ(text.find(advice), std::string::npos) << advice << " in " << text;
}

TEST_P(JournalBesideTheFile, EndsAsTheTableSaysAndSaysWhatIsTrue)
{
    const JournalCase& c = GetParam();
    Prepare(c.scene);
    if (HasFatalFailure())
        return;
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
    }
    if (c.applied) {
        EXPECT_NE(kzfaults::FileChecksum(m_path), fileBefore);
        EXPECT_FALSE(fs::exists(Journal()));
    } else {
        // The engine was not let near the file: not a page of it rolled back.
        EXPECT_EQ(kzfaults::FileChecksum(m_path), fileBefore);
        EXPECT_EQ(fs::file_size(m_path), sizeBefore);
        EXPECT_EQ(kzfaults::FileChecksum(Journal()), journalBefore);
    }
    EXPECT_EQ(c.copiesKept ? 2u : 0u, Copies().size());
    // The copies hold the file and the journal as they were before anything was done.
    for (const std::string& copy : Copies())
        EXPECT_EQ(kzfaults::FileChecksum(copy), copy.ends_with("-journal.bak") ? journalBefore : fileBefore) << copy;
    if (c.said.empty()) {
        EXPECT_EQ(boxes.Count(), 0u);
    } else {
        ASSERT_EQ(boxes.Count(), 1u);
        const std::string& text = boxes.Messages()[0].text;
        std::vector<std::string> parts = c.said;
        parts.insert(parts.end(), {m_path, "Klienten.mdb-journal"});
        for (const std::string& part : parts)
            EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        for (const std::string& copy : Copies())
            EXPECT_NE(text.find(copy), std::string::npos) << copy << " in " << text;
        ExpectNoAdviceToLoseIt(text);
    }
    if (c.whole != Whole::Unknown) {
        const std::string integrity = kzfaults::IntegrityOf(Alone());
        EXPECT_EQ(integrity == "ok\n", c.whole == Whole::Yes) << integrity;
    }
    if (!c.applied && c.whole == Whole::Yes && c.scene != Scene::JournalBesideBackup) {
        // Not a row of what was saved is lost: only the journal keeps the user from it.
        EXPECT_EQ(Rows(Alone()), m_committed);
    }
    switch (c.outcome) {
    case InterruptedWrite::Finished:
        EXPECT_EQ(code, 0);
        EXPECT_EQ(Rows(), m_committed);
        break;
    case InterruptedWrite::NeedsWriteAccess:
        EXPECT_EQ(code, DaoError::kUnfinishedWrite);
        EXPECT_TRUE(kzfaults::JournalWaits(m_path));
        // With write access the next opening finishes the write, without a word.
        EXPECT_EQ(OpenReadOnly(), 0);
        EXPECT_EQ(boxes.Count(), 0u);
        EXPECT_TRUE(Copies().empty());
        EXPECT_EQ(Rows(), m_committed);
        break;
    default: {
        EXPECT_EQ(code, DaoError::kDatabaseDamaged);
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
        // A new start: the file is refused again, once, with the same copies.
        const std::set<std::string> copies = Copies();
        boxes.Clear();
        ForgetInterruptedWrites();
        EXPECT_EQ(OpenReadOnly(), DaoError::kDatabaseDamaged);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_NE(boxes.Messages()[0].text.find(m_path), std::string::npos) << boxes.Messages()[0].text;
        for (const std::string& copy : copies)
            EXPECT_NE(boxes.Messages()[0].text.find(copy), std::string::npos) << copy;
        ExpectNoAdviceToLoseIt(boxes.Messages()[0].text);
        EXPECT_EQ(kzfaults::FileChecksum(m_path), after);
        EXPECT_EQ(Copies(), copies);
        break;
    }
    }
}

// A writer killed while it made a new database: the journal records a file of no pages,
// and the file holds pages but not yet its first. It is rolled back to the empty file it
// was, without a word, and the copies go.
TEST(JournalOfANewFile, IsRolledBackToTheEmptyFileItWas)
{
    const std::string folder = kztest::MakeTempDir("NeueDatei");
    const std::string path = folder + "/Neu.mdb";
    std::ofstream(path).close();
    ASSERT_TRUE(kzfaults::KillWriterMidTransaction(
        path, "SELECT 1;",
        "CREATE TABLE Notiz (ID INTEGER PRIMARY KEY, Inhalt TEXT);\n"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
        "INSERT INTO Notiz (Inhalt) SELECT hex(randomblob(100)) FROM n;"));
    kztest::MessageCapture boxes;
    EXPECT_EQ(FinishInterruptedWrite(path), InterruptedWrite::Finished);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_FALSE(fs::exists(JournalOf(path)));
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_NE(entry.path().extension(), ".bak") << entry.path();
    ForgetInterruptedWrites();
}

const char* const kNotItsFile = "gehört nicht zu dieser Datei";
const char* const kNotApplied = "nicht angewendet: Die Datei und das Journal sind unverändert";

INSTANTIATE_TEST_SUITE_P(
    Cases, JournalBesideTheFile,
    testing::Values(
        JournalCase{"OwnJournal", Scene::OwnJournal, Protect::Nothing, InterruptedWrite::Finished, true, false, {},
                    Whole::Yes},
        JournalCase{"JournalBesideABackup", Scene::JournalBesideBackup, Protect::Nothing, InterruptedWrite::Damaged,
                    false, true, {kNotItsFile, kNotApplied}, Whole::Yes},
        JournalCase{"JournalOfAnotherFile", Scene::JournalOfAnotherFile, Protect::Nothing, InterruptedWrite::Damaged,
                    false, true, {kNotItsFile, kNotApplied}, Whole::Yes},
        JournalCase{"JournalOfAnOlderCopy", Scene::JournalOfOlderCopy, Protect::Nothing, InterruptedWrite::Damaged,
                    false, true, {kNotItsFile, kNotApplied}, Whole::Yes},
        JournalCase{"JournalOfASmallerDatabase", Scene::JournalOfSmallerFile, Protect::Nothing,
                    InterruptedWrite::Damaged, false, true, {kNotItsFile, kNotApplied}, Whole::Yes},
        JournalCase{"ChecksumOfAPageFails", Scene::ChecksumFails, Protect::Nothing, InterruptedWrite::Damaged, false,
                    true, {"Prüfsumme stimmt nicht", kNotApplied}, Whole::Unknown},
        JournalCase{"DamagedPagesFailTheFirstRead", Scene::SchemaPagesDamaged, Protect::Nothing,
                    InterruptedWrite::Damaged, true, true,
                    {"hat es angewendet", "die Datei wurde dabei verändert", "das Journal ist danach nicht mehr da",
                     "Sie ist beschädigt", "die Kopien bleiben liegen"},
                    Whole::No},
        JournalCase{"CutShortAfterASpilledInsert", Scene::CutShort, Protect::Nothing, InterruptedWrite::Damaged,
                    false, true, {"abgeschnitten", kNotApplied}, Whole::Unknown},
        JournalCase{"JournalOfNoBytes", Scene::NoBytes, Protect::Nothing, InterruptedWrite::Damaged, false, false,
                    {"leer (0 Byte)"}, Whole::No},
        JournalCase{"JournalOfNoBytesBesideBrokenIndexes", Scene::NoBytesBesideBrokenIndexes, Protect::Nothing,
                    InterruptedWrite::Damaged, false, false, {"leer (0 Byte)", "beschädigt"}, Whole::No},
        JournalCase{"ReadOnlyFile", Scene::OwnJournal, Protect::File, InterruptedWrite::NeedsWriteAccess, false,
                    false, {}, Whole::Unknown},
        JournalCase{"ReadOnlyFolder", Scene::OwnJournal, Protect::Folder, InterruptedWrite::NeedsWriteAccess, false,
                    false, {}, Whole::Unknown}),
    [](const testing::TestParamInfo<JournalCase>& info) { return info.param.name; });

}  // namespace
