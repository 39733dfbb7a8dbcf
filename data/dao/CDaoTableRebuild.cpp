/*
 * Changes the column order of a SQLite table by building a second table and putting it in place of
 * the first. MoveColumn takes the stored CREATE TABLE text, lets Split cut it into columns and
 * constraints, moves one entry and joins the parts under a temporary name. It then copies the
 * rows, drops the old table, renames the new one and restores indexes, triggers and the counter.
 * The order matters, since dropping the table also removes its dependents and its counter row, so
 * these are read beforehand. A savepoint around the changes undoes them together when a step
 * throws.
 */
#include "CDaoTableRebuild.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include <sqlite3.h>

#include "CJetSql.h"
#include "CSqliteStatement.h"

namespace {

// columns and columnNames run in parallel: entry i of both belongs to the same column, so a move
// has to change the two alike.
struct TableParts {
    std::string head;                      // "CREATE TABLE name ("
    std::vector<std::string> columns;      // column definitions as written
    std::vector<std::string> columnNames;
    std::vector<std::string> constraints;  // table constraints as written
    std::string tail;                      // ")" and what follows (WITHOUT ROWID ...)
};

// Returns the first column of the first row. No row and SQL NULL both give an empty string, which
// callers take as "not there".
std::string FirstText(sqlite3* db, const std::string& sql, const std::string& param)
{
    CSqliteStatement statement(db, sql);
    statement.Bind({COleVariant(param)});
    if (!statement.Step() || sqlite3_column_type(statement.Handle(), 0) == SQLITE_NULL)
        return "";
    return reinterpret_cast<const char*>(sqlite3_column_text(statement.Handle(), 0));
}

// Tells a table constraint from a column definition by its first word: "PRIMARY KEY (a, b)" is
// one, "a INTEGER PRIMARY KEY" is not.
bool IsConstraint(const JetToken& t)
{
    return t.Is("CONSTRAINT") || t.Is("PRIMARY") || t.Is("UNIQUE") || t.Is("CHECK") || t.Is("FOREIGN");
}

// Cuts the statement at the outer parentheses and at the commas directly inside them. "(a INTEGER,
// b DECIMAL(10,2), CHECK (a > 0))" gives the columns a and b and one constraint; the comma in
// (10,2) lies deeper than depth 1 and does not split.
TableParts Split(const std::string& createSql)
{
    const JetTokens tokens = CJetSql::Tokenize(createSql);
    std::size_t open = 0;
    while (open < tokens.size() && !tokens[open].IsSymbol("("))
        ++open;
    std::size_t close = open + 1;
    while (close < tokens.size() && !(tokens[close].IsSymbol(")") && tokens[close].depth == 0))
        ++close;
    TableParts parts;
    parts.head = CJetSql::Join(tokens, 0, open + 1);
    parts.tail = CJetSql::Join(tokens, close);
    std::size_t start = open + 1;
    for (std::size_t i = open + 1; i <= close && i < tokens.size(); ++i) {
        // The closing parenthesis ends an item as a comma does; otherwise the last item, which has
        // no comma after it, would be lost.
        if (i != close && !(tokens[i].IsSymbol(",") && tokens[i].depth == 1))
            continue;
        const std::size_t first = CJetSql::NextSolid(tokens, start);
        const std::string item = CJetSql::Join(tokens, first, i);
        if (first < i && IsConstraint(tokens[first])) {
            parts.constraints.push_back(item);
        } else if (first < i) {
            parts.columns.push_back(item);
            parts.columnNames.push_back(tokens[first].type == JetToken::Name ? tokens[first].key
                                                                             : tokens[first].text);
        }
        start = i + 1;
    }
    return parts;
}

// True when the key is a single column declared INTEGER, in whatever case. SQLite makes such a
// column an alias of rowid; a key of two INTEGER columns gives keys == 2 and so false.
bool HasIntegerKey(sqlite3* db, const std::string& table)
{
    CSqliteStatement info(db, "PRAGMA table_info(" + CJetSql::QuoteName(table) + ")");
    int keys = 0;
    bool integer = false;
    while (info.Step()) {
        if (sqlite3_column_int(info.Handle(), 5) > 0) {
            ++keys;
            std::string type = reinterpret_cast<const char*>(sqlite3_column_text(info.Handle(), 2));
            for (char& c : type)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            integer = type == "INTEGER";
        }
    }
    return keys == 1 && integer;
}

bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Holds a reference to the database, which has to outlive this object, and its own copy of the
// table name. The name must be spelled as stored, since the lookups in sqlite_master compare it
// exactly.
CDaoTableRebuild::CDaoTableRebuild(CDaoDatabase& database, const std::string& table)
    : m_database(database), m_table(table)
{
}

void CDaoTableRebuild::MoveColumn(const std::string& column, int position)
{
    sqlite3* db = m_database.RequireHandle();
    const std::string createSql =
        FirstText(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1", m_table);
    TableParts parts = Split(createSql);
    const auto it = std::find_if(parts.columnNames.begin(), parts.columnNames.end(),
                                 [&](const std::string& n) { return SameName(n, column); });
    if (it == parts.columnNames.end())
        throw CDaoException(DaoError::kItemNotFound, "Item not found in this collection: the table '" +
                                                         m_table + "' has no field '" + column + "'.");
    const std::size_t from = static_cast<std::size_t>(it - parts.columnNames.begin());
    // position is the index in the finished order, because the column is taken out before it is
    // put back. With A, B, C, D, moving A to 2 leaves B, C, D and then gives B, C, A, D; the
    // largest target, 3, inserts at the end.
    const std::size_t to = std::min<std::size_t>(static_cast<std::size_t>(std::max(position, 0)),
                                                 parts.columns.size() - 1);
    const std::string moved = parts.columns[from];
    const std::string movedName = parts.columnNames[from];
    parts.columns.erase(parts.columns.begin() + static_cast<long>(from));
    parts.columnNames.erase(parts.columnNames.begin() + static_cast<long>(from));
    parts.columns.insert(parts.columns.begin() + static_cast<long>(to), moved);
    parts.columnNames.insert(parts.columnNames.begin() + static_cast<long>(to), movedName);

    const std::string temp = m_table + "_kz_rebuild";
    std::string definition = "CREATE TABLE " + CJetSql::QuoteName(temp) + " (";
    // Rows keep their keys; a table whose key is its INTEGER PRIMARY KEY column carries
    // them in that column already.
    std::string columnList = HasIntegerKey(db, m_table) || parts.tail.find("WITHOUT") != std::string::npos
                                 ? ""
                                 : "rowid";
    // Builds the definition and the column list in the same new order. For a table without an
    // INTEGER key whose columns are now b, a, the list is rowid, b, a.
    for (std::size_t i = 0; i < parts.columns.size(); ++i) {
        definition += (i ? ", " : "") + parts.columns[i];
        columnList += (columnList.empty() ? "" : ", ") + CJetSql::QuoteName(parts.columnNames[i]);
    }
    for (const std::string& c : parts.constraints)
        definition += ", " + c;
    definition += parts.tail;

    std::vector<std::string> dependents;
    {
        // Read before DROP TABLE, which deletes these entries. Rows without sql are the indexes
        // SQLite makes itself for PRIMARY KEY and UNIQUE; the new CREATE TABLE brings them back.
        CSqliteStatement list(db, "SELECT sql FROM sqlite_master WHERE tbl_name = ?1 "
                                  "AND type IN ('index', 'trigger') AND sql IS NOT NULL");
        list.Bind({COleVariant(m_table)});
        while (list.Step())
            dependents.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list.Handle(), 0)));
    }
    const std::string quoted = CJetSql::QuoteName(m_table);
    CSqliteStatement::Exec(db, "SAVEPOINT kz_rebuild");
    try {
        CSqliteStatement::Exec(db, definition);
        // The same list names the target and the source columns, so values are matched by name
        // although the order differs.
        CSqliteStatement::Exec(db, "INSERT INTO " + CJetSql::QuoteName(temp) + " (" + columnList + ") SELECT " +
                                       columnList + " FROM " + quoted);
        // A database whose tables never had a counter has no sqlite_sequence at all.
        const bool counters = !FirstText(db, "SELECT name FROM sqlite_master WHERE name = ?1", "sqlite_sequence").empty();
        // Read before the drop, because SQLite removes the table's row from sqlite_sequence along
        // with the table.
        const std::string sequence =
            counters ? FirstText(db, "SELECT seq FROM sqlite_sequence WHERE name = ?1", m_table) : std::string();
        CSqliteStatement::Exec(db, "DROP TABLE " + quoted);
        // The old name is free once the table is dropped. The saved index and trigger statements
        // name the table by it, so they run after this rename.
        CSqliteStatement::Exec(db, "ALTER TABLE " + CJetSql::QuoteName(temp) + " RENAME TO " + quoted);
        for (const std::string& sql : dependents)
            CSqliteStatement::Exec(db, sql);
        if (!sequence.empty()) {
            // Numbers given once are never given again, also after the rebuild.
            const COleVariant seq(std::stoll(sequence));
            // The copied rows set the counter to their highest key. If numbers up to 12 were given
            // and 7 is the highest left, max lifts the new 7 back to 12.
            CSqliteStatement keep(db, "UPDATE sqlite_sequence SET seq = max(seq, ?1) WHERE name = ?2");
            keep.Bind({seq, COleVariant(m_table)});
            keep.Run();
            // Covers the case where the new table has no row in sqlite_sequence, so that the
            // update above found nothing to change.
            CSqliteStatement add(db, "INSERT INTO sqlite_sequence (name, seq) SELECT ?2, ?1 "
                                     "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = ?2)");
            add.Bind({seq, COleVariant(m_table)});
            add.Run();
        }
        CSqliteStatement::Exec(db, "RELEASE kz_rebuild");
    } catch (...) {
        // Brings back the old table with its rows and dependents, then removes the savepoint,
        // which ROLLBACK TO leaves open. A failure here is ignored in favour of the error rethrown
        // below.
        sqlite3_exec(db, "ROLLBACK TO kz_rebuild; RELEASE kz_rebuild", nullptr, nullptr, nullptr);
        throw;
    }
}
