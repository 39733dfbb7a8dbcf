/*
 * Runs a translated statement once on SQLite, keeps the rows in memory and carries out moving,
 * searching and editing on that copy. Run fills m_columns and m_rows and, when the rows come from
 * one updatable table, m_keys with the rowids, in the same order as m_rows. Searches send the
 * statement to SQLite again with the criterion added and map the result back to the kept rows by
 * key or by value. Edit and AddNew fill m_buffer, SetValue changes it and marks m_dirty, and
 * Update writes the marked columns and reads the row back. m_pos, m_bDeleted and m_nEditMode
 * together tell where the recordset stands, so a new operation has to keep the three consistent.
 */
#include "CDaoRecordsetImpl.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include <sqlite3.h>

#include "CDaoColumnType.h"
#include "CDaoException.h"
#include "CJetSql.h"
#include "CLikeRange.h"
#include "CSqliteStatement.h"

namespace {

bool SameName(const std::string& a, const std::string& b)
{
    // The cast to unsigned char is needed because tolower is undefined for negative char values,
    // which bytes above 127 can be.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// "[Data].[Name]" -> "Data.Name"
std::string StripBrackets(const std::string& name)
{
    std::string out;
    for (char c : name)
        if (c != '[' && c != ']')
            out += c;
    return out;
}

// Cuts at the last dot, so "Data.Name" gives "Name", and a name without a dot comes back whole.
std::string AfterDot(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

// SQLite returns a null pointer for the origin or declared type of an expression, and std::string
// can't be built from null.
const char* Text(const char* s) { return s ? s : ""; }

[[noreturn]] void NoCurrentRecord()
{
    throw CDaoException(DaoError::kNoCurrentRecord, "No current record.");
}

// The value a column of the type reads after it was stored, without the round trip.
COleVariant AsRead(const COleVariant& stored, short type)
{
    if (stored.IsNull())
        return stored;
    if (type == dbBoolean)
        return COleVariant(stored.AsBool());
    // A date is stored as text. Text that doesn't parse as an ISO date falls through and is kept
    // as it is.
    if (type == dbDate) {
        COleDateTime date;
        if (COleVariant::ParseIsoDate(stored.AsText(), date))
            return COleVariant(date);
    }
    return stored;
}

// Makes one string of a row so that rows can be compared by value. The kind in front separates
// values of different kinds with the same text, and the closing \x1f keeps ("ab", "c") apart from
// ("a", "bc").
std::string RowSignature(const std::vector<COleVariant>& row)
{
    std::string s;
    for (const COleVariant& v : row)
        s += std::to_string(static_cast<int>(v.GetKind())) + ":" + v.AsText() + '\x1f';
    return s;
}

}  // namespace

// Keeps a reference to the database, which must therefore outlive this object. The statement runs
// in the constructor, so a failure there means no object comes into being.
CDaoRecordsetImpl::CDaoRecordsetImpl(CDaoDatabase& database, int openType, int options,
                                     const std::string& statement, const CDaoParameters& statementParams,
                                     const std::string& filter, const CDaoParameters& filterParams,
                                     const std::string& sort)
    : m_database(database),
      m_nOpenType(openType),
      m_nOptions(options),
      m_query(statement, filter, sort),
      m_statementParams(statementParams),
      m_filterParams(filterParams)
{
    // The two lists are counted separately because they are later joined into one. With one "?" in
    // each text, two statement values and no filter value would add up but put a value in the
    // wrong place, so that is refused.
    if (static_cast<int>(statementParams.size()) != m_query.StatementParams() ||
        static_cast<int>(filterParams.size()) != m_query.FilterParams())
        throw CDaoException(DaoError::kTooFewParameters,
                            "Too few or too many parameters: the statement expects " +
                                std::to_string(m_query.StatementParams()) + " and the filter " +
                                std::to_string(m_query.FilterParams()) + ", given " +
                                std::to_string(statementParams.size()) + " and " +
                                std::to_string(filterParams.size()) + ".");
    Run();
}

// The order must follow the "?" in the final text: first those of the statement, then those of the
// filter. A criterion's values are appended after these by the searches.
CDaoParameters CDaoRecordsetImpl::AllParams() const
{
    CDaoParameters all = m_statementParams;
    all.insert(all.end(), m_filterParams.begin(), m_filterParams.end());
    return all;
}

// Replaces the columns, rows and keys and resets the position and edit state. It first tries the
// statement with a key column and falls back to the plain one if SQLite can't prepare that.
void CDaoRecordsetImpl::Run()
{
    sqlite3* db = m_database.RequireHandle();
    m_strTable = m_query.IsSingleTable() ? m_database.FindTableName(m_query.TableName()) : "";
    if (m_nOpenType == dbOpenTable && m_strTable.empty())
        throw CDaoException(DaoError::kItemNotFound,
                            "Item not found in this collection: a table-type recordset needs a table name.");
    // dbReadOnly is not part of this test: such a recordset still has keys for its searches, and
    // CanUpdate is what refuses the writes.
    m_bKeyed = !m_strTable.empty() && m_nOpenType != dbOpenSnapshot && m_database.CanUpdate();
    CDaoParameters params = AllParams();
    m_strSql = CLikeRange::Rewrite(db, m_query.Sql(m_bKeyed), params);
    std::unique_ptr<CSqliteStatement> statement;
    try {
        statement = std::make_unique<CSqliteStatement>(db, m_strSql);
    } catch (const CDaoException&) {
        if (!m_bKeyed)
            throw;
        m_bKeyed = false;  // a view has no row keys: read it as it is
        // The list was already handed to Rewrite for the first text, so it is built afresh for the
        // second.
        params = AllParams();
        m_strSql = CLikeRange::Rewrite(db, m_query.Sql(false), params);
        statement = std::make_unique<CSqliteStatement>(db, m_strSql);
    }
    statement->Bind(params);
    // In a keyed statement result column 0 is the rowid, so field 0 is read from result column 1.
    const int offset = m_bKeyed ? 1 : 0;
    ReadColumns(statement->Handle(), offset);
    m_rows.clear();
    m_keys.clear();
    while (statement->Step()) {
        Row row;
        row.reserve(m_columns.size());
        for (std::size_t c = 0; c < m_columns.size(); ++c)
            row.push_back(CDaoColumnType::FromStorage(statement->Handle(), static_cast<int>(c) + offset,
                                                      m_columns[c].type));
        m_rows.push_back(std::move(row));
        // Pushed in the same pass as the row, which keeps m_keys[i] the key of m_rows[i]. Code
        // that adds or removes a row must do the same to both.
        if (m_bKeyed)
            m_keys.push_back(sqlite3_column_int64(statement->Handle(), 0));
    }
    // The statement had to run all the same, because the columns are described from it. Only rows
    // added later through this recordset will be seen.
    if (m_nOptions & dbAppendOnly) {
        m_rows.clear();
        m_keys.clear();
    }
    m_touched.clear();
    // With rows the first one is current; -1 for an empty result reads as both BOF and EOF.
    m_pos = m_rows.empty() ? -1 : 0;
    m_bDeleted = false;
    m_nEditMode = dbEditNone;
}

// Describes the result columns from offset on, so the key column never becomes a field. It must
// run after the statement is prepared and after m_bKeyed is settled, since updatable depends on
// both.
void CDaoRecordsetImpl::ReadColumns(sqlite3_stmt* stmt, int offset)
{
    sqlite3* db = m_database.RequireHandle();
    m_columns.clear();
    m_nCounterColumn = -1;
    const int count = sqlite3_column_count(stmt);
    for (int i = offset; i < count; ++i) {
        Column c;
        c.name = Text(sqlite3_column_name(stmt, i));
        // The origin functions exist only in an SQLite built with SQLITE_ENABLE_COLUMN_METADATA.
        // They see through an alias: "SELECT Name AS N" has the name N and the origin Name, and
        // Update writes to the origin.
        c.origin = Text(sqlite3_column_origin_name(stmt, i));
        c.originTable = Text(sqlite3_column_table_name(stmt, i));
        c.type = CDaoColumnType::FromDeclared(Text(sqlite3_column_decltype(stmt, i)), &c.size, &c.counter);
        if (!c.origin.empty()) {
            int notNull = 0, primaryKey = 0, autoinc = 0;
            if (sqlite3_table_column_metadata(db, sqlite3_column_database_name(stmt, i), c.originTable.c_str(),
                                              c.origin.c_str(), nullptr, nullptr, &notNull, &primaryKey,
                                              &autoinc) == SQLITE_OK) {
                c.required = notNull != 0;
                c.counter = c.counter || autoinc != 0;
            }
        }
        // Expressions, columns of another table and the counter can't be set. SetValue relies on
        // this flag, so Update gets only columns that m_strTable has.
        c.updatable = m_bKeyed && !c.origin.empty() && !c.counter && SameName(c.originTable, m_strTable);
        // The size before push_back is the index this column is about to get. Only the first
        // counter column is taken.
        if (c.counter && m_bKeyed && SameName(c.originTable, m_strTable) && m_nCounterColumn < 0)
            m_nCounterColumn = static_cast<int>(m_columns.size());
        m_columns.push_back(std::move(c));
    }
    NameDuplicates();
}

// Two columns of one name (Data.Name and Folders.Name of a join) are told apart by the
// qualified name of their select item, as the program refers to them.
void CDaoRecordsetImpl::NameDuplicates()
{
    const std::vector<std::string>& items = m_query.ItemNames();
    // The select items can be matched to columns by position only when there are equally many;
    // otherwise the names SQLite gave are kept.
    if (items.size() != m_columns.size())
        return;
    // The duplicates are marked before the first rename. Renaming at once would turn the first
    // Name into Data.Name, and the second would then no longer look like a duplicate.
    std::vector<bool> duplicate(m_columns.size(), false);
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        for (std::size_t j = 0; j < m_columns.size(); ++j)
            duplicate[i] = duplicate[i] || (i != j && SameName(m_columns[i].name, m_columns[j].name));
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (duplicate[i] && !items[i].empty())
            m_columns[i].name = items[i];
}

// Looks for the whole name first, then for the part after the dot. With columns Data.Name and
// Folders.Name, "Folders.Name" finds the second, while plain "Name" finds the first of them.
int CDaoRecordsetImpl::FindColumn(const std::string& name) const
{
    const std::string wanted = StripBrackets(name);
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (SameName(m_columns[i].name, wanted))
            return static_cast<int>(i);
    // The qualifier is dropped on both sides here, so "Data.Name" finds a column that is simply
    // called Name.
    const std::string shortName = AfterDot(wanted);
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (SameName(AfterDot(m_columns[i].name), shortName))
            return static_cast<int>(i);
    return -1;
}

int CDaoRecordsetImpl::RequireColumn(const std::string& name) const
{
    const int column = FindColumn(name);
    if (column < 0)
        throw CDaoException(DaoError::kItemNotFound,
                            "Item not found in this collection: the recordset has no field '" + name + "'.");
    return column;
}

void CDaoRecordsetImpl::RequireCurrent() const
{
    // Tested first because HasCurrent is false after a delete too, and the caller would get the
    // less exact error.
    if (m_bDeleted)
        throw CDaoException(DaoError::kRecordDeleted, "The current record is deleted.");
    if (!HasCurrent())
        NoCurrentRecord();
}

void CDaoRecordsetImpl::RequireUpdatable() const
{
    if (!CanUpdate())
        throw CDaoException(DaoError::kReadOnly,
                            "Cannot update: the recordset is read-only (a snapshot, a join, or opened "
                            "read-only).",
                            m_database.GetName());
}

// As with the other moves, a pending Edit or AddNew is dropped without being written.
void CDaoRecordsetImpl::MoveFirst()
{
    if (m_rows.empty())
        NoCurrentRecord();
    LeaveEdit();
    m_pos = 0;
    m_bDeleted = false;
}

void CDaoRecordsetImpl::MoveLast()
{
    if (m_rows.empty())
        NoCurrentRecord();
    LeaveEdit();
    m_pos = Size() - 1;
    m_bDeleted = false;
}

void CDaoRecordsetImpl::MoveNext()
{
    LeaveEdit();
    if (m_bDeleted) {  // the position already holds the row after the deleted one
        m_bDeleted = false;
        return;
    }
    if (IsEOF())
        NoCurrentRecord();
    // May step to Size(), which is EOF; the next call then throws.
    ++m_pos;
}

void CDaoRecordsetImpl::MovePrev()
{
    LeaveEdit();
    if (m_bDeleted) {
        m_bDeleted = false;
        // The position holds the row after the deleted one, so one step back is the row before it,
        // or -1 for BOF if the first row was deleted.
        --m_pos;
        return;
    }
    if (IsBOF())
        NoCurrentRecord();
    --m_pos;
}

// A move by 0 changes nothing: a pending edit and the deleted state both stay.
void CDaoRecordsetImpl::Move(long rows)
{
    if (rows == 0)
        return;
    if ((rows > 0 && IsEOF() && !m_bDeleted) || (rows < 0 && IsBOF()))
        NoCurrentRecord();
    LeaveEdit();
    // After a delete, the first step forward only reaches the row already at m_pos. With row 2
    // deleted, Move(1) gives 2 + 1 - 1 = 2, and Move(-1) gives 1.
    long target = m_pos + rows - (m_bDeleted && rows > 0 ? 1 : 0);
    m_bDeleted = false;
    // Going too far stops just outside the rows: with 5 rows, Move(10) from 2 gives 5, which is
    // EOF, and Move(-10) gives -1, which is BOF.
    m_pos = std::clamp(target, -1L, Size());
}

void CDaoRecordsetImpl::SetPosition(long position)
{
    if (position < 0 || position >= Size())
        throw CDaoException(DaoError::kNoCurrentRecord,
                            "No current record: position " + std::to_string(position) + " is outside the " +
                                std::to_string(Size()) + " rows.");
    LeaveEdit();
    m_pos = position;
    m_bDeleted = false;
}

// Returns the rowids that meet the criterion, from a new run of the statement plus a test of the
// touched rows.
std::unordered_set<std::int64_t> CDaoRecordsetImpl::MatchingKeys(const std::string& criterion,
                                                                 const CDaoParameters& params) const
{
    sqlite3* db = m_database.RequireHandle();
    std::unordered_set<std::int64_t> keys;
    int count = 0;
    const std::string sql = m_query.SqlWith(criterion, true, &count);
    if (count != static_cast<int>(params.size()))
        throw CDaoException(DaoError::kTooFewParameters, "The criterion '" + criterion + "' expects " +
                                                             std::to_string(count) + " parameter(s).");
    CDaoParameters bound = AllParams();
    bound.insert(bound.end(), params.begin(), params.end());
    CSqliteStatement all(db, CLikeRange::Rewrite(db, sql, bound));
    all.Bind(bound);
    // The query sees the table as it is now, so keys of rows that aren't kept here can turn up.
    // They do no harm, as MatchingRows looks up only its own keys.
    while (all.Step())
        keys.insert(sqlite3_column_int64(all.Handle(), 0));
    // Rows added or changed here may no longer meet the statement's own condition; they
    // are still in the set and are tested one by one.
    if (!m_touched.empty()) {
        // Prepared once and reset for each key. Its parameter 1 is the key, so the criterion's
        // values start at 2; the statement's and filter's values are not bound.
        CSqliteStatement one(db, m_query.RowTestSql(criterion, &count));
        for (std::int64_t key : m_touched) {
            if (keys.count(key))
                continue;
            one.Reset();
            one.BindValue(1, COleVariant(static_cast<long long>(key)));
            for (std::size_t i = 0; i < params.size(); ++i)
                one.BindValue(static_cast<int>(i) + 2, params[i]);
            if (one.Step())
                keys.insert(key);
        }
    }
    return keys;
}

// Gives one flag per kept row, in the order of m_rows, which lets Find search in either direction
// without regard to the order the query returned.
std::vector<bool> CDaoRecordsetImpl::MatchingRows(const std::string& criterion, const CDaoParameters& params) const
{
    std::vector<bool> match(m_rows.size(), false);
    if (m_bKeyed) {
        const std::unordered_set<std::int64_t> keys = MatchingKeys(criterion, params);
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            match[i] = keys.count(m_keys[i]) > 0;
        return match;
    }
    // Without keys, rows are recognised by their values.
    int count = 0;
    const std::string sql = m_query.SqlWith(criterion, false, &count);
    if (count != static_cast<int>(params.size()))
        throw CDaoException(DaoError::kTooFewParameters, "The criterion '" + criterion + "' expects " +
                                                             std::to_string(count) + " parameter(s).");
    CDaoParameters bound = AllParams();
    bound.insert(bound.end(), params.begin(), params.end());
    CSqliteStatement all(m_database.RequireHandle(), CLikeRange::Rewrite(m_database.RequireHandle(), sql, bound));
    all.Bind(bound);
    // A multiset, because equal rows can occur more than once. Each hit is used up by one kept
    // row: if the query finds A once and A is kept twice, only the first is marked.
    std::multiset<std::string> found;
    while (all.Step()) {
        Row row;
        // Read with the column types Run found, so that the signatures of the same row come out
        // equal.
        for (std::size_t c = 0; c < m_columns.size(); ++c)
            row.push_back(CDaoColumnType::FromStorage(all.Handle(), static_cast<int>(c), m_columns[c].type));
        found.insert(RowSignature(row));
    }
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const auto it = found.find(RowSignature(m_rows[i]));
        if (it != found.end()) {
            match[i] = true;
            found.erase(it);
        }
    }
    return match;
}

// With fromEnd the search starts at the first or last row, depending on direction; otherwise it
// starts beside the current row, which is itself not tested.
bool CDaoRecordsetImpl::Find(const std::string& criterion, const CDaoParameters& params, bool fromEnd,
                             int direction)
{
    if (m_rows.empty())
        return false;
    // Done before anything is changed, so a criterion that fails to run leaves the position and a
    // pending edit as they were.
    const std::vector<bool> match = MatchingRows(criterion, params);
    // After a delete, m_pos itself is the first candidate forward and m_pos - 1 the first
    // backward. From BOF a forward search begins at 0, and from EOF a backward one at the last
    // row. A start outside the rows makes the loop end at once.
    long start;
    if (fromEnd)
        start = direction > 0 ? 0 : Size() - 1;
    else if (direction > 0)
        start = IsBOF() ? 0 : (m_bDeleted ? m_pos : m_pos + 1);
    else
        start = IsEOF() && !m_bDeleted ? Size() - 1 : m_pos - 1;
    for (long i = start; i >= 0 && i < Size(); i += direction) {
        if (match[static_cast<std::size_t>(i)]) {
            LeaveEdit();
            m_pos = i;
            m_bDeleted = false;
            return true;
        }
    }
    return false;
}

COleVariant CDaoRecordsetImpl::GetValue(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        throw CDaoException(DaoError::kItemNotFound,
                            "Item not found in this collection: there is no field number " +
                                std::to_string(column) + ".");
    // During an edit the buffer is read, so the caller sees the values set so far. This comes
    // before RequireCurrent because AddNew also works without a current row.
    if (m_nEditMode != dbEditNone)
        return m_buffer[static_cast<std::size_t>(column)];
    RequireCurrent();
    return m_rows[static_cast<std::size_t>(m_pos)][static_cast<std::size_t>(column)];
}

void CDaoRecordsetImpl::SetValue(int column, const COleVariant& value)
{
    if (column < 0 || column >= static_cast<int>(m_columns.size()))
        throw CDaoException(DaoError::kItemNotFound,
                            "Item not found in this collection: there is no field number " +
                                std::to_string(column) + ".");
    if (m_nEditMode == dbEditNone)
        throw CDaoException(DaoError::kUpdateWithoutEdit,
                            "A field can only be set after AddNew or Edit.");
    const Column& c = m_columns[static_cast<std::size_t>(column)];
    if (!c.updatable)
        throw CDaoException(DaoError::kFieldNotUpdatable, "Field '" + c.name + "' can't be updated.");
    // Converting now reports an unsuitable value at the field that was set rather than at Update.
    // The buffer then holds the form a later read would give.
    const COleVariant stored = CDaoColumnType::ToStorage(value, c.type, c.size, c.name);
    m_buffer[static_cast<std::size_t>(column)] = AsRead(stored, c.type);
    m_dirty[static_cast<std::size_t>(column)] = true;
}

// Starts with null in the buffer for the fields other than the counter. These nulls are not marked
// dirty, so Update leaves the columns out and the table's own defaults apply.
void CDaoRecordsetImpl::AddNew()
{
    RequireUpdatable();
    m_buffer.assign(m_columns.size(), COleVariant());
    m_dirty.assign(m_columns.size(), false);
    if (m_nCounterColumn >= 0)
        m_buffer[static_cast<std::size_t>(m_nCounterColumn)] = COleVariant(static_cast<long long>(ReserveCounter()));
    m_nEditMode = dbEditAdd;
}

// Takes the counter's next number now, so that it can be read before Update and is never
// given to another row, even when this add is cancelled.
std::int64_t CDaoRecordsetImpl::ReserveCounter()
{
    sqlite3* db = m_database.RequireHandle();
    const std::string table = CJetSql::QuoteName(m_strTable);
    // A savepoint also works inside a transaction that is already open, where BEGIN would fail.
    CSqliteStatement::Exec(db, "SAVEPOINT kz_counter");
    try {
        // The greater of the recorded number and the highest rowid, plus one: with seq 7 and
        // highest rowid 5 the result is 8, and with neither it is 1. The name is compared with
        // regard to case, so m_strTable must have the spelling SQLite stored.
        CSqliteStatement next(db, "SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?1), 0), "
                                  "coalesce((SELECT max(rowid) FROM " + table + "), 0)) + 1");
        next.Bind({COleVariant(m_strTable)});
        next.Step();
        const std::int64_t number = sqlite3_column_int64(next.Handle(), 0);
        CSqliteStatement update(db, "UPDATE sqlite_sequence SET seq = ?2 WHERE name = ?1");
        update.Bind({COleVariant(m_strTable), COleVariant(static_cast<long long>(number))});
        update.Run();
        // SQLite adds the table's entry only at its first insert, so there may have been nothing
        // to update yet.
        if (sqlite3_changes(db) == 0) {
            CSqliteStatement insert(db, "INSERT INTO sqlite_sequence (name, seq) VALUES (?1, ?2)");
            insert.Bind({COleVariant(m_strTable), COleVariant(static_cast<long long>(number))});
            insert.Run();
        }
        CSqliteStatement::Exec(db, "RELEASE kz_counter");
        return number;
    } catch (...) {
        // ROLLBACK TO undoes the work but leaves the savepoint open, hence the RELEASE. The result
        // is ignored so that the first error is the one passed on.
        sqlite3_exec(db, "ROLLBACK TO kz_counter; RELEASE kz_counter", nullptr, nullptr, nullptr);
        throw;
    }
}

// Copies the kept row, not the one in the file; a change made elsewhere since Open is not noticed
// here.
void CDaoRecordsetImpl::Edit()
{
    RequireUpdatable();
    RequireCurrent();
    m_buffer = m_rows[static_cast<std::size_t>(m_pos)];
    m_dirty.assign(m_columns.size(), false);
    m_nEditMode = dbEditInProgress;
}

// Reads one row by its rowid, without the statement's condition, so it also works for a row that
// no longer meets the filter. Values that can't be read this way are taken from previous, if
// given.
CDaoRecordsetImpl::Row CDaoRecordsetImpl::ReadRow(std::int64_t key, const Row* previous) const
{
    // Columns that don't belong to the table are selected as NULL to hold their place, so field c
    // is always at result column c + 1.
    std::string list = "rowid";
    for (const Column& c : m_columns)
        list += ", " + (SameName(c.originTable, m_strTable) && !c.origin.empty() ? CJetSql::QuoteName(c.origin)
                                                                                : std::string("NULL"));
    CSqliteStatement read(m_database.RequireHandle(),
                          "SELECT " + list + " FROM " + CJetSql::QuoteName(m_strTable) + " WHERE rowid = ?1");
    read.Bind({COleVariant(static_cast<long long>(key))});
    Row row(m_columns.size());
    const bool found = read.Step();
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        const bool own = SameName(m_columns[c].originTable, m_strTable) && !m_columns[c].origin.empty();
        if (found && own)
            row[c] = CDaoColumnType::FromStorage(read.Handle(), static_cast<int>(c) + 1, m_columns[c].type);
        else if (previous)
            row[c] = (*previous)[c];  // a computed value is not computed again
    }
    return row;
}

