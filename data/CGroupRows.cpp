#include "CGroupRows.h"

#include <algorithm>

#include "CAstroDataBase.h"
#include "CDaoRecordset.h"

std::vector<GroupRow> CGroupRows::Read(CDaoDatabase& persons)
{
    std::vector<GroupRow> groups;
    CDaoRecordset rs(&persons);
    rs.Open(dbOpenSnapshot, "SELECT ID, Child, Parent, Name FROM Data WHERE Folder = True ORDER BY ID");
    for (; !rs.IsEOF(); rs.MoveNext())
        groups.push_back({rs.GetFieldValue(0).AsLong(), rs.GetFieldValue(1).AsLong(),
                          rs.GetFieldValue(2).AsLong(), rs.GetFieldValue(3).AsText()});
    return groups;
}

bool CGroupRows::FindByName(CDaoDatabase& persons, const std::string& name, GroupRow& group)
{
    for (const GroupRow& g : Read(persons))
        if (g.name == name) {
            group = g;
            return true;
        }
    return false;
}

bool CGroupRows::FindByNumber(CDaoDatabase& persons, long number, GroupRow& group)
{
    for (const GroupRow& g : Read(persons))
        if (g.number == number) {
            group = g;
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
    const auto root = std::find(names.begin(), names.end(), "Root");
    if (root != names.end())
        std::iter_swap(names.begin(), root);
    return names;
}

int CGroupRows::FindIndex(const std::vector<std::string>& names,
                          const std::vector<GroupRow>& groups, long number)
{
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
