// What the start-up checks and decides: databases found, the first thing opened, and
// the messages about a settings file it cannot use.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <unistd.h>

#include <wx/log.h>

#include "CBaseTools.h"
#include "CDaoDatabase.h"
#include "COpenChartModel.h"
#include "CRegistryDB.h"
#include "CSettingsStore.h"
#include "DatabaseFaultsTestSupport.h"
#include "InterruptedWrite.h"
#include "MessageCapture.h"
#include "PersonsTableLayout.h"
#include "ProgramState.h"
#include "SettingValues.h"
#include "SharedFolder.h"
#include "StartupChecks.h"
#include "StartupPerson.h"

namespace {

std::string MakeSqlite(const std::string& path, const char* table)
{
    CDaoDatabase db;
    db.Create(path);
    db.Execute(std::string("CREATE TABLE ") + table + " (ID INTEGER)");
    return path;
}

TEST(StartupChecks, EveryFoundDatabaseIsCheckedAndABadOneIsLeftAlone)
{
    const std::string dir = kztest::MakeTempDir("dbcheck");
    const std::string goodPersons = MakeSqlite(dir + "/pGood.mdb", "Data");
    const std::string emptyPersons = dir + "/pLeer.mdb";
    std::ofstream(emptyPersons).close();
    const std::string randomPlaces = dir + "/wOrte.mdb";
    std::ofstream(randomPlaces, std::ios::binary) << std::string(4096, '\x5A');
    const std::string foreignPersons = MakeSqlite(dir + "/pFremd.mdb", "Kunden");

    const struct {
        std::string persons, places;
        std::size_t messages;
        bool personsKept, placesKept;
        const char* phrase;
    } cases[] = {
        {goodPersons, "", 0, true, true, ""},
        {emptyPersons, "", 1, false, true, "ist leer"},
        {goodPersons, randomPlaces, 1, true, false, "keine SQLite-Datenbank"},
        {foreignPersons, "", 1, false, true, "keine Tabelle „Data“"},
    };
    for (const auto& c : cases) {
        const auto before = std::filesystem::last_write_time(dir + "/pLeer.mdb");
        kztest::MessageCapture capture;
        g_strPersonsDb = c.persons;
        g_strPlacesDb = c.places;
        CheckFoundDatabases();
        ASSERT_EQ(capture.Count(), c.messages) << c.persons << " " << c.places;
        if (c.messages) {
            const std::string& text = capture.Messages()[0].text;
            EXPECT_NE(text.find(c.phrase), std::string::npos) << text;
            const std::string& named = c.personsKept ? c.places : c.persons;
            EXPECT_NE(text.find(named), std::string::npos) << text;
        }
        EXPECT_EQ(!g_strPersonsDb.empty(), c.personsKept);
        EXPECT_EQ(!g_strPlacesDb.empty(), c.placesKept && !c.places.empty());
        EXPECT_EQ(std::filesystem::file_size(emptyPersons), 0u);
        EXPECT_EQ(std::filesystem::last_write_time(emptyPersons), before);
        EXPECT_FALSE(std::filesystem::exists(emptyPersons + "-journal"));
    }
    g_strPersonsDb.clear();
    g_strPlacesDb.clear();
}

TEST(StartupChecks, StartupModes)
{
    const struct {
        int loadUser;
        bool placement;
        StartupOpen open;
    } cases[] = {
        {0, true, StartupOpen::Nothing},   {1, true, StartupOpen::OpenDialog},
        {2, true, StartupOpen::LastChart}, {5, true, StartupOpen::Nothing},
        {0, false, StartupOpen::OpenDialog}, {2, false, StartupOpen::OpenDialog},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecideStartupOpen(c.loadUser, c.placement), c.open)
            << c.loadUser << " " << c.placement;
}

TEST(StartupChecks, PersonNameOfAnUnknownIdIsEmpty)
{
    const std::string dir = kztest::MakeTempDir("names");
    {
        CDaoDatabase db;
        db.Create(dir + "/pNamen.mdb");
        CreatePersonsTable(db);
        db.Execute("INSERT INTO Data (ID, Folder, Name, Vorname) VALUES (70000, False, 'Meier', 'Anna')");
        db.Execute("INSERT INTO Data (ID, Folder, Name, Vorname) VALUES (5, False, 'Huber', '')");
    }
    g_strPersonsDb = dir + "/pNamen.mdb";
    const struct {
        long id;
        const char* name;
    } cases[] = {{70000, "Anna Meier"}, {5, "Huber"}, {4464, ""}, {0, ""}};
    for (const auto& c : cases) {
        g_nCurrentPersonID = c.id;
        EXPECT_EQ(GetPersonName(), c.name) << c.id;
    }
    g_nCurrentPersonID = 0;
    g_strPersonsDb.clear();
}

TEST(StartupChecks, SettingsFileMessagesSayWhatIsWrong)
{
    const std::string dir = kztest::MakeTempDir("settingsmsg");
    std::filesystem::create_directory(dir + "/folder.ini");
    std::ofstream(dir + "/garbage.ini", std::ios::binary) << std::string("\x01\x02\x03", 3);
    const struct {
        std::string path;
        const char* phrase;
    } cases[] = {{dir + "/folder.ini", "ist ein Ordner"},
                 {dir + "/garbage.ini", "ist beschädigt"},
                 {dir + "/none.ini", ""}};
    for (const auto& c : cases) {
        CSettingsStore store(c.path);
        const std::string text = SettingsFileProblem(store);
        if (!*c.phrase) {
            EXPECT_EQ(text, "");
            continue;
        }
        EXPECT_NE(text.find(c.phrase), std::string::npos) << text;
        EXPECT_NE(text.find(c.path), std::string::npos) << text;
        EXPECT_NE(text.find("verändert die Datei nicht"), std::string::npos) << text;
    }
}

// A persons database cut short (a copy broken off, a full disk): one message at start that
// names the file and what to do; nothing later contradicts it, and whatever asks for the
// persons afterwards gets the same message.
TEST(StartupChecks, ATruncatedPersonsDatabaseIsToldOnceWithWhatToDo)
{
    const std::string dir = kztest::MakeTempDir("truncated");
    const std::string path = dir + "/pKairoscope.mdb";
    {
        CDaoDatabase db;
        db.Create(path);
        CreatePersonsTable(db);
        for (int i = 0; i < 200; ++i)
            db.Execute("INSERT INTO Data (Folder, Parent, Name) VALUES (False, -1, ?)",
                       {COleVariant(std::string(300, 'x'))});
    }
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    const std::string bytes = kzfaults::FileChecksum(path);
    g_strPersonsDb = path;
    g_strPlacesDb.clear();
    kztest::MessageCapture boxes;
    CheckFoundDatabases();
    {
        CBaseTools tools;
        tools.UpgradeDatabases();
    }
    ASSERT_EQ(boxes.Count(), 1u);
    const std::string& text = boxes.Messages()[0].text;
    EXPECT_NE(text.find(path), std::string::npos) << text;
    EXPECT_NE(text.find("Sicherungskopie"), std::string::npos) << text;
    EXPECT_EQ(text.find("nicht gefunden"), std::string::npos) << text;
    EXPECT_EQ(g_strPersonsDb, "");
    EXPECT_EQ(PersonsDatabaseUnavailable(), text);
    EXPECT_EQ(kzfaults::FileChecksum(path), bytes);
    g_strPersonsDbProblem.clear();
}

// A database whose writer was killed in the middle of a transaction (kill -9, a power cut),
// for each database the start-up checks: the global that names it, the table of its kind
// and a column to write into.
struct InterruptedDatabase {
    const char* kind;
    std::string* global;  // null: the default text database, found by its path
    const char* table;
    const char* column;
};

std::ostream& operator<<(std::ostream& out, const InterruptedDatabase& d) { return out << d.kind; }

class InterruptedWriteAtStart : public testing::TestWithParam<InterruptedDatabase> {
protected:
    void SetUp() override
    {
        const InterruptedDatabase& d = GetParam();
        std::filesystem::create_directories(GetSharedDataFolder());
        m_path = d.global ? kztest::MakeTempDir(d.kind) + "/" + d.kind + ".mdb" : GetDefaultTextDatabasePath();
        std::filesystem::remove(m_path);
        {
            CDaoDatabase db;
            db.Create(m_path);
            db.Execute(std::string("CREATE TABLE ") + d.table + " (ID COUNTER, " + d.column + " TEXT(255))");
            db.Execute(std::string("INSERT INTO ") + d.table + " (" + d.column + ") VALUES ('Anfang')");
        }
        const std::string insert = std::string("INSERT INTO ") + d.table + " (" + d.column + ") ";
        ASSERT_TRUE(kzfaults::KillWriterMidTransaction(
            m_path, insert + "VALUES ('Fest 1');\n" + insert + "VALUES ('Fest 2');",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) " + insert +
                "SELECT 'Halb ' || i || hex(randomblob(100)) FROM n;"));
        g_strPersonsDb.clear();
        g_strPlacesDb.clear();
        if (d.global)
            *d.global = m_path;
    }
    void TearDown() override
    {
        g_strPersonsDb.clear();
        g_strPlacesDb.clear();
        g_strPersonsDbProblem.clear();
        ForgetInterruptedWrites();
        const std::filesystem::path file(m_path);
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            const std::string name = entry.path().filename().string();
            if ((name.starts_with(file.stem().string() + "-") && name.ends_with(".bak")) ||
                name.starts_with(kOtherFile))
                std::filesystem::remove(entry.path());
        }
        std::filesystem::remove(m_path);
        std::filesystem::remove(m_path + "-journal");
    }

    static constexpr const char* kOtherFile = "Kinder.adb";

    std::string Insert(const std::string& values) const
    {
        return std::string("INSERT INTO ") + GetParam().table + " (" + GetParam().column + ") " + values;
    }

    // The writer's journal rolled back by the engine itself: the file as it was committed.
    void RollBackOwnJournal() const
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(m_path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        ASSERT_FALSE(std::filesystem::exists(m_path + "-journal"));
    }

    // The next start, with the global naming the file again, takes it without a word,
    // with every committed row.
    void ExpectNextStartTakesIt() const
    {
        if (GetParam().global)
            *GetParam().global = m_path;
        kztest::MessageCapture boxes;
        EXPECT_EQ(CheckFoundDatabases(), 0);
        EXPECT_EQ(boxes.Count(), 0u);
        EXPECT_EQ(Rows(), "Anfang\nFest 1\nFest 2\n");
    }

    // Copies the start kept beside the file.
    std::vector<std::string> Copies() const
    {
        std::vector<std::string> copies;
        const std::filesystem::path file(m_path);
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().starts_with(file.stem().string() + "-") &&
                entry.path().extension() == ".bak")
                copies.push_back(entry.path().string());
        return copies;
    }

    // One message of the start names the file, the copies and the words.
    void ExpectOneMessage(const kztest::MessageCapture& boxes, const std::vector<std::string>& words) const
    {
        ASSERT_EQ(boxes.Count(), 1u);
        const std::string& text = boxes.Messages()[0].text;
        std::vector<std::string> parts = words;
        parts.push_back(m_path);
        const std::vector<std::string> copies = Copies();
        EXPECT_EQ(copies.size(), 2u);
        parts.insert(parts.end(), copies.begin(), copies.end());
        for (const std::string& part : parts)
            EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        if (GetParam().global == &g_strPersonsDb) {
            EXPECT_EQ(PersonsDatabaseUnavailable(), text);
        }
        if (GetParam().global) {
            EXPECT_EQ(*GetParam().global, "");
        }
    }

    // Every committed row, and none of the transaction the writer did not finish.
    std::string Rows() const
    {
        return kzfaults::RowsOf(m_path, std::string("SELECT ") + GetParam().column + " FROM " + GetParam().table +
                                            " ORDER BY ID");
    }

    std::string m_path;
};

