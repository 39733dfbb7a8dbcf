/*
 * Manages one SQLite connection and offers DAO-style statements, nested transactions and table
 * lists on it. Open and Create both close what was open and end in OpenConnection, which stores
 * the handle and has ConfigureConnection prepare it; Open first checks the file's kind and has an
 * interrupted write finished. Work on an open database takes the handle from RequireHandle, which
 * throws when there is none. The transaction calls share a depth counter, which
 * OpenTransactionDepth matches with SQLite's own state before they use it.
 */
#include "CDaoDatabase.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include <sqlite3.h>

#include "CGermanCollation.h"
#include "CJetSql.h"
#include "CSqliteStatement.h"
#include "InterruptedWrite.h"

namespace fs = std::filesystem;

namespace {

// Marks files made by this program; SQLite keeps it in the file header.
constexpr int kApplicationId = 0x4B5A3430;  // "KZ40"

// What InspectFile finds at a path. Only Sqlite lets Open go on; the other kinds decide the error
// that RefuseFile throws.
enum class FileKind { Missing, Folder, Empty, Sqlite, Jet, Other, Unreadable };

// Judges by the first bytes, not by the extension, and before SQLite sees the file: the engine
// would accept an empty file as a new database.
FileKind InspectFile(const std::string& path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A failed query, for instance for lack of access to a parent folder, counts as missing too.
    if (ec || !fs::exists(status))
        return FileKind::Missing;
    if (fs::is_directory(status))
        return FileKind::Folder;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return FileKind::Unreadable;
    char header[32] = {};
    in.read(header, sizeof header);
    const std::streamsize n = in.gcount();
    if (n == 0)
        return FileKind::Empty;
    // The 16 bytes compared include the zero byte that ends the literal; SQLite's file header has
    // it as well.
    if (n >= 16 && std::memcmp(header, "SQLite format 3", 16) == 0)
        return FileKind::Sqlite;
    // The earlier program versions wrote Jet files: 00 01 00 00 "Standard Jet DB".
    if (n >= 19 && std::memcmp(header + 4, "Standard Jet DB", 15) == 0)
        return FileKind::Jet;
    // Files of the later ACE engine carry their name in the same place, bytes 4 to 18, so at least
    // 19 bytes must have been read.
    if (n >= 19 && std::memcmp(header + 4, "Standard ACE DB", 15) == 0)
        return FileKind::Jet;
    return FileKind::Other;
}

// Must not be called for Sqlite: the default branch, meant for Other, would report a proper
// database as none.
[[noreturn]] void RefuseFile(FileKind kind, const std::string& path)
{
    switch (kind) {
    case FileKind::Missing:
        throw CDaoException(DaoError::kFileNotFound, "Couldn't find file '" + path + "'.", path);
    case FileKind::Folder:
        throw CDaoException(DaoError::kCannotOpenFile,
                            "'" + path + "' is a folder, not a database file.", path);
    case FileKind::Unreadable:
        throw CDaoException(DaoError::kCannotOpenFile,
                            "The file '" + path + "' cannot be opened for reading (no permission?).", path);
    case FileKind::Jet:
        throw CDaoException(DaoError::kUnrecognizedFormat,
                            "Unrecognized database format '" + path +
                                "': it is a Jet database of an earlier program version. Only SQLite 3 "
                                "databases can be opened; the file is left as it is.",
                            path);
    case FileKind::Empty:
        throw CDaoException(DaoError::kUnrecognizedFormat,
                            "Unrecognized database format '" + path + "': the file is empty.", path);
    default:
        throw CDaoException(DaoError::kUnrecognizedFormat,
                            "Unrecognized database format '" + path + "': it is not an SQLite 3 database.",
                            path);
    }
}

// Before anything reads the file, wherever it is first opened: an interrupted write is
// finished, or the file is not opened.
void FinishInterruptedWriteOf(const std::string& path)
{
    switch (FinishInterruptedWrite(path)) {
    case InterruptedWrite::NeedsWriteAccess:
        throw CDaoException(DaoError::kUnfinishedWrite,
                            "An interrupted write waits in the journal of '" + path +
                                "'; rolling it back needs write access to the file, its journal and its folder.",
                            path);
    case InterruptedWrite::Damaged:
        throw CDaoException(DaoError::kDatabaseDamaged,
                            "The database '" + path +
                                "' is not used in this run: beside it lies a journal that does not fit it, or it "
                                "failed its check after an interrupted write.",
                            path);
    // Any other result lets the opening go on.
    default:
        break;
    }
}

// Orders by lower-case letters, then the shorter name first, then the exact bytes. The last step
// gives names that differ only in case a fixed order too, so equal lists always sort alike.
bool LessIgnoringCase(const std::string& a, const std::string& b)
{
    const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const char x = lower(static_cast<unsigned char>(a[i]));
        const char y = lower(static_cast<unsigned char>(b[i]));
        // Compared as unsigned, so that bytes above 0x7F sort behind ASCII even where char is
        // signed.
        if (x != y)
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

// SQLite compares names of tables case-insensitively in ASCII; so does this.
bool EqualIgnoringCase(const std::string& a, const std::string& b)
{
    // The sizes must be compared first, because std::equal is given no end for b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Any extension is kept: "work" becomes "work.mdb", while "work.adb" and even "work.2" stay as
// they are.
std::string WithMdbExtension(const std::string& path)
{
    return fs::path(path).has_extension() ? path : path + ".mdb";
}

}  // namespace

CDaoDatabase::CDaoDatabase() = default;

CDaoDatabase::~CDaoDatabase()
{
    // An exception leaving a destructor would end the program, so a failure while closing is
    // dropped here.
    try {
        Close();
    } catch (...) {
    }
}

void CDaoDatabase::Open(const std::string& path, BOOL bExclusive, BOOL bReadOnly,
                        const std::string& connect)
{
    // Closed before the new path is checked, so a refused file leaves the object closed and not on
    // the former database.
    Close();
    if (path.empty())
        throw CDaoException(DaoError::kFileNotFound, "Couldn't find file '': no database path is set.");
    const FileKind kind = InspectFile(path);
    if (kind != FileKind::Sqlite)
        RefuseFile(kind, path);
    // Must come before OpenConnection, whose set-up already reads the schema.
    FinishInterruptedWriteOf(path);
    // Set before OpenConnection, since ConfigureConnection decides by it whether to prepare for
    // writing.
    m_bReadOnly = bReadOnly != FALSE;
    OpenConnection(path, bReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    m_strConnect = connect;
}

// Makes an empty file, which SQLite takes as a new database. Setting the application id writes the
// file header, by which InspectFile later knows the file as SQLite.
void CDaoDatabase::Create(const std::string& path, const std::string& locale, int options)
{
    Close();
    if (path.empty())
        throw CDaoException(DaoError::kInvalidPath, "'' is not a valid path for a new database.");
    const std::string file = WithMdbExtension(path);
    const fs::path parent = fs::path(file).parent_path();
    std::error_code ec;
    if (!parent.empty() && !fs::is_directory(parent, ec))
        throw CDaoException(DaoError::kInvalidPath,
                            "'" + file + "' is not a valid path: the folder does not exist.", file);
    // Made here with O_EXCL, so that an existing file is never taken over, even by a race.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
        if (errno == EEXIST)
            throw CDaoException(DaoError::kDatabaseExists, "Database '" + file + "' already exists.", file);
        throw CDaoException(DaoError::kCannotOpenFile,
                            "The file '" + file + "' cannot be created: " + std::strerror(errno) + ".", file);
    }
    ::close(fd);
    try {
        m_bReadOnly = false;
        OpenConnection(file, SQLITE_OPEN_READWRITE);
        CSqliteStatement::Exec(m_db, "PRAGMA application_id = " + std::to_string(kApplicationId));
    } catch (...) {
        // From here on the file is this call's own, so a failure removes it; otherwise the next
        // attempt would find the name taken. It is closed first, and a failed removal goes only
        // into ec, so that the first error is the one passed on.
        Close();
        fs::remove(file, ec);
        throw;
    }
    m_strConnect.clear();
}

void CDaoDatabase::OpenConnection(const std::string& path, int flags)
{
    sqlite3* db = nullptr;
    // Neither Open nor Create passes SQLITE_OPEN_CREATE, so a file that vanished meanwhile is an
    // error and not silently made anew.
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite mostly returns a handle even when opening fails. It holds the message, which is
        // copied before the handle is closed; closing a null handle does nothing.
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw CDaoException(DaoError::kCannotOpenFile,
                            "The database '" + path + "' cannot be opened (" + message + ").", path);
    }
    m_db = db;
    m_strName = path;
    m_nTransDepth = 0;
    try {
        ConfigureConnection();
    } catch (const CDaoException& e) {
        // A connection that could not be set up is not kept: m_db goes back to null, so the object
        // counts as closed.
        sqlite3_close(m_db);
        m_db = nullptr;
        // For these two codes the message gains the path in its wording; the others keep theirs
        // and carry the path only as a separate value.
        if (e.GetErrorCode() == DaoError::kUnrecognizedFormat || e.GetErrorCode() == DaoError::kDatabaseDamaged)
            throw CDaoException(e.GetErrorCode(),
                                "The database '" + path + "' cannot be read: " + e.GetDescription(), path);
        throw CDaoException(e.GetErrorCode(), e.GetDescription(), path);
    }
}

// Extended codes, waiting time and collation are set before the first statement, so that the
// schema check already runs with them.
void CDaoDatabase::ConfigureConnection()
{
    sqlite3_extended_result_codes(m_db, 1);
    // A lock held by another connection is waited for up to this time before SQLite reports the
    // database as busy.
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    CGermanCollation::Register(m_db);
    // Reading the schema proves the file is a database and not damaged at its start.
    CSqliteStatement check(m_db, "SELECT count(*) FROM sqlite_master");
    // sqlite3_open_v2 does not read the contents yet, so a damaged or foreign file shows itself
    // only at this step.
    check.Step();
    // Lists of many thousands of persons read the same pages again as the user scrolls and
    // searches: up to 32 MB of them stay at hand instead of the engine's usual 2 MB.
    CSqliteStatement::Exec(m_db, "PRAGMA cache_size = -32768");
    if (!m_bReadOnly) {
        // A commit is on the disk before it returns; a killed process loses nothing committed.
        CSqliteStatement::Exec(m_db, "PRAGMA synchronous = FULL");
    }
}

// May be called at any time; without a connection it does nothing. A transaction still open is
// rolled back, not saved.
void CDaoDatabase::Close()
{
    if (!m_db)
        return;
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    // sqlite3_close_v2 also accepts a connection with unfinished statements and keeps it alive
    // until the last one is finalized. An open transaction could linger with it, hence the
    // rollback above.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_nTransDepth = 0;
}

BOOL CDaoDatabase::CanUpdate() const
{
    // SQLite is asked as well, because it may fall back to read-only when the system refuses write
    // access to a file opened for writing.
    return m_db && !m_bReadOnly && !sqlite3_db_readonly(m_db, "main");
}

sqlite3* CDaoDatabase::RequireHandle() const
{
    if (!m_db)
        throw CDaoException(DaoError::kNotOpen, "The database is not open.");
    return m_db;
}

void CDaoDatabase::Execute(const std::string& sql, const CDaoParameters& params, int options)
{
    sqlite3* db = RequireHandle();
    int count = 0;
    const std::string translated = CJetSql::TranslateStatement(sql, &count);
    CSqliteStatement statement(db, translated);
    statement.Bind(params);
    statement.Run();
    // SQLite counts the rows of the latest INSERT, UPDATE or DELETE; a statement of another kind,
    // such as CREATE TABLE, leaves the earlier number standing.
    m_lRecordsAffected = sqlite3_changes(db);
}

// SQLite rolls a whole transaction back by itself after some failures (a full disk, an
// I/O error); a caller that swallowed the error must not go on at the old depth.
int CDaoDatabase::OpenTransactionDepth() const
{
    // Autocommit is on whenever the engine has no open transaction, so the count is corrected to
    // 0. The former count is lost by this call, which is why CommitTrans and Rollback look at it
    // first.
    if (!m_db || sqlite3_get_autocommit(m_db))
        m_nTransDepth = 0;
    return m_nTransDepth;
}

void CDaoDatabase::BeginTrans()
{
    sqlite3* db = RequireHandle();
    // The outer level takes the write lock at once, so two writers cannot dead-lock
    // half-way; inner levels are savepoints.
    const int depth = OpenTransactionDepth();
    // A savepoint is named after the depth it starts from: the first call begins the transaction,
    // the second sets kz_trans_1, the third kz_trans_2.
    if (depth == 0)
        CSqliteStatement::Exec(db, "BEGIN IMMEDIATE");
    else
        CSqliteStatement::Exec(db, "SAVEPOINT kz_trans_" + std::to_string(depth));
    // Raised only after the statement went through, so a failed start leaves the depth as it was.
    m_nTransDepth = depth + 1;
}

void CDaoDatabase::CommitTrans()
{
    sqlite3* db = RequireHandle();
    // Read before OpenTransactionDepth can reset it: a count above 0 with a depth of 0 means that
    // a transaction was begun here and the engine has ended it since.
    const bool counted = m_nTransDepth > 0;
    const int depth = OpenTransactionDepth();
    if (depth == 0)
        throw CDaoException(DaoError::kTransaction,
                            counted ? "The transaction was rolled back after an earlier error; "
                                      "nothing of it was saved."
                                    : "Commit or rollback without a transaction.");
    // Only the outermost level writes to the disk. At depth 3 the call releases kz_trans_2, whose
    // changes then belong to the level below and can still be undone with it.
    if (depth == 1)
        CSqliteStatement::Exec(db, "COMMIT");
    else
        CSqliteStatement::Exec(db, "RELEASE kz_trans_" + std::to_string(depth - 1));
    m_nTransDepth = depth - 1;
}

void CDaoDatabase::Rollback()
{
    sqlite3* db = RequireHandle();
    const bool counted = m_nTransDepth > 0;
    const int depth = OpenTransactionDepth();
    if (depth == 0) {
        if (counted)
            return;  // the engine has rolled back already: what was asked for is done
        throw CDaoException(DaoError::kTransaction, "Commit or rollback without a transaction.");
    }
    // Lowered first, so that the number matches the savepoint BeginTrans set: from depth 3 it
    // becomes 2 and the name kz_trans_2.
    m_nTransDepth = depth - 1;
    if (m_nTransDepth == 0) {
        CSqliteStatement::Exec(db, "ROLLBACK");
    } else {
        const std::string name = "kz_trans_" + std::to_string(m_nTransDepth);
        // ROLLBACK TO undoes the changes but leaves the savepoint in place; RELEASE then removes
        // it, so that the engine's nesting agrees with the depth again.
        CSqliteStatement::Exec(db, "ROLLBACK TO " + name + "; RELEASE " + name);
    }
}

std::vector<std::string> CDaoDatabase::ListTableNames()
{
    // Leaves out the engine's own tables, such as the sqlite_sequence that AUTOINCREMENT brings
    // along. substr is used because the underscore would be a wildcard in LIKE.
    CSqliteStatement statement(RequireHandle(),
                               "SELECT name FROM sqlite_master WHERE type = 'table' "
                               "AND substr(name, 1, 7) <> 'sqlite_'");
    std::vector<std::string> names;
    while (statement.Step())
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement.Handle(), 0)));
    // This order gives the tables the numbers that GetTableDefInfo takes.
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

