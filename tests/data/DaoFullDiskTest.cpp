// A database on a full disk: SQLite rolls the whole transaction back by itself, a caller
// swallows the error, and the data layer must neither report the lost writes as saved
// nor go on at the old transaction depth. The disk is a file-system shim under SQLite
// that refuses every write past a size, as a full disk does.
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "CDaoDatabase.h"
#include "CDaoRecordset.h"
#include "CDaoTransaction.h"
#include "MessageCapture.h"

namespace {

// The default file system with a size limit per file.
class FullDisk {
public:
    FullDisk()
    {
        s_real = sqlite3_vfs_find(nullptr);
        m_vfs = *s_real;
        m_vfs.zName = "kz_full_disk";
        m_vfs.szOsFile = static_cast<int>(sizeof(File)) + s_real->szOsFile;
        m_vfs.xOpen = Open;
        m_vfs.pNext = nullptr;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~FullDisk()
    {
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(s_real, 1);
        s_limit = kNoLimit;
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    static void Fill(sqlite3_int64 bytes) { s_limit = bytes; }
    static void Free() { s_limit = kNoLimit; }

private:
    static constexpr sqlite3_int64 kNoLimit = sqlite3_int64(1) << 60;

    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out)
    {
        File* file = reinterpret_cast<File*>(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        const int rc = s_real->xOpen(s_real, name, file->real, flags, out);
        file->base.pMethods = rc == SQLITE_OK ? &s_methods : nullptr;
        return rc;
    }
    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at)
    {
        return Real(f)->pMethods->xRead(Real(f), p, n, at);
    }
    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at)
    {
        if (at + n > s_limit)
            return SQLITE_FULL;
        return Real(f)->pMethods->xWrite(Real(f), p, n, at);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size)
    {
        return Real(f)->pMethods->xTruncate(Real(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
    static int Size(sqlite3_file* f, sqlite3_int64* size)
    {
        return Real(f)->pMethods->xFileSize(Real(f), size);
    }
    static int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
    static int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
    static int Reserved(sqlite3_file* f, int* r)
    {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), r);
    }
    static int Control(sqlite3_file* f, int op, void* arg)
    {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    }
    static int Sector(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int Device(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }

    // Version 1: no shared memory and no memory mapping, so every write comes through.
    static inline const sqlite3_io_methods s_methods = {
        1, Close, Read, Write, Truncate, Sync, Size, Lock, Unlock, Reserved, Control, Sector, Device,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    static inline sqlite3_vfs* s_real = nullptr;
    static inline sqlite3_int64 s_limit = kNoLimit;
    sqlite3_vfs m_vfs{};
};

long CountRows(CDaoDatabase& db)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, "SELECT * FROM Notizen");
    return rs.GetRecordCount();
}

TEST(DaoFullDisk, AWriteGroupLostToAFullDiskIsNeverReportedAsSaved)
{
    FullDisk disk;
    const std::string path = kztest::MakeTempDir("fulldisk") + "/voll.mdb";
    CDaoDatabase db;
    db.Create(path);
    db.Execute("CREATE TABLE Notizen (Nummer COUNTER, Text MEMO)");
    // A small page cache spills the transaction to the disk before its commit.
    sqlite3_exec(db.GetHandle(), "PRAGMA cache_size = 4", nullptr, nullptr, nullptr);
    const std::string page(3000, 'x');

    bool failed = false;
    {
        CDaoTransaction group(db);
        db.Execute("INSERT INTO Notizen (Text) VALUES (?)", {COleVariant(page)});
        FullDisk::Fill(0);
        try {
            for (int i = 0; i < 50; ++i)
                db.Execute("INSERT INTO Notizen (Text) VALUES (?)", {COleVariant(page)});
        } catch (const CDaoException&) {
            failed = true;  // a caller that goes on regardless
        }
        FullDisk::Free();
        ASSERT_TRUE(failed) << "the full disk took every write";
        ASSERT_NE(sqlite3_get_autocommit(db.GetHandle()), 0)
            << "the engine should have rolled the transaction back by itself";
        EXPECT_EQ(db.GetTransactionDepth(), 0);

        // A nested group begun now is a transaction of its own, not a savepoint of a
        // transaction that is gone.
        db.BeginTrans();
        db.Execute("INSERT INTO Notizen (Text) VALUES ('danach')");
        db.Rollback();
        EXPECT_EQ(CountRows(db), 0);

        try {
            group.Commit();
            ADD_FAILURE() << "a lost group was reported as saved";
        } catch (const CDaoException& e) {
            EXPECT_EQ(e.GetErrorCode(), DaoError::kTransaction);
        }
    }
    EXPECT_EQ(db.GetTransactionDepth(), 0);
    EXPECT_EQ(CountRows(db), 0);

    {
        CDaoTransaction group(db);
        db.Execute("INSERT INTO Notizen (Text) VALUES ('wieder frei')");
        group.Commit();
    }
    EXPECT_EQ(CountRows(db), 1);
    EXPECT_EQ(db.GetTransactionDepth(), 0);
}

}  // namespace
