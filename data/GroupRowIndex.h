#pragma once
// A small index over the group rows of the persons table (the rows with Folder = True,
// a dozen among many thousands of persons). The start-up looks for the group "Kinder"
// at every start: with the index it reads those few rows instead of the whole table.
// The rows themselves are never touched; a file without the index is read as before,
// only more slowly.
//
//     GroupRowIndex::Ensure(db);   // once, at start-up; says nothing when it cannot write
class CDaoDatabase;

class GroupRowIndex {
public:
    // The group row of a name (one parameter), as the start-up asks for it: its condition
    // on Folder is the index's own, so the engine reads the index.
    static constexpr const char* kGroupByNameSql =
        "SELECT [Data].Name, [Data].Folder FROM [Data] WHERE (((Data.Folder) = True) AND ((Data.Name) = ?));";

    static bool Present(CDaoDatabase& persons);
    // Adds it when it is missing. A file that cannot be written (read-only, held by
    // another program) stays byte for byte as it was, without a word: nothing is lost.
    static void Ensure(CDaoDatabase& persons);
};
