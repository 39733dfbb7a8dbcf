#include "CDaoTransaction.h"

CDaoTransaction::CDaoTransaction(CDaoDatabase& database) : m_database(database)
{
    m_database.BeginTrans();
}

CDaoTransaction::~CDaoTransaction()
{
    if (!m_bOpen)
        return;
    try {
        m_database.Rollback();
    } catch (...) {
        // Leaving the scope must not throw; a closed database has rolled back already.
    }
}

void CDaoTransaction::Commit()
{
    m_database.CommitTrans();
    m_bOpen = false;
}

void CDaoTransaction::Rollback()
{
    m_bOpen = false;
    m_database.Rollback();
}