// Writes the buffer as an UPDATE of the current row or as an INSERT. When a write throws,
// LeaveEdit isn't reached, so the edit stays open and the caller can correct the value or cancel.
void CDaoRecordsetImpl::Update()
{
    if (m_nEditMode == dbEditNone)
        throw CDaoException(DaoError::kUpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit.");
    sqlite3* db = m_database.RequireHandle();
    // The counter is never dirty, as SetValue refuses it, so it is added here for a new row to get
    // the number AddNew reserved.
    std::vector<std::size_t> changed;
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        if (m_dirty[c] || (m_nEditMode == dbEditAdd && static_cast<int>(c) == m_nCounterColumn))
            changed.push_back(c);
    const std::string table = CJetSql::QuoteName(m_strTable);
    if (m_nEditMode == dbEditInProgress) {
        const std::int64_t key = m_keys[static_cast<std::size_t>(m_pos)];
        if (!changed.empty()) {
            // For two changed fields A and B this builds SET A = ?1, B = ?2 WHERE rowid = ?3, with
            // the key as the last parameter.
            std::string sql = "UPDATE " + table + " SET ";
            for (std::size_t i = 0; i < changed.size(); ++i)
                sql += (i ? ", " : "") + CJetSql::QuoteName(m_columns[changed[i]].origin) + " = ?" +
                       std::to_string(i + 1);
            CSqliteStatement update(db, sql + " WHERE rowid = ?" + std::to_string(changed.size() + 1));
            for (std::size_t i = 0; i < changed.size(); ++i) {
                const Column& c = m_columns[changed[i]];
                // The buffer holds values as they are read, such as real dates, so they are
                // converted to the stored form again.
                update.BindValue(static_cast<int>(i) + 1, CDaoColumnType::ToStorage(m_buffer[changed[i]], c.type, c.size, c.name));
            }
            update.BindValue(static_cast<int>(changed.size()) + 1, COleVariant(static_cast<long long>(key)));
            update.Run();
            // SQLite counts a matched row even if its values stay the same, so 0 means that the
            // rowid is gone.
            if (sqlite3_changes(db) == 0)
                throw CDaoException(DaoError::kRecordDeleted, "The record was deleted by another user.");
            m_touched.insert(key);
        }
        // Read back so that the kept row shows what the table really holds. The row keeps its
        // place even if it no longer fits the sort or filter.
        m_rows[static_cast<std::size_t>(m_pos)] = ReadRow(key, &m_rows[static_cast<std::size_t>(m_pos)]);
        LeaveEdit();
        return;
    }
    std::string columns, values;
    for (std::size_t i = 0; i < changed.size(); ++i) {
        columns += (i ? ", " : "") + CJetSql::QuoteName(m_columns[changed[i]].origin);
        values += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    // Without a single column to name, a column list would be empty, which SQL doesn't allow.
    const std::string sql = changed.empty() ? "INSERT INTO " + table + " DEFAULT VALUES"
                                            : "INSERT INTO " + table + " (" + columns + ") VALUES (" + values + ")";
    CSqliteStatement insert(db, sql);
    for (std::size_t i = 0; i < changed.size(); ++i) {
        const Column& c = m_columns[changed[i]];
        insert.BindValue(static_cast<int>(i) + 1, CDaoColumnType::ToStorage(m_buffer[changed[i]], c.type, c.size, c.name));
    }
    insert.Run();
    // Must be asked before another insert on this connection, which would replace the value.
    const std::int64_t key = sqlite3_last_insert_rowid(db);
    // The new row goes to the end whatever the sort says, and m_pos is not changed. In an empty
    // recordset it stays at -1, so the caller has to move before reading the row.
    m_rows.push_back(ReadRow(key, &m_buffer));
    m_keys.push_back(key);
    m_touched.insert(key);
    LeaveEdit();
}

void CDaoRecordsetImpl::CancelUpdate()
{
    if (m_nEditMode == dbEditNone)
        throw CDaoException(DaoError::kUpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit.");
    LeaveEdit();
}

// Deletes in the table first, so a failure there leaves the kept rows unchanged. A second Delete
// without a move is refused by RequireCurrent.
void CDaoRecordsetImpl::Delete()
{
    RequireUpdatable();
    RequireCurrent();
    LeaveEdit();
    const std::size_t index = static_cast<std::size_t>(m_pos);
    CSqliteStatement remove(m_database.RequireHandle(),
                            "DELETE FROM " + CJetSql::QuoteName(m_strTable) + " WHERE rowid = ?1");
    remove.Bind({COleVariant(static_cast<long long>(m_keys[index]))});
    remove.Run();
    m_touched.erase(m_keys[index]);
    m_rows.erase(m_rows.begin() + static_cast<long>(index));
    m_keys.erase(m_keys.begin() + static_cast<long>(index));
    // m_pos is left alone and now points at the following row, or at EOF if the last one went. The
    // flag keeps that row from being read as current until the next move.
    m_bDeleted = true;
}
