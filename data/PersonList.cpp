#include "PersonList.h"

#include "CDaoDatabase.h"
#include "CSqliteStatement.h"
#include "GermanSortKeys.h"

namespace {

// A person's group is the group row whose number (Child) is the person's Parent; only
// group rows are looked at (a person's Child has no meaning), which also spares the engine
// an index of every row. Unsorted: the engine would compare the texts anew for every pair;
// here each text is turned into its sort key once.
constexpr const char* kPersonsSql =
    "SELECT Data.ID, Data.Name, Data.Vorname, Folders.Name FROM Data INNER JOIN "
    "(SELECT Child, Name FROM Data WHERE Folder <> 0) AS Folders ON Data.Parent = Folders.Child "
    "WHERE Data.Folder = 0 ORDER BY Data.ID";


}  // namespace

std::vector<PersonListRow> ReadPersonList(CDaoDatabase& persons)
{
    CSqliteStatement rs(persons.RequireHandle(), kPersonsSql);
    std::vector<PersonListRow> rows;
    while (rs.Step()) {
        rows.push_back({static_cast<long>(rs.ColumnInt64(0)), rs.ColumnText(1), rs.ColumnText(2), rs.ColumnText(3)});
    }
    return SortInGermanOrder<3>(std::move(rows), [](const PersonListRow& row) {
        return std::pair(0LL, std::array<const std::string*, 3>{&row.group, &row.name, &row.firstName});
    });
}
