#include "PersonList.h"

#include <algorithm>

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
    GermanSortKeys keys;
    struct Keyed {
        const std::string* group;
        const std::string* name;
        const std::string* firstName;
        size_t row;
    };
    std::vector<Keyed> order;
    order.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        order.push_back({&keys.Of(rows[i].group), &keys.Of(rows[i].name), &keys.Of(rows[i].firstName), i});
    std::stable_sort(order.begin(), order.end(), [](const Keyed& a, const Keyed& b) {
        if (int c = a.group->compare(*b.group))
            return c < 0;
        if (int c = a.name->compare(*b.name))
            return c < 0;
        return *a.firstName < *b.firstName;
    });
    std::vector<PersonListRow> sorted;
    sorted.reserve(rows.size());
    for (const Keyed& k : order)
        sorted.push_back(std::move(rows[k.row]));
    return sorted;
}
