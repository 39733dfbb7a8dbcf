#pragma once
// The places database the build made, opened once per benchmark program, read-only.
#include "CDaoDatabase.h"

inline CDaoDatabase& PlacesDb()
{
    static CDaoDatabase db;
    if (!db.IsOpen())
        db.Open(KZ_PLACES_DB, FALSE, TRUE);
    return db;
}
