#include "PersonList.h"

#include <algorithm>

#include "CDaoDatabase.h"
#include "CGermanCollation.h"
#include "CSqliteStatement.h"
#include "GermanSortKeys.h"
#include "PersonsIndexes.h"

namespace {

// A person's group is the group row whose number (Child) is the person's Parent; only
// group rows are looked at (a person's Child has no meaning), which also spares the engine
// an index of every row. Unsorted: the engine would compare the texts anew for every pair;
// here each text is turned into its sort key once.
constexpr const char* kPersonsSql =
    "SELECT Data.ID, Data.Name, Data.Vorname, Folders.Name FROM Data INNER JOIN "
    "(SELECT Child, Name FROM Data WHERE Folder <> 0) AS Folders ON Data.Parent = Folders.Child "
    "WHERE Data.Folder = 0 ORDER BY Data.ID";

// With the group-order index the engine hands each group's persons over already sorted,
// straight from the index, without touching the rows.
constexpr const char* kGroupsSql = "SELECT Child, Name FROM Data WHERE Folder <> 0 ORDER BY Name, ID";
constexpr const char* kPersonCountSql = "SELECT COUNT(*) FROM Data WHERE Folder = 0";
constexpr const char* kGroupPersonsSql =
    "SELECT ID, Name, Vorname FROM Data WHERE Parent = ? AND Folder = 0 ORDER BY Name, Vorname, ID";

std::vector<PersonListRow> SortedHere(std::vector<PersonListRow> rows)
{
    return SortInGermanOrder<3>(std::move(rows), [](const PersonListRow& row) {
        return std::pair(0LL, std::array<const std::string*, 3>{&row.group, &row.name, &row.firstName});
    });
}

std::vector<PersonListRow> ReadAndSort(CDaoDatabase& persons)
{
    CSqliteStatement rs(persons.RequireHandle(), kPersonsSql);
    std::vector<PersonListRow> rows;
    while (rs.Step())
        rows.push_back({static_cast<long>(rs.ColumnInt64(0)), rs.ColumnText(1), rs.ColumnText(2), rs.ColumnText(3)});
    return SortedHere(std::move(rows));
}

struct Group {
    long number;
    std::string name;
};

void AppendGroup(CSqliteStatement& rs, const Group& group, std::vector<PersonListRow>& rows)
{
    rs.Reset();
    rs.BindValue(1, COleVariant(group.number));
    while (rs.Step()) {
        PersonListRow& row = rows.emplace_back();
        row.id = static_cast<long>(rs.ColumnInt64(0));
        row.name = rs.ColumnText(1);
        row.firstName = rs.ColumnText(2);
        row.group = group.name;
    }
}

std::vector<PersonListRow> ReadInIndexOrder(CDaoDatabase& persons)
{
    std::vector<Group> groups;
    {
        CSqliteStatement rs(persons.RequireHandle(), kGroupsSql);
        while (rs.Step())
            groups.push_back({static_cast<long>(rs.ColumnInt64(0)), rs.ColumnText(1)});
    }
    // Counted first (from the index alone), so that hundreds of thousands of rows are not
    // moved again and again while the list grows.
    std::vector<PersonListRow> rows;
    {
        CSqliteStatement count(persons.RequireHandle(), kPersonCountSql);
        count.Step();
        rows.reserve(static_cast<size_t>(count.ColumnInt64(0)));
    }
    CSqliteStatement rs(persons.RequireHandle(), kGroupPersonsSql);
    for (size_t first = 0; first < groups.size();) {
        size_t end = first + 1;
        while (end < groups.size() && CGermanCollation::Compare(groups[first].name, groups[end].name) == 0)
            ++end;
        if (end == first + 1) {
            AppendGroup(rs, groups[first], rows);
        } else {
            // Groups of one name mix their persons: those are sorted here, as without the index.
            std::vector<PersonListRow> alike;
            for (size_t g = first; g < end; ++g)
                AppendGroup(rs, groups[g], alike);
            std::sort(alike.begin(), alike.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
            for (PersonListRow& row : SortedHere(std::move(alike)))
                rows.push_back(std::move(row));
        }
        first = end;
    }
    return rows;
}

}  // namespace

std::vector<PersonListRow> ReadPersonList(CDaoDatabase& persons)
{
    return PersonsIndexes::Present(persons) ? ReadInIndexOrder(persons) : ReadAndSort(persons);
}
