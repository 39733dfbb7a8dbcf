// A group row another program left broken (a number that is not whole, a Folder that holds
// a text or nothing) is shown as it is and refused, and it keeps its name: no new group,
// no renamed group and no group typed for a person takes that name, under whatever group
// the broken row stands. The broken rows are written with the sqlite3 shell.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "CGroupRows.h"
#include "CPersonForm.h"
#include "CommandOutput.h"
#include "GroupNameRequest.h"
#include "GroupTextDatabase.h"
#include "NewGroupRequest.h"
#include "PersonsTestSupport.h"
#include "PlacesTestSupport.h"

namespace {

using kzpersons::PersonsDbTest;

// A row named "Halbe" written past the program's checks.
struct BrokenRow {
    const char* name;
    const char* values;  // Folder, Parent, Child
};

// What gives a group its name.
enum class Road { NeueGruppe, NeueUntergruppe, Umbenennen, GruppeDerPerson };

const char* RoadName(Road road)
{
    switch (road) {
    case Road::NeueGruppe: return "NeueGruppe";
    case Road::NeueUntergruppe: return "NeueUntergruppe";
    case Road::Umbenennen: return "Umbenennen";
    case Road::GruppeDerPerson: return "GruppeDerPerson";
    }
    return "";
}

const BrokenRow kBroken[] = {
    {"GroupNumberNotWhole", "-1, -1, -2.5"},
    {"GroupNumberText", "-1, -1, 'minus drei'"},
    {"FolderText", "'Gruppe', -1, -7"},
    {"FolderEmpty", "NULL, -1, -7"},
    // Inside Freunde, not beside the new group: the name still names the text database.
    {"NotWholeInsideAGroup", "-1, -2, -2.5"},
};

using Case = std::tuple<size_t, Road, const char*>;  // the broken row, the road, the name given

class BrokenGroupNames : public PersonsDbTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        PersonsDbTest::SetUp();
        AddGroup("Root", -1, 0);
        AddGroup("Freunde", -2);
        m_kollegen = AddGroup("Kollegen", -3);
    }

    // The sqlite3 shell on the persons file, with the collation the file's columns name.
    std::string Shell(const std::string& sql) const
    {
        const auto germanCi = std::filesystem::path(kzplaces::PlacesDbPath()).parent_path() / "germanci";
        return kztest::CommandOutput("sqlite3 -bail -cmd '.load " + germanCi.string() + "' '" + m_personsPath +
                                     "' \"" + sql + "\" 2>&1");
    }

    // The name given along the road; the message that refuses it, empty when it was taken.
    std::string Give(Road road, const std::string& name)
    {
        switch (road) {
        case Road::NeueGruppe: return NewGroupRequest::Run(m_personsPath, name, true).message;
        case Road::NeueUntergruppe: return GroupNameRequest::Create(m_personsPath, name, -3).message;
        case Road::Umbenennen: return GroupNameRequest::Rename(m_personsPath, m_kollegen, name).message;
        case Road::GruppeDerPerson: {
            CPersonForm form = kzpersons::ErikaMuster(kzplaces::PlacesDbPath(), name);
            auto db = Persons();
            return form.Save(*db);
        }
        }
        return {};
    }

    long m_kollegen = 0;
};

TEST_P(BrokenGroupNames, KeepTheirName)
{
    const BrokenRow& broken = kBroken[std::get<0>(GetParam())];
    const Road road = std::get<1>(GetParam());
    const std::string given = std::get<2>(GetParam());
    ASSERT_EQ(Shell(std::string("INSERT INTO Data (Folder, Parent, Child, Name) VALUES (") + broken.values +
                    ", 'Halbe');"),
              "");
    const std::string rowsBefore = Shell("SELECT ID, Folder, Parent, Child, Name FROM Data ORDER BY ID;");

    const std::string message = Give(road, given);

    const std::string field = road == Road::GruppeDerPerson ? "Gruppe" : "Gruppenname";
    EXPECT_EQ(message, "Eine Gruppe „Halbe“ gibt es bereits. Bitte geben Sie im Feld „" + field +
                           "“ einen anderen Namen ein.");
    EXPECT_EQ(Shell("SELECT ID, Folder, Parent, Child, Name FROM Data ORDER BY ID;"), rowsBefore)
        << "nothing written";
    EXPECT_FALSE(std::filesystem::exists(GroupTextDatabase::PathFor(given)));
    // A name no row holds is still given.
    EXPECT_EQ(Give(road, "Halbzeit"), "");
    EXPECT_EQ(Shell("SELECT COUNT(*) FROM Data WHERE Name = 'Halbzeit' AND Folder <> 0;"), "1\n");
}

INSTANTIATE_TEST_SUITE_P(
    Roads, BrokenGroupNames,
    testing::Combine(testing::Range<size_t>(0, std::size(kBroken)),
                     testing::Values(Road::NeueGruppe, Road::NeueUntergruppe, Road::Umbenennen,
                                     Road::GruppeDerPerson),
                     testing::Values("Halbe", "HALBE")),
    [](const testing::TestParamInfo<Case>& info) {
        return std::string(kBroken[std::get<0>(info.param)].name) + "_" + RoadName(std::get<1>(info.param)) +
               (std::string(std::get<2>(info.param)) == "Halbe" ? "" : "_OtherCase");
    });

}  // namespace