// The file is intact: the start rolls the journal back, without a word, and uses it.
TEST_P(InterruptedWriteAtStart, IsFinishedWhereTheFileCanBeWritten)
{
    kztest::MessageCapture boxes;
    EXPECT_EQ(CheckFoundDatabases(), 0);
    EXPECT_EQ(boxes.Count(), 0u);
    if (GetParam().global) {
        EXPECT_EQ(*GetParam().global, m_path);
    }
    EXPECT_FALSE(kzfaults::JournalWaits(m_path));
    EXPECT_EQ(kzfaults::IntegrityOf(m_path), "ok\n");
    EXPECT_EQ(Rows(), "Anfang\nFest 1\nFest 2\n");
}

// A file that cannot be written keeps its journal: one German message names the file and
// what is needed, and advises nothing that would lose it; the file stays as it was. The
// next start with write access finishes the write.
TEST_P(InterruptedWriteAtStart, WithoutWriteAccessIsToldOnceAndFinishedAtTheNextStart)
{
    const std::string bytes = kzfaults::FileChecksum(m_path);
    {
        kzfaults::ReadOnlyFile readOnly(m_path);
        ASSERT_TRUE(readOnly.Ok());
        kztest::MessageCapture boxes;
        EXPECT_EQ(CheckFoundDatabases(), 1);
        ASSERT_EQ(boxes.Count(), 1u);
        const std::string& text = boxes.Messages()[0].text;
        for (const std::string& part : {m_path, std::string("unterbrochen"), std::string("Schreibrecht"),
                                        std::filesystem::path(m_path).filename().string() + "-journal"})
            EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        for (const char* advice : {"Sicherungskopie", "an ihre Stelle", "eine neue", "lösch", "Lösch", "entfern"})
            EXPECT_EQ(text.find(advice), std::string::npos) << advice << " in " << text;
        if (GetParam().global == &g_strPersonsDb) {
            EXPECT_EQ(PersonsDatabaseUnavailable(), text);
        }
        if (GetParam().global) {
            EXPECT_EQ(*GetParam().global, "");
        }
        EXPECT_EQ(kzfaults::FileChecksum(m_path), bytes);
        EXPECT_TRUE(kzfaults::JournalWaits(m_path));
    }
    ExpectNextStartTakesIt();
    EXPECT_EQ(kzfaults::IntegrityOf(m_path), "ok\n");
}

