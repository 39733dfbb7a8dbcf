#pragma once
// The indexes through which the persons table serves groups of many thousands of rows: the
// rows of one group in the order the lists show them (persons and groups apart, by name and
// first name in the columns' German order), and a group row by its number; with them the
// size of each group (GroupSizes) and its persons by the beginnings of their names
// (NameCounts). A file that lacks them gets them; the rows themselves are never touched.
//
//     try { PersonsIndexes::Ensure(db); } catch (const CDaoException& e) { tell once, go on }
class CDaoDatabase;

class PersonsIndexes {
public:
    // Whether both indexes are in the file.
    static bool Present(CDaoDatabase& persons);
    // Adds the missing ones in one transaction, without waiting for another program's
    // write, and counts the groups anew when their sizes are missing or do not add up.
    // A file that cannot be written (read-only, held by another program) throws
    // CDaoException when it lacks the indexes, and stays as it was; it is read as before,
    // only more slowly. Programs that write the file need the German collation from then
    // on (README).
    static void Ensure(CDaoDatabase& persons);
};
