// Groups named like the other files of the shared data folder: creating, renaming and
// deleting such a group touches no file but the group's own text database, and the
// start-up still finds the same persons and places databases afterwards.
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "CAstroDataBase.h"
#include "CDaoDatabase.h"
#include "CGroupRows.h"
#include "COpenChartModel.h"
#include "CRegistryDB.h"
#include "GroupNameRequest.h"
#include "GroupTextDatabase.h"
#include "MessageCapture.h"
#include "NewGroupRequest.h"
#include "PersonsTableLayout.h"
#include "SharedFolder.h"

namespace {

namespace fs = std::filesystem;

// File name -> its contents' fingerprint; for the persons database, whose rows the group
// actions write, the file's identity instead (it must never be replaced).
using Listing = std::map<std::string, std::string>;

struct GroupFilesCase {
    const char* name;
    // A group of that name can have a text database "<name>.mdb" of its own: no other
    // file of that name lies in the folder.
    bool ownTextDb;
};

void PrintTo(const GroupFilesCase& c, std::ostream* os) { *os << c.name; }

class GroupFiles : public testing::TestWithParam<GroupFilesCase> {
protected:
    void SetUp() override
    {
        setenv("KAIROSCOPE_COMMON_FILES", kztest::MakeTempDir("groupfiles").c_str(), 1);
        m_shared = GetSharedDataFolder();
        fs::create_directories(m_shared);
        m_persons = m_shared + "pKairoscope.mdb";
        m_places = m_shared + "wOrte.mdb";
        {
            CDaoDatabase persons;
            persons.Create(m_persons);
            CreatePersonsTable(persons);
            persons.Execute("INSERT INTO Data (Folder, Parent, Child, Name) VALUES (True, 0, -1, 'Root')");
            CDaoDatabase places;
            places.Create(m_places);
            places.Execute("CREATE TABLE Orte (OrtsNummer LONG, OrtsName TEXT)");
        }
        MakeTextDatabase("kz40ger.adb");
        // A group's texts as an earlier version left them: beside the databases.
        MakeTextDatabase("Freunde.mdb");
        LookUpSharedData();
        ASSERT_EQ(g_strPersonsDb, m_persons);
        ASSERT_EQ(g_strPlacesDb, m_places);
        ASSERT_TRUE(NewGroupRequest::Run(m_persons, "Freunde", false).written);
        ASSERT_TRUE(NewGroupRequest::Run(m_persons, "Alt", true).written);
    }

    void MakeTextDatabase(const std::string& file)
    {
        CAstroDataBase maker;
        maker.m_strFilePath = m_shared + file;
        ASSERT_TRUE(maker.CreateTextTables());
    }

    Listing List() const
    {
        Listing files;
        for (const auto& entry : fs::directory_iterator(m_shared)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().string() == m_persons) {
                struct stat st {};
                ::stat(m_persons.c_str(), &st);
                files[name] = "inode " + std::to_string(st.st_ino);
            } else {
                std::ifstream in(entry.path(), std::ios::binary);
                const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                files[name] = std::to_string(std::hash<std::string>{}(bytes)) + "/" + std::to_string(bytes.size());
            }
        }
        return files;
    }

    // The start-up's look-up finds what it found before the action.
    void ExpectSameDatabasesFound(const char* step)
    {
        LookUpSharedData();
        EXPECT_EQ(g_strPersonsDb, m_persons) << step;
        EXPECT_EQ(g_strPlacesDb, m_places) << step;
    }

    long GroupID(const std::string& name)
    {
        CDaoDatabase persons;
        persons.Open(m_persons);
        GroupRow g;
        return CGroupRows::FindByName(persons, name, g) ? g.id : 0;
    }

    std::string m_shared, m_persons, m_places;
};

