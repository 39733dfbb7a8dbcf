#pragma once
// Numbers of the data-access layer: field types, field and table attributes, recordset
// types and options, edit modes, information levels and the error codes that
// CDaoException carries. They keep the values the program's code and stored layouts use.

// Field types.
constexpr short dbBoolean = 1;     // Yes/No, stored as -1 (true) and 0 (false)
constexpr short dbByte = 2;
constexpr short dbInteger = 3;     // 16 bit
constexpr short dbLong = 4;        // 32 bit
constexpr short dbCurrency = 5;
constexpr short dbSingle = 6;
constexpr short dbDouble = 7;
constexpr short dbDate = 8;        // stored as ISO text "YYYY-MM-DD HH:MM:SS"
constexpr short dbBinary = 9;
constexpr short dbText = 10;
constexpr short dbLongBinary = 11;
constexpr short dbMemo = 12;

// Field attributes.
constexpr long dbFixedField = 1;
constexpr long dbVariableField = 2;
constexpr long dbAutoIncrField = 16;   // counter: given by the engine, never reused
constexpr long dbUpdatableField = 32;

// Recordset types (Open's first argument).
constexpr int dbOpenTable = 1;
constexpr int dbOpenDynaset = 2;
constexpr int dbOpenSnapshot = 4;
constexpr int AFX_DAO_USE_DEFAULT_TYPE = -1;

// Recordset options (Open's last argument).
constexpr int dbDenyWrite = 1;
constexpr int dbDenyRead = 2;
constexpr int dbReadOnly = 4;
constexpr int dbAppendOnly = 8;
constexpr int dbForwardOnly = 256;
constexpr int dbSeeChanges = 512;

// Execute options.
constexpr int dbFailOnError = 128;

// Database creation options; accepted for the callers' sake, the file is always SQLite 3.
constexpr int dbEncrypt = 2;
constexpr int dbVersion30 = 32;
// Creation locale the callers pass; accepted and not used.
constexpr const char* dbLangGeneral = ";LANGID=0x0409;CP=1252;COUNTRY=0";

// Edit modes (CDaoRecordset::GetEditMode).
constexpr short dbEditNone = 0;
constexpr short dbEditInProgress = 1;
constexpr short dbEditAdd = 2;

// How much of a table or field description GetTableDefInfo/GetFieldInfo fill in.
constexpr unsigned long AFX_DAO_PRIMARY_INFO = 0x1;
constexpr unsigned long AFX_DAO_SECONDARY_INFO = 0x2;
constexpr unsigned long AFX_DAO_ALL_INFO = 0x3;

// Bind option of the DFX_ functions; changed members are found by comparing with the
// value loaded last, whatever is passed.
constexpr unsigned long AFX_DAO_ENABLE_FIELD_CACHE = 0x1;
constexpr unsigned long AFX_DAO_DISABLE_FIELD_CACHE = 0x0;

// Error codes of CDaoException (GetErrorCode).
namespace DaoError {
constexpr long kReserved = 3000;               // anything the other codes do not name
constexpr long kTooFewParameters = 3061;       // unknown name in a statement
constexpr long kSyntax = 3075;                 // statement or criterion the engine cannot read
constexpr long kNoSuchTable = 3078;
constexpr long kDuplicateKey = 3022;           // a unique or primary key would repeat
constexpr long kNoCurrentRecord = 3021;
constexpr long kUpdateWithoutEdit = 3020;
constexpr long kFileNotFound = 3024;
constexpr long kDiskFull = 3026;
constexpr long kReadOnly = 3027;
constexpr long kInvalidPath = 3044;
constexpr long kDatabaseDamaged = 3049;
constexpr long kCannotOpenFile = 3051;
constexpr long kObjectExists = 3010;           // a table of that name exists
constexpr long kObjectExistsRename = 3012;
constexpr long kInvalidName = 3125;
constexpr long kFieldTooSmall = 3163;
constexpr long kFieldNotUpdatable = 3164;
constexpr long kRecordDeleted = 3167;
constexpr long kFieldDefinedTwice = 3191;
constexpr long kDatabaseExists = 3204;
constexpr long kLocked = 3260;
constexpr long kNoFieldDefined = 3264;         // a table definition without fields
constexpr long kItemNotFound = 3265;           // no table or field of that name
constexpr long kFieldInIndex = 3280;           // a field an index or key needs
constexpr long kNullNotAllowed = 3314;
constexpr long kUnrecognizedFormat = 3343;     // not an SQLite database (a Jet file, say)
constexpr long kNumericOverflow = 3349;
constexpr long kTypeConversion = 3421;
constexpr long kNotOpen = 3420;                // object no longer set / not open
constexpr long kTransaction = 3034;            // commit or rollback without a transaction
constexpr long kUnfinishedWrite = 3734;        // an interrupted write waits in the file's journal
                                               // and cannot be rolled back without write access
}  // namespace DaoError
