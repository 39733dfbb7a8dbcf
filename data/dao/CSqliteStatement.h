#pragma once
// One prepared SQLite statement, finalised with the object. Errors of the engine are
// thrown as CDaoException with the code that names them (DaoError).
#include <string>

#include "COleVariant.h"

struct sqlite3;
struct sqlite3_stmt;

class CSqliteStatement {
public:
    // sql is SQLite text (already translated); exactly one statement.
    CSqliteStatement(sqlite3* db, const std::string& sql);
    ~CSqliteStatement();
    CSqliteStatement(const CSqliteStatement&) = delete;
    CSqliteStatement& operator=(const CSqliteStatement&) = delete;

    // Binds ?1.. in order; the number of values must match the placeholders.
    void Bind(const CDaoParameters& params, int first = 1);
    void BindValue(int index, const COleVariant& value);
    // true while a row is there.
    bool Step();
    // Runs to the end.
    void Run();
    void Reset();

    int ColumnCount() const;
    // The current row's value in that column (from 0): a text (empty for null) and a
    // whole number (0 for null).
    std::string ColumnText(int column) const;
    long long ColumnInt64(int column) const;
    sqlite3_stmt* Handle() const { return m_stmt; }
    const std::string& Sql() const { return m_sql; }

    // Throws the error the engine reported for rc on db; context names the statement.
    [[noreturn]] static void Throw(sqlite3* db, int rc, const std::string& context);
    // Runs SQLite text without results and without parameters.
    static void Exec(sqlite3* db, const std::string& sql);

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    std::string m_sql;
};
