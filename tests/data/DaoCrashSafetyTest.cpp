// A writer killed in the middle of its work loses nothing it had committed, and leaves no
// half of a transaction behind.
#include <csignal>
#include <cstdint>
#include <set>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "CDaoDatabase.h"
#include "CDaoRecordset.h"
#include "MessageCapture.h"

namespace {

// Child process: commits pairs of rows, one transaction per pair, and reports each pair
// through the pipe once CommitTrans has returned. Never returns.
[[noreturn]] void RunWriter(const std::string& path, int reportFd, std::int64_t firstPair)
{
    try {
        CDaoDatabase db;
        db.Open(path);
        const std::string payload(8192, 'x');  // makes each commit write several pages
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, "SELECT Pair, Half, Payload FROM Data WHERE Pair = -1");
        for (std::int64_t pair = firstPair; pair < firstPair + 100000; ++pair) {
            db.BeginTrans();
            for (int half = 0; half < 2; ++half) {
                rs.AddNew();
                rs.SetFieldValue("Pair", COleVariant(static_cast<long long>(pair)));
                rs.SetFieldValue("Half", COleVariant(half));
                rs.SetFieldValue("Payload", COleVariant(payload));
                rs.Update();
            }
            db.CommitTrans();
            if (write(reportFd, &pair, sizeof pair) != sizeof pair)
                _exit(2);
        }
    } catch (...) {
        _exit(3);
    }
    _exit(0);
}

std::string Scalar(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW &&
        sqlite3_column_text(stmt, 0))
        out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    return out;
}

TEST(DaoCrashSafety, KilledWriterLosesNoCommittedRow)
{
    const std::string path = kztest::MakeTempDir("crash") + "/p.mdb";
    {
        CDaoDatabase db;
        db.Create(path);
        db.Execute("CREATE TABLE Data (ID COUNTER, Pair LONG, Half LONG, Payload MEMO)");
    }
    std::set<std::int64_t> committed;
    int killedMidWrite = 0;
    for (int round = 0; round < 4; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            RunWriter(path, fds[1], round * 1000000LL);
        }
        close(fds[1]);
        std::int64_t pair = 0;
        for (int seen = 0; seen < 30 + 20 * round && read(fds[0], &pair, sizeof pair) == sizeof pair; ++seen)
            committed.insert(pair);
        usleep(static_cast<useconds_t>(700 * round));  // lands the kill at different moments
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with " << WEXITSTATUS(status);
        while (read(fds[0], &pair, sizeof pair) == sizeof pair)  // reports sent before the kill
            committed.insert(pair);
        close(fds[0]);
        // A journal left behind shows the kill caught a transaction half-way.
        killedMidWrite += access((path + "-journal").c_str(), F_OK) == 0 ? 1 : 0;

        // Checked with SQLite itself; its opening rolls back what the writer left unfinished.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(Scalar(raw, "PRAGMA integrity_check"), "ok") << "round " << round;
        EXPECT_EQ(Scalar(raw, "SELECT count(*) FROM (SELECT Pair FROM Data GROUP BY Pair HAVING count(*) <> 2)"),
                  "0")
            << "half a transaction survived in round " << round;
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT count(*) FROM Data WHERE Pair = ?1", -1, &stmt, nullptr), SQLITE_OK);
        long missing = 0;
        for (std::int64_t p : committed) {
            sqlite3_reset(stmt);
            sqlite3_bind_int64(stmt, 1, p);
            sqlite3_step(stmt);
            missing += sqlite3_column_int(stmt, 0) == 2 ? 0 : 1;
        }
        sqlite3_finalize(stmt);
        sqlite3_close(raw);
        EXPECT_EQ(missing, 0) << "of " << committed.size() << " committed pairs, round " << round;
    }
    EXPECT_GE(committed.size(), 30u + 50u + 70u + 90u);
    RecordProperty("KilledMidWrite", killedMidWrite);
}

}  // namespace
