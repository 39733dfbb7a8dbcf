#include "PersonsIndexes.h"

#include <sqlite3.h>

#include "CDaoDatabase.h"
#include "CDaoTransaction.h"
#include "GroupSizes.h"
#include "NameCounts.h"

namespace {

// Name and Vorname keep the collation their columns declare, so the index holds the rows
// in the order in which the program compares names.
constexpr const char* kGroupOrder = "Data_GroupOrder";
constexpr const char* kGroupOrderSql =
    "CREATE INDEX IF NOT EXISTS Data_GroupOrder ON Data (Parent, Folder, Name, Vorname)";
constexpr const char* kGroupNumber = "Data_GroupNumber";
constexpr const char* kGroupNumberSql = "CREATE INDEX IF NOT EXISTS Data_GroupNumber ON Data (Child)";

}  // namespace

bool PersonsIndexes::Present(CDaoDatabase& persons)
{
    return persons.HasIndex(kGroupOrder) && persons.HasIndex(kGroupNumber);
}

void PersonsIndexes::Ensure(CDaoDatabase& persons)
{
    // Looking costs nothing and writes nothing: a read-only file that has them is left alone.
    const bool indexes = Present(persons);
    if (indexes && GroupSizes::Present(persons) && NameCounts::Present(persons))
        return;
    // A file another program is writing is not waited for: the next opening tries again.
    struct NoWaiting {
        sqlite3* db;
        ~NoWaiting() { sqlite3_busy_timeout(db, CDaoDatabase::kBusyTimeoutMs); }
    } noWaiting{persons.RequireHandle()};
    sqlite3_busy_timeout(noWaiting.db, 0);
    try {
        CDaoTransaction transaction(persons);
        if (!indexes) {
            persons.Execute(kGroupOrderSql);
            persons.Execute(kGroupNumberSql);
        }
        GroupSizes::Rebuild(persons);
        NameCounts::Rebuild(persons);
        transaction.Commit();
    } catch (const CDaoException&) {
        // Without the group sizes and name counts a group is counted when opened or
        // searched, a few milliseconds for many thousands of persons: not worth a word to
        // the user.
        if (!indexes)
            throw;
    }
}
