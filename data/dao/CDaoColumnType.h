#pragma once
// How the field types live in SQLite: the column declaration of each type, the type a
// declaration stands for, and the conversion of values on their way in and out.
//   Yes/No    BOOLEAN, -1 or 0           Long      INTEGER
//   Byte      TINYINT                    Counter   INTEGER PRIMARY KEY AUTOINCREMENT
//   Integer   SMALLINT                   Currency  CURRENCY
//   Single    REAL                       Double    DOUBLE
//   Date      DATETIME, ISO text         Binary    VARBINARY(n)
//   Text      VARCHAR(n) COLLATE GERMAN_CI
//   Memo      LONGTEXT COLLATE GERMAN_CI LongBinary BLOB
#include <string>

#include "CDaoFieldInfo.h"
#include "COleVariant.h"

struct sqlite3_stmt;

class CDaoColumnType {
public:
    // The field type of a declared column type (0 when none fits); size receives the
    // declared or natural size, counter whether it is COUNTER/AUTOINCREMENT.
    static short FromDeclared(const std::string& declared, long* size = nullptr,
                              bool* counter = nullptr);
    // "VARCHAR(50) COLLATE GERMAN_CI" and the like; counter gives the AutoNumber key.
    static std::string TypeDeclaration(short type, long size, bool counter);
    // Type declaration plus NOT NULL and DEFAULT as the description asks.
    static std::string Declaration(const CDaoFieldInfo& info);
    static bool IsText(short type) { return type == 10 || type == 12; }
    static long NaturalSize(short type);  // 0 for text, memo and binary data
    static long Attributes(short type, bool counter);

    // The value as a column of that type stores it; a value that the type cannot take
    // throws CDaoException (kTypeConversion, kFieldTooSmall, kNumericOverflow).
    // type 0 (an expression or unknown type) passes the value on as it is.
    static COleVariant ToStorage(const COleVariant& value, short type, long size,
                                 const std::string& fieldName);
    // A column's value as the field type reads it.
    static COleVariant FromStorage(sqlite3_stmt* stmt, int column, short type);
    // Binds a value to the ?index of a statement.
    static void Bind(sqlite3_stmt* stmt, int index, const COleVariant& value);
};
