#include "PersonList.h"

#include <algorithm>
#include <unordered_map>

#include <sqlite3.h>

#include "CDaoDatabase.h"
#include "CGermanCollation.h"
#include "CSqliteStatement.h"

namespace {

// A person's group is the group row whose number (Child) is the person's Parent; only
// group rows are looked at (a person's Child has no meaning), which also spares the engine
// an index of every row. Unsorted: the engine would compare the texts anew for every pair;
// here each text is turned into its sort key once.
constexpr const char* kPersonsSql =
    "SELECT Data.ID, Data.Name, Data.Vorname, Folders.Name FROM Data INNER JOIN "
    "(SELECT Child, Name FROM Data WHERE Folder <> 0) AS Folders ON Data.Parent = Folders.Child "
    "WHERE Data.Folder = 0 ORDER BY Data.ID";

std::string Text(sqlite3_stmt* stmt, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

}  // namespace

std::vector<PersonListRow> ReadPersonList(CDaoDatabase& persons)
{
    CSqliteStatement rs(persons.RequireHandle(), kPersonsSql);
    std::vector<PersonListRow> rows;
    while (rs.Step()) {
        sqlite3_stmt* stmt = rs.Handle();
        rows.push_back({static_cast<long>(sqlite3_column_int64(stmt, 0)), Text(stmt, 1), Text(stmt, 2), Text(stmt, 3)});
    }
    // Names repeat: one key per different text.
    std::unordered_map<std::string, std::string> keys;
    const auto keyOf = [&keys](const std::string& text) -> const std::string& {
        auto [at, added] = keys.try_emplace(text);
        if (added)
            at->second = CGermanCollation::SortKey(text);
        return at->second;
    };
    struct Keyed {
        const std::string* group;
        const std::string* name;
        const std::string* firstName;
        size_t row;
    };
    std::vector<Keyed> order;
    order.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        order.push_back({&keyOf(rows[i].group), &keyOf(rows[i].name), &keyOf(rows[i].firstName), i});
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
