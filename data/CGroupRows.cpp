#include "CGroupRows.h"

#include <algorithm>

#include "CAstroDataBase.h"
#include "CDaoRecordset.h"
#include "CGermanCollation.h"
#include "DataStringIds.h"
#include "FormatText.h"
#include "GroupTextDatabase.h"
#include "StringTable.h"

namespace {

std::vector<GroupRow> ReadGroupRows(CDaoDatabase& persons, const std::string& where, CDaoParameters params = {})
{
    std::vector<GroupRow> groups;
    CDaoRecordset rs(&persons);
    rs.SetParameters(std::move(params));
    rs.Open(dbOpenSnapshot, "SELECT ID, Child, Parent, Name FROM Data WHERE " + where + " ORDER BY ID");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        GroupRow g{rs.GetFieldValue(0).AsLong(), rs.GetFieldValue(1).AsLong(),
                   rs.GetFieldValue(2).AsLong(), rs.GetFieldValue(3).AsText()};
        // The top group is "Root" wherever it is shown, whatever its row was named.
        if (g.number == CGroupRows::kTopGroup)
            g.name = CGroupRows::kTopGroupName;
        groups.push_back(g);
    }
    return groups;
}

}  // namespace

std::vector<GroupRow> CGroupRows::Read(CDaoDatabase& persons)
{
    return ReadGroupRows(persons, std::string("Folder = True AND ") + kWholeNumberSql);
}

namespace {

// Every row that holds a group's name: the groups, those of a number that is not whole,
// and the rows whose Folder says neither person nor group (a text, binary data, nothing).
// "Horoskop öffnen" shows them all as they are, so a second group of such a name would
// stand beside them, and would share their text database.
bool FindNameHeld(CDaoDatabase& persons, const std::string& name, long exceptID, GroupRow& group)
{
    for (const GroupRow& g : ReadGroupRows(persons, "(Folder IS NULL OR Folder <> 0)"))
        if (g.id != exceptID && CGroupRows::IsSameName(g.name, name)) {
            group = g;
            return true;
        }
    return false;
}

}  // namespace

GroupRow CGroupRows::TopGroup() { return {0, kTopGroup, 0, kTopGroupName}; }

bool CGroupRows::FindByName(CDaoDatabase& persons, const std::string& name, GroupRow& group)
{
    for (const GroupRow& g : Read(persons))
        if (g.name == name) {
            group = g;
            return true;
        }
    // A persons table without a row for the top group still has it.
    if (name == kTopGroupName) {
        group = TopGroup();
        return true;
    }
    return false;
}

bool CGroupRows::FindSameName(CDaoDatabase& persons, const std::string& name, GroupRow& group,
                              long exceptID)
{
    for (const GroupRow& g : Read(persons))
        if (g.id != exceptID && IsSameName(g.name, name)) {
            group = g;
            return true;
        }
    return false;
}

bool CGroupRows::FindTyped(CDaoDatabase& persons, const std::string& name, GroupRow& group)
{
    if (FindByName(persons, name, group) || FindSameName(persons, name, group))
        return true;
    if (!IsSameName(name, kTopGroupName))
        return false;
    group = TopGroup();
    return true;
}

bool CGroupRows::IsSameName(const std::string& a, const std::string& b)
{
    return a == b || CGermanCollation::Compare(a, b) == 0;
}

std::string CGroupRows::RefuseName(CDaoDatabase& persons, const std::string& name, long exceptID,
                                   const std::string& field)
{
    if (std::string problem = RefuseNewName(name, field); !problem.empty())
        return problem;
    if (IsSameName(name, kTopGroupName))
        return FormatText(LoadKzString(IDS_GROUP_NAME_TAKEN), std::string(kTopGroupName), field);
    GroupRow same;
    if (FindNameHeld(persons, name, exceptID, same))
        return FormatText(LoadKzString(IDS_GROUP_NAME_TAKEN), same.name, field);
    return {};
}

std::string CGroupRows::RefuseNewName(const std::string& name, const std::string& field)
{
    return GroupTextDatabase::PathFor(name).empty() ? FormatText(LoadKzString(IDS_GROUP_NAME_NO_FILE), field)
                                                    : std::string();
}

bool CGroupRows::FindByNumber(CDaoDatabase& persons, long number, GroupRow& group)
{
    // The rows of that number only (through the group-number index where the file has
    // it), the first by ID as among all groups.
    for (const GroupRow& g : ReadGroupRows(persons, "Child = ? AND Folder = True", {COleVariant(number)})) {
        group = g;
        return true;
    }
    if (number == kTopGroup) {
        group = TopGroup();
        return true;
    }
    return false;
}

long CGroupRows::Add(CDaoDatabase& persons, const std::string& name, long parent)
{
    const long number = -CAstroDataBase::GetNextGroupNumber(persons);
    persons.Execute("INSERT INTO Data (Folder, MW, Parent, Child, Name) VALUES (True, True, ?, ?, ?)",
                    {COleVariant(parent), COleVariant(number), COleVariant(name)});
    return number;
}

std::vector<std::string> CGroupRows::ListNames(const std::vector<GroupRow>& groups)
{
    std::vector<std::string> names;
    for (const GroupRow& g : groups)
        names.push_back(g.name);
    const auto root = std::find(names.begin(), names.end(), kTopGroupName);
    if (root != names.end())
        std::iter_swap(names.begin(), root);
    else
        names.insert(names.begin(), kTopGroupName);  // the top group, though it has no row
    return names;
}

int CGroupRows::FindIndex(const std::vector<std::string>& names,
                          const std::vector<GroupRow>& groups, long number)
{
    if (number == kTopGroup) {
        const auto it = std::find(names.begin(), names.end(), kTopGroupName);
        return it == names.end() ? 0 : static_cast<int>(it - names.begin());
    }
    for (const GroupRow& g : groups)
        if (g.number == number) {
            const auto it = std::find(names.begin(), names.end(), g.name);
            return it == names.end() ? 0 : static_cast<int>(it - names.begin());
        }
    return 0;
}

std::string CGroupRows::UnderscoreBlanks(std::string name)
{
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}
