#pragma once
// The number of rows in each group of the persons table, kept in the file by the database
// engine itself: a small table that three triggers keep in step with every row added,
// deleted or moved, whichever program writes (this one, another copy, the sqlite3 shell).
// The name counts (NameCounts) are checked against them.
//
// The sizes are trusted only while they add up to the rows of the persons table. A write
// past the triggers (INSERT OR REPLACE drops the row it replaces without its trigger)
// shows there, until the next Rebuild counts every group anew. Another program may also
// write the sizes themselves so that they add up and lie: "Horoskop öffnen" counts the
// group it shows in the group-order index instead, a few milliseconds for many thousands.
//
//     const std::optional<long> persons = GroupSizes::PersonsIn(db, group);  // nullopt: count
#include <optional>

class CDaoDatabase;

class GroupSizes {
public:
    // The table and its triggers are in the file and the sizes add up.
    static bool Present(CDaoDatabase& persons);
    // Adds what is missing and counts every group anew; the caller holds the transaction.
    // The rows of the persons table are not touched.
    static void Rebuild(CDaoDatabase& persons);
    // The persons (Folder = 0) whose Parent is group, as "Parent = ? AND Folder = 0"
    // counts them; nullopt when the file has no sizes or they do not add up.
    static std::optional<long> PersonsIn(CDaoDatabase& persons, long group);
};
