#pragma once
// One open database file. The files keep the names the program gives them (p*.mdb,
// w*.mdb, text databases) but are SQLite 3 databases.
//
// - Open never creates a file. An empty or missing path, a folder, or a file that is not
//   an SQLite database (a Jet file of the earlier program versions, an empty file) throws
//   CDaoException with a clear description.
// - Create refuses an existing file and adds ".mdb" to a name without extension.
// - The connect string (";PWD=%d") and the creation locale are accepted and not used.
// - Statements are written in the program's Jet dialect and translated: [names],
//   "double-quoted" and 'single-quoted' texts, #month/day/year time# dates, True/False
//   (-1/0), DISTINCTROW, & for joining texts, LIKE with * ? # [a-z] wildcards. Text
//   columns made by this layer compare and sort case-insensitively in German order.
// - User values go in as "?" placeholders with CDaoParameters, never pasted into SQL.
// - Each statement is atomic; BeginTrans/CommitTrans/Rollback (nestable) group writes.
//   A committed transaction survives the process being killed.
#include <memory>
#include <string>
#include <vector>

#include "CDaoException.h"
#include "CDaoTableDefInfo.h"
#include "COleVariant.h"
#include "DaoConstants.h"
#include "KzTypes.h"

struct sqlite3;

class CDaoDatabase {
public:
    // How long a statement waits for another connection's write to end.
    static constexpr int kBusyTimeoutMs = 5000;

    CDaoDatabase();
    virtual ~CDaoDatabase();  // closes; an open transaction is rolled back
    CDaoDatabase(const CDaoDatabase&) = delete;
    CDaoDatabase& operator=(const CDaoDatabase&) = delete;

    // bExclusive is accepted; other connections are kept out only while this one writes.
    virtual void Open(const std::string& path, BOOL bExclusive = FALSE, BOOL bReadOnly = FALSE,
                      const std::string& connect = "");
    virtual void Create(const std::string& path, const std::string& locale = dbLangGeneral,
                        int options = 0);
    virtual void Close();
    BOOL IsOpen() const { return m_db != nullptr; }

    std::string GetName() const { return m_strName; }  // the file path, ".mdb" included
    std::string GetConnect() const { return m_strConnect; }
    BOOL CanUpdate() const;
    BOOL CanTransact() const { return TRUE; }

    // Runs an action statement (INSERT, UPDATE, DELETE, CREATE ...); the "?" in it take
    // the parameters in order. Throws on failure; nothing of a failed statement remains.
    void Execute(const std::string& sql, const CDaoParameters& params = {},
                 int options = dbFailOnError);
    long GetRecordsAffected() const { return m_lRecordsAffected; }

    void BeginTrans();
    void CommitTrans();
    void Rollback();
    int GetTransactionDepth() const { return OpenTransactionDepth(); }

    // Tables, in case-insensitive name order; the engine's own tables are not listed.
    short GetTableDefCount();
    void GetTableDefInfo(int index, CDaoTableDefInfo& info,
                         unsigned long options = AFX_DAO_PRIMARY_INFO);
    // Throws DaoError::kItemNotFound when there is no such table.
    void GetTableDefInfo(const std::string& name, CDaoTableDefInfo& info,
                         unsigned long options = AFX_DAO_PRIMARY_INFO);
    void DeleteTableDef(const std::string& name);

    // The connection, for the layer's own classes; null when closed.
    sqlite3* GetHandle() const { return m_db; }
    // Throws DaoError::kNotOpen when the database is closed.
    sqlite3* RequireHandle() const;
    // The table names as listed above.
    std::vector<std::string> ListTableNames();
    // The real spelling of a table name (names compare case-insensitively); empty if none.
    std::string FindTableName(const std::string& name);
    // Whether the file holds an index of exactly that name; reading it writes nothing.
    bool HasIndex(const std::string& name);

private:
    void OpenConnection(const std::string& path, int flags);
    void ConfigureConnection();
    int OpenTransactionDepth() const;

    sqlite3* m_db = nullptr;
    std::string m_strName;
    std::string m_strConnect;
    bool m_bReadOnly = false;
    // Levels begun here; taken as 0 whenever SQLite has no transaction open.
    mutable int m_nTransDepth = 0;
    long m_lRecordsAffected = 0;
};
