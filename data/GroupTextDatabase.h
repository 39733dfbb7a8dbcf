#pragma once
// A group's own interpretation-text database: "<group>.mdb" in the shared data folder. The
// group's actions touch the file only when it is verified to be a text database (its text
// tables, not the persons or places database), so that a group named like another file of
// the folder ("pKairoscope", "wOrte") can neither remove nor replace that file.
#include <string>

class GroupTextDatabase {
public:
    // Where the group's text database lies; empty when the name cannot name a file of the
    // shared data folder (empty, "." or "..", a "/" or "\" in it).
    static std::string PathFor(const std::string& group);
    // Whether the file at path is a text database and neither the persons nor the places
    // database the program uses.
    static bool IsTextDatabase(const std::string& path);
    // The group's text database when it has one; else empty.
    static std::string Find(const std::string& group);
    // The file the group's texts are read from and written to: its text database, also
    // while that cannot be read (an interrupted write waits in it, it was found damaged),
    // so that the group's texts never go to another group's file; empty when it has none.
    static std::string TextsOf(const std::string& group);

    enum class RenameResult { Renamed, NoFile, TargetExists, NoName, Failed };
    // Moves the text database of oldGroup to the name of newGroup; an existing file of the
    // new name is never replaced. NoFile when oldGroup has none (nothing to do).
    static RenameResult Rename(const std::string& oldGroup, const std::string& newGroup);
    // Removes the group's text database; false when it has none or it stays.
    static bool Remove(const std::string& group);
};