// The name must match exactly, case included, unlike in FindTableName. It is bound as a value, so
// it needs no quoting.
bool CDaoDatabase::HasIndex(const std::string& name)
{
    CSqliteStatement statement(RequireHandle(), "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?1");
    statement.BindValue(1, COleVariant(name));
    return statement.Step();
}

// Returns the table's name as the database spells it, or an empty string when there is none.
std::string CDaoDatabase::FindTableName(const std::string& name)
{
    // Stripped of brackets so that "[Data]" finds Data.
    std::string bare = name;
    if (bare.size() >= 2 && bare.front() == '[' && bare.back() == ']')
        bare = bare.substr(1, bare.size() - 2);
    for (const std::string& table : ListTableNames())
        if (EqualIgnoringCase(table, bare))
            return table;
    return "";
}

short CDaoDatabase::GetTableDefCount()
{
    // Counts the same list that GetTableDefInfo numbers, so valid numbers run from 0 to one less
    // than this.
    return static_cast<short>(ListTableNames().size());
}

void CDaoDatabase::GetTableDefInfo(int index, CDaoTableDefInfo& info, unsigned long options)
{
    // The list is made anew on each call, so a table created or dropped in between can shift the
    // numbers.
    const std::vector<std::string> names = ListTableNames();
    if (index < 0 || index >= static_cast<int>(names.size()))
        throw CDaoException(DaoError::kItemNotFound,
                            "Item not found in this collection: there is no table number " +
                                std::to_string(index) + ".");
    GetTableDefInfo(names[static_cast<std::size_t>(index)], info, options);
}

