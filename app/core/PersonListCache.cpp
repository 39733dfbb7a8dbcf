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
    return (static_cast<unsigned long long>(st.st_dev) << 40) ^ static_cast<unsigned long long>(st.st_ino);
}

}  // namespace

PersonListCache::PersonListCache() = default;
PersonListCache::~PersonListCache() = default;

bool PersonListCache::SameFile(const std::string& path) const
{
    return m_db && m_db->IsOpen() && path == m_path && m_fileId != 0 && FileId(path) == m_fileId;
}

const std::vector<PersonListRow>& PersonListCache::Rows(const std::string& path)
{
    try {
        if (!SameFile(path)) {
            m_read = false;
            m_db = std::make_unique<CDaoDatabase>();
            m_path = path;
            m_fileId = FileId(path);
            m_db->Open(path, FALSE, TRUE);
        }
        const long long stamp = DatabaseChangeStamp(*m_db);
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
        ++m_generation;
        throw;
    }
    return m_rows;
}
