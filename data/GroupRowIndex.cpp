#include "GroupRowIndex.h"

#include "CDaoDatabase.h"
#include "CDaoException.h"
#include "CSqliteStatement.h"

namespace {

constexpr const char* kName = "Data_GroupRows";
// Only the group rows, as the queries name them ("Folder = True" reads Folder = -1): the
// engine takes the index for any query that asks for that condition.
constexpr const char* kCreateSql = "CREATE INDEX IF NOT EXISTS Data_GroupRows ON Data (Folder) WHERE Folder = -1";

}  // namespace

bool GroupRowIndex::Present(CDaoDatabase& persons) { return persons.HasIndex(kName); }

void GroupRowIndex::Ensure(CDaoDatabase& persons)
{
    try {
        // Looking writes nothing: a read-only file that has it is left alone.
        if (Present(persons))
            return;
        // One statement: the engine makes it whole or not at all.
        CSqliteStatement::Exec(persons.RequireHandle(), kCreateSql);
    } catch (const CDaoException&) {
        // Only speed is lost; the start goes on.
    }
}