void CDaoDatabase::GetTableDefInfo(const std::string& name, CDaoTableDefInfo& info, unsigned long options)
{
    const std::string table = FindTableName(name);
    if (table.empty())
        throw CDaoException(DaoError::kItemNotFound,
                            "Item not found in this collection: there is no table '" + name + "'.");
    // Cleared first, so that nothing of an earlier table stays in a structure used again.
    info = CDaoTableDefInfo();
    info.m_strName = table;
    info.m_bUpdatable = CanUpdate() != FALSE;
    // Counting the rows has to walk through the table or one of its indexes, so it is done only
    // when asked for; otherwise the record count keeps its default.
    if (options & AFX_DAO_SECONDARY_INFO) {
        CSqliteStatement count(m_db, "SELECT count(*) FROM " + CJetSql::QuoteName(table));
        count.Step();
        info.m_lRecordCount = static_cast<long>(sqlite3_column_int64(count.Handle(), 0));
    }
}

// The lookup first allows brackets and any case and gives the DAO error for an unknown table. The
// name is quoted because SQLite takes no parameter in its place; the table's indexes go with it.
void CDaoDatabase::DeleteTableDef(const std::string& name)
{
    const std::string table = FindTableName(name);
    if (table.empty())
        throw CDaoException(DaoError::kItemNotFound,
                            "Item not found in this collection: there is no table '" + name + "'.");
    CSqliteStatement::Exec(RequireHandle(), "DROP TABLE " + CJetSql::QuoteName(table));
}
