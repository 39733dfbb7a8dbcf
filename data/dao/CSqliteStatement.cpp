/*
 * Compiles one SQL text into a statement, binds values to it, steps through its rows and turns
 * engine failures into CDaoException. The constructor prepares, Bind fills the placeholders, and
 * Step or Run executes; column values are read between a Step that returned true and the next Step
 * or Reset. Failures of preparing, stepping and Exec meet in Throw, which reads the connection's
 * last error, so no other call on that connection may come between the failure and Throw. CodeFor
 * picks the code and DescriptionFor the wording.
 */
#include "CSqliteStatement.h"

#include <sqlite3.h>

#include "CDaoColumnType.h"
#include "CDaoException.h"
#include "DaoConstants.h"

namespace {

bool StartsWith(const std::string& s, const char* prefix)
{
    // Searching backwards from position 0 can match only at the start, so the rest of the text is
    // not scanned.
    return s.rfind(prefix, 0) == 0;
}

long CodeFor(int rc, const std::string& message)
{
    // A writer ended in the middle of a transaction left its journal; a connection that
    // may not write cannot roll it back, and the file is intact all the same.
    if (rc == SQLITE_READONLY_ROLLBACK)
        return DaoError::kUnfinishedWrite;
    // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE, 2067, gives 19,
    // SQLITE_CONSTRAINT. The cases that need the extended code compare rc itself.
    switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return DaoError::kLocked;
    case SQLITE_READONLY: return DaoError::kReadOnly;
    case SQLITE_FULL: return DaoError::kDiskFull;
    case SQLITE_CORRUPT: return DaoError::kDatabaseDamaged;
    case SQLITE_NOTADB: return DaoError::kUnrecognizedFormat;
    case SQLITE_CANTOPEN: return DaoError::kCannotOpenFile;
    case SQLITE_CONSTRAINT:
        if (rc == SQLITE_CONSTRAINT_NOTNULL)
            return DaoError::kNullNotAllowed;
        if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY)
            return DaoError::kDuplicateKey;
        // Other constraints, such as a CHECK or a foreign key, have no code of their own here.
        return DaoError::kReserved;
    default: break;
    }
    // The engine reports all of these as plain SQLITE_ERROR, so only its English message tells
    // them apart; a changed wording would fall through to kReserved.
    if (StartsWith(message, "no such table"))
        return DaoError::kNoSuchTable;
    if (StartsWith(message, "no such column"))
        return DaoError::kTooFewParameters;
    if (message.find("syntax error") != std::string::npos || StartsWith(message, "incomplete input") ||
        StartsWith(message, "unrecognized token"))
        return DaoError::kSyntax;
    if (message.find("already exists") != std::string::npos)
        return DaoError::kObjectExists;
    if (StartsWith(message, "duplicate column name"))
        return DaoError::kFieldDefinedTwice;
    return DaoError::kReserved;
}

std::string DescriptionFor(long code, const std::string& message, const std::string& context)
{
    std::string text;
    switch (code) {
    case DaoError::kLocked: text = "The database is locked by another user or program"; break;
    case DaoError::kReadOnly: text = "Cannot update: the database or object is read-only"; break;
    case DaoError::kUnfinishedWrite:
        text = "An interrupted write waits in the journal; rolling it back needs write access to the file";
        break;
    case DaoError::kDiskFull: text = "Not enough space on the disk"; break;
    case DaoError::kDatabaseDamaged: text = "The database file is damaged"; break;
    case DaoError::kUnrecognizedFormat: text = "Unrecognized database format"; break;
    case DaoError::kNullNotAllowed: text = "A required field cannot be empty (Null)"; break;
    case DaoError::kDuplicateKey: text = "The change would repeat a value of a unique key"; break;
    case DaoError::kNoSuchTable: text = "The input table or query cannot be found"; break;
    case DaoError::kTooFewParameters: text = "The statement names a field that does not exist"; break;
    case DaoError::kSyntax: text = "Syntax error in the statement"; break;
    default: text = "The database engine reported an error"; break;
    }
    text += " (" + message + ")";
    if (!context.empty())
        text += ": " + context;
    return text + ".";
}

}  // namespace

CSqliteStatement::CSqliteStatement(sqlite3* db, const std::string& sql) : m_db(db), m_sql(sql)
{
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &m_stmt, &tail);
    if (rc != SQLITE_OK)
        Throw(db, rc, sql);
    // Text that is blank or only a comment prepares without error but yields no statement.
    if (!m_stmt)
        throw CDaoException(DaoError::kSyntax, "The statement is empty: '" + sql + "'.");
    for (; tail && *tail; ++tail) {
        if (*tail != ';' && *tail != ' ' && *tail != '\n' && *tail != '\r' && *tail != '\t') {
            // The destructor does not run when a constructor throws, so the statement is released
            // here.
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
            throw CDaoException(DaoError::kSyntax,
                                "Characters found after the end of the statement: '" + sql + "'.");
        }
    }
}

CSqliteStatement::~CSqliteStatement() { sqlite3_finalize(m_stmt); }

void CSqliteStatement::Bind(const CDaoParameters& params, int first)
{
    // With five placeholders and first = 3, 5 - (3 - 1) = 3 values are expected; the caller binds
    // the first two itself. A statement already stepped needs Reset before it is bound again.
    const int expected = sqlite3_bind_parameter_count(m_stmt) - (first - 1);
    if (expected != static_cast<int>(params.size()))
        throw CDaoException(DaoError::kTooFewParameters,
                            "The statement expects " + std::to_string(expected) + " parameter(s), " +
                                std::to_string(params.size()) + " given: '" + m_sql + "'.");
    for (std::size_t i = 0; i < params.size(); ++i)
        BindValue(first + static_cast<int>(i), params[i]);
}

void CSqliteStatement::BindValue(int index, const COleVariant& value)
{
    CDaoColumnType::Bind(m_stmt, index, value);
}

bool CSqliteStatement::Step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Resetting ends the failed execution and its locks; the connection keeps the error, so Throw
    // can still read it.
    sqlite3_reset(m_stmt);
    Throw(m_db, rc, m_sql);
}

void CSqliteStatement::Run()
{
    while (Step()) {
    }
}

void CSqliteStatement::Reset()
{
    // Bound values survive a reset. The result is ignored, as it only repeats the error of the
    // last step.
    sqlite3_reset(m_stmt);
}

int CSqliteStatement::ColumnCount() const { return sqlite3_column_count(m_stmt); }

void CSqliteStatement::Throw(sqlite3* db, int rc, const std::string& context)
{
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // The extended code counts only if it belongs to rc: 2067 refines 19, but an unrelated code
    // left on the connection is passed over.
    const long code = CodeFor((extended & 0xFF) == (rc & 0xFF) ? extended : rc, message);
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    throw CDaoException(code, DescriptionFor(code, message, context), file ? file : "");
}

void CSqliteStatement::Exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is freed at once because Throw takes it from the connection.
    sqlite3_free(error);
    if (rc != SQLITE_OK)
        Throw(db, rc, sql);
}

std::string CSqliteStatement::ColumnText(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    // The length is asked after the text, since fetching the text may convert the value and change
    // its size; zero bytes inside are kept.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(m_stmt, column))) : std::string();
}

long long CSqliteStatement::ColumnInt64(int column) const { return sqlite3_column_int64(m_stmt, column); }
