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
    // The top group: the list of the open-chart dialog's first level, shown as "Root".
    static constexpr long kTopGroup = -1;
    static constexpr const char* kTopGroupName = "Root";
    static GroupRow TopGroup();
    // A group row whose number another program made no whole number (-2.5, a text) would
    // be read as the number of another group: the lists of groups leave it out.
    static constexpr const char* kWholeNumberSql = "typeof(Child) = 'integer'";

    // All group rows of a whole number in table order; the top group's row named "Root".
    // Database errors throw.
    static std::vector<GroupRow> Read(CDaoDatabase& persons);
    // The group row of exactly that name (case counts), or none. "Root" and number -1 find
    // the top group even where the table has no row for it.
    static bool FindByName(CDaoDatabase& persons, const std::string& name, GroupRow& group);
    // A group row other than exceptID whose name is the same but for case, as German
    // compares it ("Privat" and "PRIVAT", "Ärzte" and "ärzte"), or none.
    static bool FindSameName(CDaoDatabase& persons, const std::string& name, GroupRow& group,
                             long exceptID = 0);
    // The group a name typed for a person stands for: the one of exactly that name, else
    // the one whose name differs from it only in case ("privat" for "Privat", "root" for
    // the top group), so that no second group of that name comes about. None when no
    // group has the name.
    static bool FindTyped(CDaoDatabase& persons, const std::string& name, GroupRow& group);
    static bool IsSameName(const std::string& a, const std::string& b);
    // Why a group may not take that name, in German, naming the field it was typed into:
    // another group row (not exceptID) has the same name, also one the lists leave out for
    // its broken number or kind, or the name could not name the group's text database.
    // Empty when it may. Database errors throw.
    static std::string RefuseName(CDaoDatabase& persons, const std::string& name, long exceptID = 0,
                                  const std::string& field = "Gruppenname");
    // Why a new group may not take that name whoever has it, in German, naming the field
    // it was typed into: it could not name the group's text database ("/", "\\", "." or
    // ".."). Empty when it may.
    static std::string RefuseNewName(const std::string& name, const std::string& field);
    static bool FindByNumber(CDaoDatabase& persons, long number, GroupRow& group);
    // Adds a top-level group with the next free number; returns the number.
    static long Add(CDaoDatabase& persons, const std::string& name, long parent = -1);

    // The names for the group list: table order, with "Root" first (exchanged with the
    // first name, or put before them when the table has no row for the top group); and the
    // position of a group's name in them (0 when it has none).
    static std::vector<std::string> ListNames(const std::vector<GroupRow>& groups);
    static int FindIndex(const std::vector<std::string>& names,
                         const std::vector<GroupRow>& groups, long number);

    // Every blank of a typed group name becomes "_", as the name edits show it.
    static std::string UnderscoreBlanks(std::string name);
};
