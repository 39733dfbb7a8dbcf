#pragma once
// Whether a database file was written since a moment: a number that differs whenever the
// connection or another one (in this program or another) wrote to the file since it was
// last taken. Cheap: nothing of the tables is read.
//
//     const long long before = DatabaseChangeStamp(db);
//     ...
//     if (DatabaseChangeStamp(db) != before) ReadAgain();
#include "CDaoDatabase.h"

// Throws DaoError::kNotOpen when the database is closed.
long long DatabaseChangeStamp(const CDaoDatabase& db);
