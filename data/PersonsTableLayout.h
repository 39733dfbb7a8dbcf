#pragma once
// The layout of the persons table Data as the shipped persons database has it. The program
// itself never makes the table; the build's database generator does, and so do tests that
// need a persons database of their own.
#include "CDaoDatabase.h"

// The name of the persons table.
constexpr const char* kPersonsTable = "Data";

// Makes the table Data, empty, in the database. Yes/No and number columns read 0 when a
// new row leaves them unset, as they do in the engine the files come from.
void CreatePersonsTable(CDaoDatabase& database);
