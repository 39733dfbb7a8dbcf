#pragma once
// The statement a recordset runs: its Jet statement (or table name) with the filter and
// sort of the recordset worked into it, translated for SQLite. The "?" of the statement
// come first (?1..), then those of the filter, then those of a Find criterion.
#include <string>
#include <vector>

#include "CJetSql.h"

class CJetQuery {
public:
    CJetQuery(const std::string& statement, const std::string& filter, const std::string& sort);

    int StatementParams() const { return m_nStatementParams; }
    int FilterParams() const { return m_nFilterParams; }

    // One table, no DISTINCT, grouping or aggregate: each row is one row of that table.
    bool IsSingleTable() const { return !m_strTable.empty(); }
    const std::string& TableName() const { return m_strTable; }  // bare, as written

    // The statement; withKey puts the row key of the single table first.
    std::string Sql(bool withKey) const;
    // The same with criterion added to the filter; criterionParams receives its "?" count.
    std::string SqlWith(const std::string& criterion, bool withKey, int* criterionParams) const;
    // "SELECT 1 FROM <table> WHERE <key> = ?1 AND (criterion)": whether one row meets it;
    // the criterion's "?" follow from ?2.
    std::string RowTestSql(const std::string& criterion, int* criterionParams) const;
    // For each item of the select list its qualified name ("Folders.Name"), or "" when it
    // has none; empty when the list holds a "*".
    const std::vector<std::string>& ItemNames() const { return m_itemNames; }

private:
    void Normalise(bool wrapWhenNeeded);
    void Analyse();
    std::string Compose(const JetTokens* extra, bool withKey) const;

    JetTokens m_base;
    JetTokens m_filterCondition;
    JetTokens m_sort;
    int m_nStatementParams = 0;
    int m_nFilterParams = 0;
    bool m_bSelect = false;
    std::size_t m_listStart = 0, m_from = 0, m_where = 0, m_whereEnd = 0, m_clauseEnd = 0,
                m_order = 0, m_orderEnd = 0;
    std::string m_strTable;
    std::string m_strRowRef;
    std::vector<std::string> m_itemNames;
};