// A file that can be written in a folder that cannot: the write is not finished there
// either, for neither the copies kept before a rollback nor the journal's removal can be
// made; the message that the file is not changed is true, to the byte.
TEST_P(InterruptedWriteAtStart, InAWriteProtectedFolderIsToldOnceAndNothingChanges)
{
    const std::string bytes = kzfaults::FileChecksum(m_path);
    const auto size = std::filesystem::file_size(m_path);
    {
        kzfaults::ReadOnlyFile folder(std::filesystem::path(m_path).parent_path().string());
        ASSERT_TRUE(folder.Ok());
        kztest::MessageCapture boxes;
        EXPECT_EQ(CheckFoundDatabases(), 1);
        ASSERT_EQ(boxes.Count(), 1u);
        const std::string& text = boxes.Messages()[0].text;
        for (const std::string& part : {m_path, std::string("Schreibrecht auf die Datei und ihren Ordner"),
                                        std::string("verändert Kairoscope die Datei nicht")})
            EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        EXPECT_EQ(kzfaults::FileChecksum(m_path), bytes);
        EXPECT_EQ(std::filesystem::file_size(m_path), size);
        EXPECT_TRUE(kzfaults::JournalWaits(m_path));
    }
    ExpectNextStartTakesIt();
}

// The journal of another file of its kind ("Kinder.adb" beside the texts file) is not
// rolled in: the file keeps every row, the start says so once, and the copies stay.
TEST_P(InterruptedWriteAtStart, AJournalOfAnotherFileIsNotRolledIn)
{
    RollBackOwnJournal();
    const std::string other = (std::filesystem::path(m_path).parent_path() / kOtherFile).string();
    {
        CDaoDatabase db;
        db.Create(other);
        db.Execute(std::string("CREATE TABLE ") + GetParam().table + " (ID COUNTER, " + GetParam().column +
                   " TEXT(255))");
    }
    ASSERT_TRUE(kzfaults::KillWriterMidTransaction(
        other, Insert("VALUES ('Kind');"),
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) " +
            Insert("SELECT 'Kind ' || i || hex(randomblob(100)) FROM n;")));
    std::filesystem::copy_file(other + "-journal", m_path + "-journal");
    const std::string bytes = kzfaults::FileChecksum(m_path);

    kztest::MessageCapture boxes;
    EXPECT_EQ(CheckFoundDatabases(), 1);
    ExpectOneMessage(boxes, {"gehört nicht zu dieser Datei", "Die Datei und das Journal sind unverändert"});
    EXPECT_EQ(kzfaults::FileChecksum(m_path), bytes);
    EXPECT_TRUE(kzfaults::JournalWaits(m_path));

    // Without the journal the next start takes the file as it was saved.
    std::filesystem::remove(m_path + "-journal");
    ForgetInterruptedWrites();
    ExpectNextStartTakesIt();
}

