#include "GroupSizes.h"

#include "CDaoDatabase.h"
#include "CDaoException.h"
#include "CSqliteStatement.h"

namespace {

// A row's place: its Parent ('' for none, so that it is counted too) and whether it is a
// person. Every row of the persons table is in exactly one place, so the sizes add up to
// the table's rows.
#define KZ_PLACE(row) "IFNULL(" row ".Parent, ''), IFNULL(" row ".Folder = 0, 0)"
#define KZ_ADD(row)                                                             \
    "INSERT INTO Data_GroupSizes (Parent, Person, Rows) VALUES (" KZ_PLACE(row) \
    ", 1) ON CONFLICT (Parent, Person) DO UPDATE SET Rows = Rows + 1;"
#define KZ_REMOVE(row) \
    "UPDATE Data_GroupSizes SET Rows = Rows - 1 WHERE (Parent, Person) = (" KZ_PLACE(row) ");"

constexpr const char* kTableSql =
    "CREATE TABLE IF NOT EXISTS Data_GroupSizes (Parent NOT NULL, Person INTEGER NOT NULL, "
    "Rows INTEGER NOT NULL, PRIMARY KEY (Parent, Person))";
constexpr const char* kTriggerSql[] = {
    "CREATE TRIGGER IF NOT EXISTS Data_GroupSizes_Insert AFTER INSERT ON Data BEGIN " KZ_ADD("NEW") " END",
    "CREATE TRIGGER IF NOT EXISTS Data_GroupSizes_Delete AFTER DELETE ON Data BEGIN " KZ_REMOVE("OLD") " END",
    // Every edit of a person names Parent and Folder; only a changed place is moved.
    "CREATE TRIGGER IF NOT EXISTS Data_GroupSizes_Move AFTER UPDATE OF Parent, Folder ON Data "
    "WHEN OLD.Parent IS NOT NEW.Parent OR (OLD.Folder = 0) IS NOT (NEW.Folder = 0) BEGIN " KZ_REMOVE("OLD")
        KZ_ADD("NEW") " END",
};
constexpr const char* kCountAllSql =
    "DELETE FROM Data_GroupSizes; INSERT INTO Data_GroupSizes (Parent, Person, Rows) SELECT " KZ_PLACE("Data")
    ", COUNT(*) FROM Data GROUP BY 1, 2";
#undef KZ_REMOVE
#undef KZ_ADD
#undef KZ_PLACE

#define KZ_PARTS                                                                              \
    "(SELECT COUNT(*) FROM sqlite_master WHERE name IN ('Data_GroupSizes', 'Data_GroupSizes_Insert', " \
    "'Data_GroupSizes_Delete', 'Data_GroupSizes_Move')) = 4"
// The whole table's count is read from its smallest index, page by page, not row by row.
#define KZ_ADDS_UP "(SELECT IFNULL(SUM(Rows), 0) FROM Data_GroupSizes) = (SELECT COUNT(*) FROM Data)"
constexpr const char* kPartsSql = "SELECT " KZ_PARTS;
constexpr const char* kAddsUpSql = "SELECT " KZ_ADDS_UP;
// In one statement: each statement takes the file's lock anew.
constexpr const char* kPersonsSql =
    "SELECT " KZ_PARTS " AND " KZ_ADDS_UP ", "
    "IFNULL((SELECT Rows FROM Data_GroupSizes WHERE Parent = ?1 AND Person = 1), 0)";
#undef KZ_ADDS_UP
#undef KZ_PARTS

long long First(CDaoDatabase& persons, const char* sql)
{
    CSqliteStatement statement(persons.RequireHandle(), sql);
    return statement.Step() ? statement.ColumnInt64(0) : 0;
}

}  // namespace

bool GroupSizes::Present(CDaoDatabase& persons)
{
    // The sums are asked for only when the table is there.
    return First(persons, kPartsSql) != 0 && First(persons, kAddsUpSql) != 0;
}

void GroupSizes::Rebuild(CDaoDatabase& persons)
{
    sqlite3* db = persons.RequireHandle();
    CSqliteStatement::Exec(db, kTableSql);
    for (const char* trigger : kTriggerSql)
        CSqliteStatement::Exec(db, trigger);
    CSqliteStatement::Exec(db, kCountAllSql);
}

std::optional<long> GroupSizes::PersonsIn(CDaoDatabase& persons, long group)
{
    try {
        CSqliteStatement statement(persons.RequireHandle(), kPersonsSql);
        statement.BindValue(1, COleVariant(group));
        if (statement.Step() && statement.ColumnInt64(0) != 0)
            return static_cast<long>(statement.ColumnInt64(1));
    } catch (const CDaoException&) {
        // A file without the sizes. Any other failure shows when the group is counted.
    }
    return std::nullopt;
}
