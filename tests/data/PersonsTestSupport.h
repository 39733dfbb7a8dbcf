#pragma once
// What the tests of persons, groups and text databases share: a fresh shared data folder
// per test with a persons database in it, and small writers of rows.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CDaoDatabase.h"
#include "CDaoRecordset.h"
#include "CPersonForm.h"
#include "CRegistryDB.h"
#include "MessageCapture.h"
#include "PersonsTableLayout.h"
#include "ProgramState.h"
#include "SharedFolder.h"

namespace kzpersons {

// Erika Muster, born on 12.08.1964 at 14:30 in Köln (taken from the places database at
// placesDb), to be filed in the group of that name: a form that can be stored.
inline CPersonForm ErikaMuster(const std::string& placesDb, const std::string& group)
{
    CPersonForm form;
    form.lastName = "Muster";
    form.firstName = "Erika";
    form.dateText = "12.08.1964";
    form.timeText = "14:30";
    form.sex = 0;
    form.groupName = group;
    CDaoDatabase places;
    places.Open(placesDb);
    EXPECT_TRUE(CPersonForm::LookupPlace(places, 2886242, form.BirthMoment(), form.birth));
    return form;
}

// A test with its own shared data folder holding an empty persons database that the
// start-up lookup has found; the program-wide values start as at program start.
class PersonsDbTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_common = kztest::MakeTempDir("common");
        setenv("KAIROSCOPE_COMMON_FILES", m_common.c_str(), 1);
        std::filesystem::create_directories(GetSharedDataFolder());
        m_personsPath = GetSharedDataFolder() + "pTest.mdb";
        CDaoDatabase db;
        db.Create(m_personsPath);
        CreatePersonsTable(db);
        g_strPersonsDb = CRegistryDB::FindDatabase('p');
        g_strPlacesDb.clear();
        g_nCurrentPersonID = 0;
        g_strTxtDbName.clear();
        g_nOpenCharts = 0;
        SetActiveChartProvider(nullptr);
    }

    std::unique_ptr<CDaoDatabase> Persons()
    {
        auto db = std::make_unique<CDaoDatabase>();
        db->Open(m_personsPath);
        return db;
    }

    // Adds a group row below the top group; returns its ID.
    long AddGroup(const std::string& name, long number, long parent = -1)
    {
        return AddRow("INSERT INTO Data (Folder, Parent, Child, Name) VALUES (True, ?, ?, ?)",
                      {COleVariant(parent), COleVariant(number), COleVariant(name)});
    }

    // Adds a person row filed in the group of that number; returns its ID.
    long AddPerson(const std::string& name, const std::string& firstName, long group,
                   bool male = true, long child = 0)
    {
        return AddRow("INSERT INTO Data (Folder, Parent, Child, Name, Vorname, MW) "
                      "VALUES (False, ?, ?, ?, ?, ?)",
                      {COleVariant(group), COleVariant(child), COleVariant(name),
                       COleVariant(firstName), COleVariant(male)});
    }

    long AddRow(const std::string& sql, const CDaoParameters& params)
    {
        auto db = Persons();
        db->Execute(sql, params);
        CDaoRecordset rs(db.get());
        rs.Open(dbOpenSnapshot, "SELECT Max(ID) AS Last FROM Data");
        return rs.GetFieldValue(0).AsLong();
    }

    long CountRows(const std::string& where, const CDaoParameters& params = {})
    {
        auto db = Persons();
        CDaoRecordset rs(db.get());
        rs.SetParameters(params);
        rs.Open(dbOpenSnapshot, "SELECT Count(*) AS N FROM Data WHERE " + where);
        return rs.GetFieldValue(0).AsLong();
    }

    std::string m_common;
    std::string m_personsPath;
};

}  // namespace kzpersons