TEST_P(GroupFiles, CreateRenameDeleteTouchOnlyTheGroupsOwnTextDatabase)
{
    const GroupFilesCase& c = GetParam();
    const std::string own = std::string(c.name) + ".mdb";
    kztest::MessageCapture boxes;

    // Created with a text database of its own: made only where no file has its name.
    Listing before = List();
    const auto made = NewGroupRequest::Run(m_persons, c.name, true);
    Listing expected = before;
    if (c.ownTextDb) {
        ASSERT_TRUE(made.written) << made.message;
        EXPECT_EQ(made.textDbPath, m_shared + own);
        ASSERT_TRUE(List().count(own));
        expected[own] = List()[own];
    } else {
        EXPECT_FALSE(made.written);
        EXPECT_FALSE(made.message.empty());
        ASSERT_TRUE(NewGroupRequest::Run(m_persons, c.name, false).written);
    }
    EXPECT_EQ(List(), expected);
    ExpectSameDatabasesFound("create");

    // A second group of that name, in any case, is refused; so is a rename onto it.
    before = List();
    std::string upper = c.name;
    for (char& ch : upper)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_FALSE(NewGroupRequest::Run(m_persons, upper, true).written);
    const auto onto = GroupNameRequest::Rename(m_persons, GroupID("Alt"), c.name);
    EXPECT_FALSE(onto.done);
    EXPECT_NE(onto.message.find("gibt es bereits"), std::string::npos) << onto.message;
    EXPECT_EQ(List(), before);

    // Renamed: its own text database goes along; a file of its name that is not its own
    // stays where it is.
    const long id = GroupID(c.name);
    ASSERT_NE(id, 0);
    before = List();
    ASSERT_TRUE(GroupNameRequest::Rename(m_persons, id, "Neu").done);
    expected = before;
    if (c.ownTextDb) {
        expected["Neu.mdb"] = expected[own];
        expected.erase(own);
    }
    EXPECT_EQ(List(), expected);
    ExpectSameDatabasesFound("rename");
    EXPECT_EQ(GroupTextDatabase::Find("Neu").empty(), !c.ownTextDb);

    // Back to its name, then deleted while empty: its own text database goes with it.
    ASSERT_TRUE(GroupNameRequest::Rename(m_persons, id, c.name).done);
    before = List();
    {
        CDaoDatabase persons;
        persons.Open(m_persons);
        COpenChartModel model(persons);
        OpenChartItem group;
        for (long i = 0, n = model.Fill(); i < n; ++i)
            if (model.Item(i).id == id)
                group = model.Item(i);
        ASSERT_EQ(group.id, id);
        EXPECT_EQ(model.Delete(group), COpenChartModel::DeleteResult::Deleted);
    }
    expected = before;
    if (c.ownTextDb)
        expected.erase(own);
    EXPECT_EQ(List(), expected);
    ExpectSameDatabasesFound("delete");
}

INSTANTIATE_TEST_SUITE_P(
    NamedLikeFiles, GroupFiles,
    testing::Values(GroupFilesCase{"pKairoscope", false}, GroupFilesCase{"wOrte", false},
                    GroupFilesCase{"Privat", true}, GroupFilesCase{"privat", true},
                    GroupFilesCase{"Wunsch", true}, GroupFilesCase{"kz40ger", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A rename never replaces another file; the text database made by an earlier version is
// still the group's, and a group of that name in any case is refused.
TEST_F(GroupFiles, RenameOntoAnExistingFileIsRefusedAndOldTextDatabasesStayFound)
{
    kztest::MessageCapture boxes;
    EXPECT_EQ(GroupTextDatabase::Find("Freunde"), m_shared + "Freunde.mdb");
    EXPECT_EQ(GroupTextDatabase::Find("pKairoscope"), "");
    EXPECT_EQ(GroupTextDatabase::Find("../pKairoscope"), "");

    std::ofstream(m_shared + "Notizen.mdb") << "not a database";
    const Listing before = List();
    for (const char* target : {"Notizen", "pKairoscope", "wOrte"}) {
        const auto out = GroupNameRequest::Rename(m_persons, GroupID("Alt"), target);
        EXPECT_FALSE(out.done) << target;
        EXPECT_NE(out.message.find(m_shared + target + ".mdb"), std::string::npos) << out.message;
    }
    EXPECT_FALSE(GroupNameRequest::Rename(m_persons, GroupID("Alt"), "FREUNDE").done);
    EXPECT_EQ(List(), before);
    EXPECT_NE(GroupID("Alt"), 0);
    ExpectSameDatabasesFound("refused renames");
}

}  // namespace
