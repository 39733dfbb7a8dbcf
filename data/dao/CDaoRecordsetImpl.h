#pragma once
// The rows of an open recordset and the work on them; CDaoRecordset is its face.
// The statement runs once; the rows (and, for one table, their keys) are kept in memory.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "CDaoDatabase.h"
#include "CDaoFieldInfo.h"
#include "CJetQuery.h"
#include "COleVariant.h"

struct sqlite3_stmt;

class CDaoRecordsetImpl {
public:
    struct Column {
        std::string name;         // as GetFieldValue finds it
        std::string origin;       // the table column it shows; empty for an expression
        std::string originTable;
        short type = 0;
        long size = 0;
        bool counter = false;
        bool required = false;
        bool updatable = false;
    };

    CDaoRecordsetImpl(CDaoDatabase& database, int openType, int options, const std::string& statement,
                      const CDaoParameters& statementParams, const std::string& filter,
                      const CDaoParameters& filterParams, const std::string& sort);

    const std::string& Sql() const { return m_strSql; }
    const std::vector<Column>& Columns() const { return m_columns; }
    int FindColumn(const std::string& name) const;  // -1 when none
    int RequireColumn(const std::string& name) const;
    bool CanUpdate() const { return m_bKeyed && !(m_nOptions & dbReadOnly); }

    bool IsBOF() const { return m_rows.empty() || m_pos < 0; }
    bool IsEOF() const { return m_rows.empty() || m_pos >= Size(); }
    bool HasCurrent() const { return !IsBOF() && !IsEOF() && !m_bDeleted; }
    long Size() const { return static_cast<long>(m_rows.size()); }
    long Position() const { return HasCurrent() ? m_pos : -1; }
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrev();
    void Move(long rows);
    void SetPosition(long position);
    // direction +1 from the start or after the current row, -1 from the end or before it.
    bool Find(const std::string& criterion, const CDaoParameters& params, bool fromEnd, int direction);

    COleVariant GetValue(int column) const;
    void SetValue(int column, const COleVariant& value);
    short EditMode() const { return m_nEditMode; }
    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();

    // Per bound member of the owner: its column, and its value at Edit/AddNew.
    std::vector<int> m_boundColumns;
    std::vector<COleVariant> m_remembered;

private:
    using Row = std::vector<COleVariant>;

    void Run();
    void ReadColumns(sqlite3_stmt* stmt, int offset);
    void NameDuplicates();
    Row ReadRow(std::int64_t key, const Row* previous) const;
    std::int64_t ReserveCounter();
    std::unordered_set<std::int64_t> MatchingKeys(const std::string& criterion, const CDaoParameters& params) const;
    std::vector<bool> MatchingRows(const std::string& criterion, const CDaoParameters& params) const;
    void RequireCurrent() const;
    void RequireUpdatable() const;
    void LeaveEdit() { m_nEditMode = dbEditNone; }
    CDaoParameters AllParams() const;

    CDaoDatabase& m_database;
    int m_nOpenType;
    int m_nOptions;
    CJetQuery m_query;
    CDaoParameters m_statementParams;
    CDaoParameters m_filterParams;
    std::string m_strSql;
    std::string m_strTable;  // the table the rows come from, when keyed
    bool m_bKeyed = false;
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    std::vector<std::int64_t> m_keys;
    std::unordered_set<std::int64_t> m_touched;  // rows this recordset added or changed
    long m_pos = -1;
    bool m_bDeleted = false;  // the current row was deleted; the position holds the next
    short m_nEditMode = dbEditNone;
    Row m_buffer;
    std::vector<bool> m_dirty;
    int m_nCounterColumn = -1;
};
