#pragma once
// How many persons of each group have a name in each stretch of the German order, kept in
// the file by the database engine itself, as the group sizes are (GroupSizes): the
// stretches begin at fixed names ("" for everything before "A", then "A", "Aa", "Ab", …
// "Zz"), a person belongs to the last beginning at or before its name, and triggers keep
// the counts in step with every person added, deleted, renamed or moved, whichever program
// writes. The place of a name in a group of many thousands is then the persons of the
// stretches before it and those of its own stretch before it, not every person before it
// counted one by one.
//
// The counts are trusted only while a group's counts add up to its persons and each of
// them is what the engine counts in its stretch (checked once for each group and state of
// the file: another program may have moved counts by hand, which the sum does not show):
// a write past the triggers shows there, and such a group is counted as one without them.
//
//     NameCounts counts(db);
//     if (const auto before = counts.Before(group, persons, name))
//         place = before->persons + persons of its stretch from before->beginning on
#include <memory>
#include <optional>
#include <string>

class CDaoDatabase;
class CSqliteStatement;

class NameCounts {
public:
    struct Stretch {
        std::string beginning;  // the name it begins at; "" for the first one
        long persons = 0;       // the group's persons in the stretches before it
    };

    explicit NameCounts(CDaoDatabase& persons);
    ~NameCounts();
    NameCounts(const NameCounts&) = delete;
    NameCounts& operator=(const NameCounts&) = delete;

    // The tables and triggers are in the file and add up to the group sizes.
    static bool Present(CDaoDatabase& persons);
    // Adds what is missing and counts every group anew; the caller holds the transaction.
    // The rows of the persons table are not touched.
    static void Rebuild(CDaoDatabase& persons);

    // The stretch a name (none: NULL) lies in within the group, with the persons before
    // it; nullopt when the file has no counts or the group's counts do not add up to
    // groupPersons, its persons as counted or as GroupSizes keeps them.
    std::optional<Stretch> Before(long group, long groupPersons, const std::optional<std::string>& name);

private:
    // Every stretch's count of the group is right; asked of the file once for each group
    // and state of the file.
    bool StretchesRight(long group);

    CDaoDatabase& m_db;
    long m_checkedGroup = 0;
    long long m_checkedStamp = -1;
    bool m_checkedRight = false;
    // Prepared once: a search asks for it each time it places a name.
    std::unique_ptr<CSqliteStatement> m_before;
};
