#pragma once
// Rewrites a table with its columns in another order, for what the engine cannot change
// in place. The column definitions, keys, indexes, triggers, the rows with their keys and
// the counter's last number stay; it all happens in one step or not at all.
#include <string>

#include "CDaoDatabase.h"

class CDaoTableRebuild {
public:
    CDaoTableRebuild(CDaoDatabase& database, const std::string& table);

    // Moves the column to position (from 0) among the table's columns.
    void MoveColumn(const std::string& column, int position);

private:
    CDaoDatabase& m_database;
    std::string m_table;
};
