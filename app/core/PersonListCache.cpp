/*
 * Keeps the person rows of one database file in memory and reads them again when the path, the
 * file's identity or its change stamp differs. ReadAhead may fill a separate set of members on a
 * worker thread; Rows and Database first join that thread through TakeReadAhead, so the connection
 * is not used by both at once.
 */
#include "PersonListCache.h"

#include <sys/stat.h>

#include "CDaoDatabase.h"
#include "CDaoException.h"
#include "ChangeStamp.h"

namespace {

// The file behind a path: a file put in its place is another one.
unsigned long long FileId(const std::string& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return 0;
    // Device and inode together identify the file; 0 stands for a failed stat, which SameFile
    // never accepts as a match.
    return (static_cast<unsigned long long>(st.st_dev) << 40) ^ static_cast<unsigned long long>(st.st_ino);
}

}  // namespace

PersonListCache::PersonListCache() = default;

PersonListCache::~PersonListCache()
{
    // Destroying a joinable std::thread ends the program, and the worker still uses these members.
    if (m_reader.joinable())
        m_reader.join();
}

bool PersonListCache::SameFile(const std::string& path) const
{
    return m_db && m_db->IsOpen() && path == m_path && m_fileId != 0 && FileId(path) == m_fileId;
}

void PersonListCache::OpenFile(const std::string& path)
{
    m_read = false;
    m_db = std::make_unique<CDaoDatabase>();
    m_path = path;
    m_fileId = FileId(path);
    m_db->Open(path, FALSE, TRUE);
}

void PersonListCache::ReadAhead(const std::string& path)
{
    // The thread stays joinable after it has finished, so rows not yet taken also prevent a second
    // start.
    if (m_reader.joinable() || path.empty())
        return;
    try {
        if (!SameFile(path))
            OpenFile(path);
        if (m_read && DatabaseChangeStamp(*m_db) == m_stamp)
            return;
    } catch (const CDaoException&) {
        m_db.reset();
        return;  // Rows tries again and reports it
    }
    m_aheadRead = false;
    m_reader = std::thread([this] {
        try {
            // The stamp before the rows: a change while they are read is seen as one.
            m_aheadStamp = DatabaseChangeStamp(*m_db);
            m_aheadRows = RadixBarLists::ReadPersons(*m_db);
            m_aheadRead = true;
        } catch (...) {
            m_aheadRows.clear();
        }
    });
}

void PersonListCache::TakeReadAhead()
{
    if (!m_reader.joinable())
        return;
    m_reader.join();
    if (m_aheadRead) {
        m_rows = std::move(m_aheadRows);
        m_stamp = m_aheadStamp;
        m_read = true;
        ++m_generation;
    }
    m_aheadRows.clear();
    m_aheadRead = false;
}

CDaoDatabase& PersonListCache::Database()
{
    TakeReadAhead();
    return *m_db;
}

const std::vector<PersonListRow>& PersonListCache::Rows(const std::string& path)
{
    TakeReadAhead();
    try {
        if (!SameFile(path))
            OpenFile(path);
        const long long stamp = DatabaseChangeStamp(*m_db);
        // Rows just taken from the reading ahead pass this test unless the file was written
        // meanwhile or OpenFile cleared m_read for another file.
        if (!m_read || stamp != m_stamp) {
            m_rows = RadixBarLists::ReadPersons(*m_db);
            m_stamp = stamp;
            m_read = true;
            ++m_generation;
        }
    } catch (const CDaoException&) {
        m_db.reset();
        m_rows.clear();
        m_read = false;
        // Clearing counts as a change too, so whoever compares Generation drops the old rows.
        ++m_generation;
        throw;
    }
    return m_rows;
}
