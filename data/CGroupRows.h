#pragma once
// The group rows of the persons table as the dialogs see them: found by name among group
// rows only (a person named like a group never stands in for it), listed for the group
// list, numbered, renamed.
#include <string>
#include <vector>

class CDaoDatabase;

struct GroupRow {
    long id = 0;
    long number = 0;  // Child, negative
    long parent = -1;
    std::string name;
};

class CGroupRows {
public:
    // All group rows in table order. Database errors throw.
    static std::vector<GroupRow> Read(CDaoDatabase& persons);
    // The group row of exactly that name (case counts), or none.
    static bool FindByName(CDaoDatabase& persons, const std::string& name, GroupRow& group);
    static bool FindByNumber(CDaoDatabase& persons, long number, GroupRow& group);
    // Adds a top-level group with the next free number; returns the number.
    static long Add(CDaoDatabase& persons, const std::string& name, long parent = -1);

    // The names for the group list: table order, with a group "Root" exchanged with the
    // first name; and the position of a group's name in them (0 when it has none).
    static std::vector<std::string> ListNames(const std::vector<GroupRow>& groups);
    static int FindIndex(const std::vector<std::string>& names,
                         const std::vector<GroupRow>& groups, long number);

    // Every blank of a typed group name becomes "_", as the name edits show it.
    static std::string UnderscoreBlanks(std::string name);
};
