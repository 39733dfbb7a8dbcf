#pragma once
// Helpers that run one table or field operation, show a failure to the user in a message
// box (in German: what failed, why, and the database's file) and answer whether it
// worked. A null database or table definition makes each of them do nothing and answer
// FALSE.
#include <string>

#include "KzTypes.h"
#include "dao/CDaoDatabase.h"
#include "dao/CDaoFieldInfo.h"
#include "dao/CDaoTableDef.h"
#include "dao/CDaoTableDefInfo.h"

// Replaces *database (closed and deleted when set) by a new database file at path. On
// failure *database is null. options: see DaoConstants.h (accepted, not used).
BOOL DaoCreateDatabase(CDaoDatabase** database, const std::string& path, int options);
// Closes and deletes *database and sets it to null; nothing when it is null.
void DaoCloseDatabase(CDaoDatabase** database);

// No message. FALSE only when the engine says there is no such table; any other failure
// (a damaged file) answers TRUE, so that nothing is built over it.
BOOL DaoTableExists(CDaoDatabase* database, const std::string& name);
// A new definition, not yet appended; a message that the table exists when it does.
BOOL DaoCreateTableDef(CDaoDatabase* database, CDaoTableDef** tableDef, const std::string& name);
BOOL DaoOpenTableDef(CDaoDatabase* database, CDaoTableDef** tableDef, const std::string& name);
BOOL DaoAppendTableDef(CDaoDatabase* database, CDaoTableDef* tableDef);
BOOL DaoGetTableInfo(CDaoDatabase* database, CDaoTableDefInfo& info, int index, BOOL report);
// A missing table is no error.
void DaoDeleteTable(CDaoDatabase* database, const std::string& name);

// No message; the same rule as DaoTableExists.
BOOL DaoFieldExists(CDaoTableDef* tableDef, const std::string& name);
// A message that the field exists when it does.
BOOL DaoCreateField(CDaoTableDef* tableDef, CDaoFieldInfo& info);
// Clears a field description for the next field: no name, type -1, size 0, updatable,
// not required, no zero length, no validation or default; the ordinal only when asked.
void DaoResetFieldInfo(CDaoFieldInfo& info, BOOL resetOrdinal);
BOOL DaoGetFieldInfo(CDaoTableDef* tableDef, CDaoFieldInfo& info, int index, BOOL report);
BOOL DaoDeleteField(CDaoTableDef* tableDef, const std::string& name);
