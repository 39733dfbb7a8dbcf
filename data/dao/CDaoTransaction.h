#pragma once
// A group of writes that happens whole or not at all: begins a transaction on the
// database and rolls it back when the scope is left without Commit (an exception, an
// early return).
#include "CDaoDatabase.h"

class CDaoTransaction {
public:
    explicit CDaoTransaction(CDaoDatabase& database);
    ~CDaoTransaction();
    CDaoTransaction(const CDaoTransaction&) = delete;
    CDaoTransaction& operator=(const CDaoTransaction&) = delete;

    void Commit();
    void Rollback();

private:
    CDaoDatabase& m_database;
    bool m_bOpen = true;
};