// A journal whose pages are damaged where their checksums do not look, on a file whose
// list of tables fills pages beyond the first: the engine rolls it back and the first read
// of the file fails. The start says that the file was changed and is damaged, and the
// copies of the file and the journal as they were stay.
TEST_P(InterruptedWriteAtStart, ARollbackThatDamagesTheFileKeepsTheCopiesAndSaysSo)
{
    RollBackOwnJournal();
    std::string tables;
    for (int i = 0; i < 40; ++i)
        tables += "CREATE TABLE Notiz" + std::to_string(i) +
                  " (ID INTEGER PRIMARY KEY, Ueberschrift TEXT, Inhalt TEXT, Verfasser TEXT, Datum TEXT);\n";
    ASSERT_TRUE(kzfaults::KillWriterMidTransaction(
        m_path, tables,
        "CREATE TABLE Spaeter (ID INTEGER);\nWITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
        "i < 3000) " +
            Insert("SELECT 'Halb ' || i || hex(randomblob(100)) FROM n;")));
    const std::string journal = m_path + "-journal";
    const std::string fileBytes = kzfaults::FileChecksum(m_path);
    const std::string journalBytes = kzfaults::FileChecksum(journal);
    std::vector<std::uint64_t> kinds;
    for (const auto& record : kzfaults::ReadJournalLayout(journal).counted)
        if (record.page != 1)
            kinds.push_back(record.offset + 4);
    ASSERT_FALSE(kinds.empty());
    kzfaults::SetJournalBytes(journal, kinds, 0xFF);
    const std::string damagedJournal = kzfaults::FileChecksum(journal);
    ASSERT_NE(damagedJournal, journalBytes);

    kztest::MessageCapture boxes;
    EXPECT_EQ(CheckFoundDatabases(), 1);
    ExpectOneMessage(boxes, {"die Datei wurde dabei verändert", "das Journal ist danach nicht mehr da",
                             "Sie ist beschädigt"});
    EXPECT_EQ(boxes.Messages()[0].text.find("Schreibrecht"), std::string::npos);
    EXPECT_NE(kzfaults::FileChecksum(m_path), fileBytes);
    EXPECT_FALSE(std::filesystem::exists(journal));
    EXPECT_NE(kzfaults::RowsOf(m_path, "SELECT count(*) FROM sqlite_master").find("malformed"), std::string::npos);
    for (const std::string& copy : Copies())
        EXPECT_EQ(kzfaults::FileChecksum(copy), copy.ends_with("-journal.bak") ? damagedJournal : fileBytes) << copy;
}

