// Writes the databases the program ships with into the folder given as the argument:
// pKairoscope.mdb (the top group "Root" and the group "VIP" with a few persons whose
// birth data are public and well documented), the text database kz40ger.adb with the
// short sample texts of the table given as the second argument, and the empty text
// database Kinder.adb. Existing files of these names are replaced.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "CAstroDataBase.h"
#include "CDaoGebDataInfo.h"
#include "CDaoTransaction.h"
#include "CTimeZone.h"
#include "PersonsTableLayout.h"

namespace fs = std::filesystem;

namespace {

struct Angle {
    int degrees;
    int minutes;
    char hemisphere;  // N, S, E or W
};

struct ExamplePerson {
    const char* name;
    const char* firstName;
    int day, month, year, hour, minute;
    bool male;
    const char* place;
    const char* country;
    long placeNumber;  // the place's number in the places database (its GeoNames id)
    Angle latitude;
    Angle longitude;
};

// Birth times are local mean time, as the clocks of the place showed them then.
// Coordinates are those of the place in the places database (GeoNames).
const ExamplePerson kPersons[] = {
    // Birth register of Ulm, as published in the biographies.
    {"Einstein", "Albert", 14, 3, 1879, 11, 30, true, "Ulm", "Deutschland", 2820256,
     {48, 23, 'N'}, {9, 59, 'E'}},
    // His autobiography: born "mit dem Glockenschlage zwölf".
    {"von Goethe", "Johann Wolfgang", 28, 8, 1749, 12, 0, true, "Frankfurt am Main",
     "Deutschland", 2925533, {50, 6, 'N'}, {8, 41, 'E'}},
    // His father's letter announcing the birth: eight in the evening.
    {"Mozart", "Wolfgang Amadeus", 27, 1, 1756, 20, 0, true, "Salzburg", "Österreich", 2766824,
     {47, 47, 'N'}, {13, 2, 'E'}},
    // The family Bible's entry by his father: half past six in the evening.
    {"Freud", "Sigmund", 6, 5, 1856, 18, 30, true, "Příbor", "Tschechien", 3067544,
     {49, 38, 'N'}, {18, 8, 'E'}},
    // The court's announcement of the birth at Kensington Palace: a quarter past four.
    {"Victoria", "Alexandrina", 24, 5, 1819, 4, 15, false, "London", "Vereinigtes Königreich",
     2643743, {51, 30, 'N'}, {0, 7, 'W'}},
};

long ArcSeconds(const Angle& a)
{
    const long value = (a.degrees * 60L + a.minutes) * 60L;
    return a.hemisphere == 'S' || a.hemisphere == 'W' ? -value : value;
}

void AddGroup(CDaoGebDataInfo& rs, const char* name, long parent, long number)
{
    rs.AddNew();
    rs.m_Folder = TRUE;
    rs.m_Parent = parent;
    rs.m_Child = number;
    rs.m_Name = name;
    rs.Update();
}

void AddPerson(CDaoGebDataInfo& rs, const ExamplePerson& p, long group)
{
    const long longitude = ArcSeconds(p.longitude);
    std::string zone;
    CTimeZone::GetLocalMeanTime(zone, COleDateTime(), longitude);
    const double zoneHours = CTimeZone::MeanTimeHours(longitude);
    rs.AddNew();
    rs.m_Parent = group;
    rs.m_Name = p.name;
    rs.m_Vorname = p.firstName;
    rs.m_Geburtsdatum.SetDate(p.year, p.month, p.day);
    rs.m_Zeit.SetTime(p.hour, p.minute, 0);
    rs.m_Geburtsort = rs.m_Wohnort = p.place;
    rs.m_Land = rs.m_WohnLand = p.country;
    rs.m_Kontinent = rs.m_WohnKontinent = "Europa";
    rs.m_ZeitZone = rs.m_WohnZeitZone = zone;
    rs.m_Lang = rs.m_WohnLang = longitude;
    rs.m_Lat = rs.m_WohnLat = ArcSeconds(p.latitude);
    rs.m_TimeZone = rs.m_WohnTimeZone = zoneHours;
    rs.m_GebOrtNumber = rs.m_WohnOrtNummer = p.placeNumber;
    rs.m_MW = p.male ? -1 : 0;
    rs.SetFieldValue("MW", COleVariant(p.male));
    rs.Update();
}

void WritePersons(const std::string& path)
{
    CDaoDatabase db;
    db.Create(path);
    CreatePersonsTable(db);
    CDaoTransaction transaction(db);
    CDaoGebDataInfo rs(&db);
    rs.Open();
    AddGroup(rs, "Root", 0, -1);
    AddGroup(rs, "VIP", -1, -2);
    for (const ExamplePerson& p : kPersons)
        AddPerson(rs, p, -2);
    rs.Close();
    transaction.Commit();
}

bool WriteTextDatabase(const std::string& path)
{
    CAstroDataBase creator;
    creator.m_strFilePath = path;
    return creator.CreateTextTables() == TRUE;
}

struct SampleText {
    std::string id, title, text;
};

// The table of sample texts: text number, title and text separated by tabs, one text a
// line. A line that is not so stops the build rather than ship a broken text.
std::vector<SampleText> ReadSampleTexts(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<SampleText> texts;
    std::set<std::string> ids;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const size_t tab1 = line.find('\t');
        const size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        const std::string where = path + ":" + std::to_string(number);
        if (tab2 == std::string::npos || line.find('\t', tab2 + 1) != std::string::npos)
            throw std::runtime_error(where + ": expected text number, title and text");
        SampleText text{line.substr(0, tab1), line.substr(tab1 + 1, tab2 - tab1 - 1),
                        line.substr(tab2 + 1)};
        if (text.id.size() != 9 || text.id.find_first_not_of("0123456789") != std::string::npos)
            throw std::runtime_error(where + ": the text number must have nine digits");
        if (text.title.empty() || text.text.empty())
            throw std::runtime_error(where + ": title and text must not be empty");
        if (!ids.insert(text.id).second)
            throw std::runtime_error(where + ": text number " + text.id + " given twice");
        texts.push_back(std::move(text));
    }
    return texts;
}

void WriteSampleTexts(const std::string& path, const std::vector<SampleText>& texts)
{
    CDaoDatabase db;
    db.Open(path);
    CDaoTransaction transaction(db);
    for (const SampleText& t : texts)
        db.Execute("INSERT INTO [AstroTexte] (TextID, Titel, Text) VALUES (?, ?, ?)",
                   {COleVariant(t.id), COleVariant(t.title), COleVariant(t.text)});
    transaction.Commit();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> <sample texts>\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    const std::string persons = (folder / "pKairoscope.mdb").string();
    const std::string texts[] = {(folder / "kz40ger.adb").string(), (folder / "Kinder.adb").string()};
    try {
        fs::remove(persons);
        WritePersons(persons);
        const std::vector<SampleText> samples = ReadSampleTexts(argv[2]);
        for (const std::string& path : texts) {
            fs::remove(path);
            if (!WriteTextDatabase(path))
                return 1;
        }
        WriteSampleTexts(texts[0], samples);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kz_initialdb: %s\n", e.what());
        return 1;
    }
    return 0;
}
