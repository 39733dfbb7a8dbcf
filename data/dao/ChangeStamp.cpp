#include "ChangeStamp.h"

#include <sqlite3.h>

#include "CSqliteStatement.h"

long long DatabaseChangeStamp(const CDaoDatabase& db)
{
    sqlite3* handle = db.RequireHandle();
    // data_version moves with the commits of other connections, total_changes with this
    // one's own writes.
    CSqliteStatement version(handle, "PRAGMA data_version");
    version.Step();
    const long long others = sqlite3_column_int64(version.Handle(), 0);
    return (others << 32) ^ static_cast<long long>(sqlite3_total_changes64(handle));
}
