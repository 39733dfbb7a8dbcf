#pragma once
// A shared data folder holding a places and a persons database of the previous layout:
// umlauts in the places table names and the longitude field, birth dates and times as
// texts ("31.01.1998", "14:45"), no sex column.
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "CDaoDatabase.h"
#include "CommandOutput.h"
#include "CRegistryDB.h"
#include "MessageCapture.h"
#include "SharedFolder.h"

namespace kzupdate {

inline void Run(const std::string& path, std::initializer_list<std::string> statements)
{
    CDaoDatabase db;
    if (std::filesystem::exists(path))
        db.Open(path);
    else
        db.Create(path);
    for (const std::string& sql : statements)
        db.Execute(sql);
}

inline std::string MakeOldInstallation(int extraPersons = 0)
{
    const std::string common = kztest::MakeTempDir("update");
    setenv("KAIROSCOPE_COMMON_FILES", common.c_str(), 1);
    const std::string shared = GetSharedDataFolder();
    std::filesystem::create_directories(shared);
    Run(shared + "wOrte.mdb",
        {"CREATE TABLE [Länder_GER] (LandNummer LONG, LandName TEXT(50))",
         "CREATE TABLE [Länder_FRA] (LandNummer LONG, LandName TEXT(50))",
         "CREATE TABLE Orte (OrtsNummer COUNTER, OrtsName TEXT(50), Breitengrad TEXT(5), "
         "[Längengrad] TEXT(6))",
         "INSERT INTO [Länder_GER] VALUES (276, 'Deutschland')",
         "INSERT INTO Orte (OrtsName, Breitengrad, [Längengrad]) VALUES ('Ulm', '48N24', '009O59')"});
    Run(shared + "pPersonen.mdb",
        {"CREATE TABLE Data (Folder BIT, Parent LONG, Child LONG, ID COUNTER, Name TEXT(50), "
         "Vorname TEXT(50), Geburtsdatum TEXT(50), Zeit TEXT(50), Geburtsort TEXT(50), "
         "Land TEXT(50), Kontinent TEXT(50), Partner LONG, ZeitZone TEXT(50), Lang LONG, "
         "Lat LONG, TimeZone DOUBLE, WohnOrtNummer LONG, Wohnort TEXT(50), WohnLand TEXT(50), "
         "WohnKontinent TEXT(50), WohnLang LONG, WohnLat LONG, WohnZeitZone TEXT(50), "
         "WohnTimeZone DOUBLE, GebOrtNumber LONG)",
         "INSERT INTO Data (Folder, Parent, Child, Name) VALUES (True, -1, -2, 'VIP')",
         "INSERT INTO Data (Folder, Parent, Name, Vorname, Geburtsdatum, Zeit) "
         "VALUES (False, -2, 'Müller', 'Anna', '31.01.1998', '14:45')",
         "INSERT INTO Data (Folder, Parent, Name, Vorname, Geburtsdatum, Zeit) "
         "VALUES (False, -2, 'Kaputt', 'Karl', 'irgendwann', '12:00')",
         // Day first: read month first it would silently become 3 May.
         "INSERT INTO Data (Folder, Parent, Name, Vorname, Geburtsdatum, Zeit) "
         "VALUES (False, -2, 'März', 'Maria', '05.03.1950', '7:05')"});
    if (extraPersons > 0) {
        CDaoDatabase db;
        db.Open(shared + "pPersonen.mdb");
        db.BeginTrans();
        for (int i = 0; i < extraPersons; ++i)
            db.Execute("INSERT INTO Data (Folder, Parent, Name, Geburtsdatum, Zeit) "
                       "VALUES (False, -1, ?, '01.02.1950', '10:30')",
                       {COleVariant("P" + std::to_string(i))});
        db.CommitTrans();
    }
    return shared;
}

// The schema and every row, as the standard sqlite3 shell writes them.
inline std::string Dump(const std::string& path)
{
    return kztest::CommandOutput("sqlite3 '" + path + "' .dump");
}

// What the standard sqlite3 shell answers to a query.
inline std::string Query(const std::string& path, const std::string& sql)
{
    return kztest::CommandOutput("sqlite3 '" + path + "' \"" + sql + "\"");
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Every file of a folder by name, with its bytes.
inline std::map<std::string, std::string> Snapshot(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadBytes(entry.path().string());
    return files;
}

// Today as the copies' names write it.
inline std::string Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

}  // namespace kzupdate