INSTANTIATE_TEST_SUITE_P(Databases, InterruptedWriteAtStart,
                         testing::Values(InterruptedDatabase{"persons", &g_strPersonsDb, "Data", "Name"},
                                         InterruptedDatabase{"places", &g_strPlacesDb, "Orte", "OrtsName"},
                                         InterruptedDatabase{"texts", nullptr, "AstroTexte", "Titel"}),
                         [](const testing::TestParamInfo<InterruptedDatabase>& info) { return info.param.kind; });

// The settings folder made write-protected while the program runs (its window placement
// is written on the way out): one message of ours naming the file, its folder and what to
// do, however many values fail, and none of the toolkit's.
// What the toolkit logs, kept.
class KeptLog : public wxLog {
public:
    explicit KeptLog(std::string& into) : m_into(into) {}

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& msg) override { m_into += msg.utf8_string() + "\n"; }

private:
    std::string& m_into;
};

TEST(StartupChecks, AnUnwritableSettingsFolderIsToldOnceNamingTheFile)
{
    const std::string dir = kztest::MakeTempDir("settingsfolder");
    const std::string path = dir + "/Kairoscope.ini";
    TellUnwrittenSettings();
    kztest::MessageCapture boxes;
    std::string logged;
    wxLog* before = nullptr;
    {
        CSettingsStore store(path);
        ASSERT_TRUE(store.WriteNumber(kProductKey, "LoadUser", 1));
        before = wxLog::SetActiveTarget(new KeptLog(logged));
        std::filesystem::permissions(dir, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                              std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        // The superuser runs here as a user does: without the right to pass over that.
        ASSERT_TRUE(geteuid() != 0 || kzfaults::OverridePermissions(false));
        EXPECT_FALSE(store.WriteNumber(kProductKey, "WindowPlacement", 2));
        EXPECT_FALSE(store.WriteString(kProductKey, "Other", "x"));
        // The store is dropped as at the program's end, while the folder is still closed.
    }
    if (geteuid() == 0)
        kzfaults::OverridePermissions(true);
    std::filesystem::permissions(dir, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    delete wxLog::SetActiveTarget(before);
    CSettingsStore::SetNotWrittenHandler({});
    ASSERT_EQ(boxes.Count(), 1u);
    const std::string& text = boxes.Messages()[0].text;
    EXPECT_NE(text.find(path), std::string::npos) << text;
    EXPECT_NE(text.find(dir + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Schreibrecht"), std::string::npos) << text;
    EXPECT_EQ(logged, "");
}

// "Den letzten Namen automatisch laden": the chart of the last person opens only while
// the persons database holds that person; otherwise the open dialog asks, without a
// message, and the last person is forgotten. Deleting that person forgets it at once.
TEST(StartupChecks, TheLastPersonsChartOpensOnlyWhileThePersonExists)
{
    const std::string dir = kztest::MakeTempDir("lastperson");
    const std::string persons = dir + "/pLetzte.mdb";
    {
        CDaoDatabase db;
        db.Create(persons);
        CreatePersonsTable(db);
        db.Execute("INSERT INTO Data (ID, Folder, Name, Vorname) VALUES (70000, False, 'Meier', 'Anna')");
        db.Execute("INSERT INTO Data (ID, Folder, Name, Vorname) VALUES (6, False, 'Huber', 'Sepp')");
        db.Execute("INSERT INTO Data (ID, Folder, Name, Child, Parent) VALUES (5, True, 'Freunde', -2, -1)");
    }
    const std::string damaged = dir + "/pKaputt.mdb";
    std::ofstream(damaged, std::ios::binary) << std::string(4096, '\x5A');

    const struct {
        StartupOpen decided;
        long last;
        std::string db;
        StartupOpen result;
        long current;  // and the last person kept
    } cases[] = {
        {StartupOpen::LastChart, 70000, persons, StartupOpen::LastChart, 70000},
        {StartupOpen::LastChart, 4464, persons, StartupOpen::OpenDialog, 0},  // deleted
        {StartupOpen::LastChart, 5, persons, StartupOpen::OpenDialog, 0},     // a group
        {StartupOpen::LastChart, 0, persons, StartupOpen::OpenDialog, 0},
        {StartupOpen::LastChart, 70000, "", StartupOpen::OpenDialog, 0},      // none found
        {StartupOpen::LastChart, 70000, damaged, StartupOpen::OpenDialog, 0},
    };
    kztest::MessageCapture capture;
    for (const auto& c : cases) {
        g_strPersonsDb = c.db;
        g_nLastPersonID = c.last;
        g_nCurrentPersonID = c.last;
        EXPECT_EQ(ResolveLastChart(c.decided), c.result) << c.last << " " << c.db;
        EXPECT_EQ(g_nCurrentPersonID, c.current) << c.last << " " << c.db;
        EXPECT_EQ(g_nLastPersonID, c.current) << c.last << " " << c.db;
    }
    EXPECT_EQ(capture.Count(), 0u);

    // The other start-up modes do not look at the last person.
    g_nLastPersonID = 4464;
    EXPECT_EQ(ResolveLastChart(StartupOpen::OpenDialog), StartupOpen::OpenDialog);
    EXPECT_EQ(ResolveLastChart(StartupOpen::Nothing), StartupOpen::Nothing);
    EXPECT_EQ(g_nLastPersonID, 4464);

    // Deleting another person keeps the last one; deleting the last one forgets it.
    g_strPersonsDb = persons;
    g_nLastPersonID = 70000;
    {
        CDaoDatabase db;
        db.Open(persons);
        COpenChartModel model(db);
        OpenChartItem sepp, anna;
        sepp.id = 6;
        anna.id = 70000;
        ASSERT_EQ(model.Delete(sepp), COpenChartModel::DeleteResult::Deleted);
        EXPECT_EQ(g_nLastPersonID, 70000);
        ASSERT_EQ(model.Delete(anna), COpenChartModel::DeleteResult::Deleted);
        EXPECT_EQ(g_nLastPersonID, 0);
    }
    g_strPersonsDb.clear();
    g_nCurrentPersonID = 0;
}

}  // namespace
