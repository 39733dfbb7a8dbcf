#include "CDatabaseConversion.h"

#include <filesystem>

#include "CDaoDatabase.h"
#include "CDaoTransaction.h"
#include "CDatabaseCopy.h"
#include "CRegistryDB.h"
#include "DataStringIds.h"
#include "DaoErrorReason.h"
#include "FormatText.h"
#include "InterruptedWrite.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "UpdateStringIds.h"

namespace fs = std::filesystem;

namespace {

// A file without any write permission was marked read-only on purpose; it stays as it is
// even for a user whom the system would let write it anyway.
bool IsWriteProtected(const std::string& path)
{
    constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code ec;
    return (fs::status(path, ec).permissions() & kWrite) == fs::perms::none;
}

}  // namespace

CDatabaseConversion::CDatabaseConversion(std::string path, NeedsWork needsWork, Work work)
    : m_strPath(std::move(path)), m_needsWork(needsWork), m_work(std::move(work))
{
}

CDatabaseConversion::Outcome CDatabaseConversion::Run()
{
    switch (Examine()) {
    case State::Current:
        return Outcome::Current;
    case State::WriteProtected:
        Show(IDS_UPDATE_WRITE_PROTECTED);
        return Outcome::Failed;
    case State::Unreadable:
        return Outcome::Failed;
    case State::Writable:
        break;
    }
    std::string reason;
    if (!CDatabaseCopy::Make(m_strPath, m_strCopyPath, reason)) {
        m_strCopyPath.clear();
        Show(IDS_UPDATE_NO_COPY, reason);
        return Outcome::Failed;
    }
    return Convert() ? Outcome::Converted : Outcome::Failed;
}

// The database is closed again before the copy is made (see CDatabaseCopy::Make).
CDatabaseConversion::State CDatabaseConversion::Examine()
{
    try {
        CDaoDatabase db;
        db.Open(m_strPath, FALSE, FALSE, CRegistryDB::GetConnectString());
        if (!m_needsWork(db))
            return State::Current;
        return db.CanUpdate() && !IsWriteProtected(m_strPath) ? State::Writable : State::WriteProtected;
    } catch (const CDaoException& e) {
        // What lay beside the file after an interrupted write (a journal not rolled back, or
        // a file found damaged after the rollback) the user has read already, and truly.
        if (InterruptedWriteNotice(m_strPath).empty())
            Show(IDS_DB_NOT_READABLE, GermanDaoReason(e));
        return State::Unreadable;
    }
}

bool CDatabaseConversion::Convert()
{
    try {
        CDaoDatabase db;
        db.Open(m_strPath, FALSE, FALSE, CRegistryDB::GetConnectString());
        CDaoTransaction transaction(db);
        m_work(db);
        transaction.Commit();
        return true;
    } catch (const CDaoException& e) {
        KzMessageBox(FormatText(LoadKzString(IDS_UPDATE_FAILED), m_strPath, GermanDaoReason(e), m_strCopyPath),
                     "KzUpdate", MB_OK | MB_ICONERROR, MessageOwner::None);
        return false;
    }
}

void CDatabaseConversion::Show(unsigned id, const std::string& detail) const
{
    KzMessageBox(FormatText(LoadKzString(id), m_strPath, detail), "KzUpdate", MB_OK | MB_ICONERROR,
                 MessageOwner::None);
}
