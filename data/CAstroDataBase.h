#pragma once
// Makes interpretation-text databases: the file with its eight text tables, and the group
// row of the persons table that belongs to it. Also answers the group numbering.
#include <string>

#include "CDaoTableBuilder.h"
#include "KzTypes.h"

class CDaoDatabase;

class CAstroDataBase : public CDaoTableBuilder {
public:
    CAstroDataBase() = default;

    // Makes the text database at path with all its tables, then makes sure its group row
    // exists: named after the file, or with unnamedGroup after the active chart's text
    // database. A relative path lies in the shared data folder. A file that exists already
    // is kept as it is (with the create's message) and gets its group. FALSE when no file
    // could be made; no group is then added and no half-made file stays.
    BOOL CreateTextDatabase(const std::string& path, BOOL unnamedGroup);
    // Makes the file named by m_strFilePath and its tables, all or nothing.
    BOOL CreateTextTables();
    // Appends a group row below the top group unless a group of that name exists; the
    // argument is a name or a path, whose file title names the group. An empty name takes
    // the file title of the active chart's text database. Database failures throw.
    void EnsureGroup(const std::string& nameOrPath);

    // One more than the largest group number in use, never below 2, so a new group never
    // takes the top group's number -1.
    static int GetNextGroupNumber(const std::string& personsPath);
    static int GetNextGroupNumber(CDaoDatabase& persons);
    static std::string MakeAdbName(const std::string& base);
    // Where a text database of that name or path lies: a relative one in the shared data
    // folder, never in the current directory.
    static std::string ResolveTextDatabasePath(const std::string& nameOrPath);
    // The name without folder and extension ("KZ98Texte.mdb" gives "KZ98Texte").
    static std::string FileTitle(const std::string& path);

private:
    BOOL AllTextTablesExist();
};
