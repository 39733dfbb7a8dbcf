#pragma once
// Databases that cannot be written or read the way a user meets them: a file made
// read-only (for the superuser too), a file another program holds locked, a file whose
// writer was killed in the middle of a transaction, and the file's checksum to prove
// that nothing was written.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/syscall.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "CGermanCollation.h"
#include "MessageCapture.h"

namespace kzfaults {

// The action showed one box, and it names the file and the reason.
inline void ExpectOneBoxNaming(const kztest::MessageCapture& boxes, const std::string& path,
                               const std::string& reason)
{
    ASSERT_EQ(boxes.Count(), 1u);
    const std::string& text = boxes.Messages()[0].text;
    EXPECT_NE(text.find(path), std::string::npos) << text;
    EXPECT_NE(text.find(reason), std::string::npos) << text;
}

// The file's bytes hashed (FNV-1a), as text for the failure messages.
inline std::string FileChecksum(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::uint64_t hash = 1469598103934665603ULL;
    for (std::istreambuf_iterator<char> i(in), end; i != end; ++i)
        hash = (hash ^ static_cast<unsigned char>(*i)) * 1099511628211ULL;
    return std::to_string(hash);
}

// Gives this thread's superuser rights to pass over file permissions up or takes them
// back, as a program started without them runs; false when the system refuses.
inline bool OverridePermissions(bool on)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        auto& d = data[CAP_TO_INDEX(cap)];
        d.effective = on ? (d.effective | CAP_TO_MASK(cap)) : (d.effective & ~CAP_TO_MASK(cap));
    }
    return syscall(SYS_capset, &header, data) == 0;
}

// Takes away the write permission (chmod a-w) of a file, or of a folder (no file can then
// be made or removed in it; its files can still be written). The superuser, whom
// permissions do not stop, loses the right to pass over them while the object lives, or
// the file gets the immutable flag. Ok() is false when it could not be protected so.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::string path) : m_path(std::move(path))
    {
        namespace fs = std::filesystem;
        fs::permissions(m_path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        m_dropped = geteuid() == 0 && OverridePermissions(false);
        m_ok = geteuid() != 0 || m_dropped || SetImmutable(true);
    }
    ~ReadOnlyFile()
    {
        if (m_dropped)
            OverridePermissions(true);
        else if (geteuid() == 0)
            SetImmutable(false);
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    bool Ok() const { return m_ok; }

private:
    bool SetImmutable(bool on)
    {
        const int fd = ::open(m_path.c_str(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    std::string m_path;
    bool m_ok = false;
    bool m_dropped = false;
};

// A second connection that holds the file in a transaction, as another program writing
// to it would: an exclusive one keeps readers out as well, a write transaction only other
// writers. Released when the object goes.
class LockedDatabase {
public:
    enum Kind { Exclusive, Writing };
    explicit LockedDatabase(const std::string& path, Kind kind = Exclusive)
    {
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
            m_ok = sqlite3_exec(m_db, kind == Exclusive ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE",
                                nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~LockedDatabase()
    {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
    LockedDatabase(const LockedDatabase&) = delete;
    LockedDatabase& operator=(const LockedDatabase&) = delete;
    bool Ok() const { return m_ok; }

private:
    sqlite3* m_db = nullptr;
    bool m_ok = false;
};

// The rows a query reads from the file, one line each, fields separated by '|'; the
// engine's error text when it cannot read them. Opened read-only, with the collation
// the file's columns name.
inline std::string RowsOf(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::string out;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        CGermanCollation::Register(db);
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
            int rc = SQLITE_OK;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
                    out += (i ? "|" : "") + std::string(text ? text : "");
                }
                out += "\n";
            }
            if (rc != SQLITE_DONE)
                out = sqlite3_errmsg(db);
        } else {
            out = sqlite3_errmsg(db);
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

// "ok\n" when the engine finds the file sound.
inline std::string IntegrityOf(const std::string& path) { return RowsOf(path, "PRAGMA integrity_check"); }

// Whether a journal waits beside the file for a connection that may write to roll it back:
// a read-only connection cannot read the file then.
inline bool JournalWaits(const std::string& path)
{
    sqlite3* db = nullptr;
    bool waits = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_stmt* stmt = nullptr;
        const int rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr);
        const int stepped = rc == SQLITE_OK ? sqlite3_step(stmt) : rc;
        waits = stepped == SQLITE_READONLY_ROLLBACK || sqlite3_extended_errcode(db) == SQLITE_READONLY_ROLLBACK;
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return waits;
}

// A writer ended in the middle of its work, as a kill -9 or a power cut leaves it: the
// sqlite3 shell runs `committed` (each statement its own transaction), then begins a
// transaction and runs `interrupted`, which changes more than the shell's small cache
// holds, so that changed pages reach the file; the shell is killed (SIGKILL) while that
// transaction is open. Its journal stays beside the file. extension: the collation
// module the file's indexes need (empty: none). True when the file was changed by the
// unfinished transaction and its journal waits to be rolled back.
inline bool KillWriterMidTransaction(const std::string& path, const std::string& committed,
                                     const std::string& interrupted, const std::string& extension = "")
{
    const std::string marker = path + ".schreiber";
    pid_t pid = 0;
    // The shell writes a word into the marker file when it has come that far; a shell that
    // ended (an error stops it) comes no farther.
    const auto reached = [&marker, &pid](const char* word) {
        for (int i = 0; i < 3000; ++i) {
            std::ifstream in(marker);
            std::string text;
            if (in >> text && text == word)
                return true;
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = 0;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    };
    const auto mark = [&marker](const char* word) {
        return "\n.output \"" + marker + "\"\nSELECT '" + word + "';\n.output stdout\n";
    };
    int input[2];
    if (pipe(input) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args{"sqlite3", "-bail"};
    if (!extension.empty())
        args.insert(args.end(), {"-cmd", ".load \"" + extension + "\""});
    args.push_back(path);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawnp(&pid, "sqlite3", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    bool changed = false;
    if (spawned == 0) {
        const auto send = [&input](const std::string& text) {
            return write(input[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        };
        if (send(committed + mark("fest")) && reached("fest")) {
            const std::string before = FileChecksum(path);
            if (send("PRAGMA cache_size = 4;\nBEGIN;\n" + interrupted + mark("mitten")) && reached("mitten"))
                changed = FileChecksum(path) != before;
        }
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    close(input[1]);
    std::filesystem::remove(marker);
    return changed && std::filesystem::exists(path + "-journal") && JournalWaits(path);
}


// The page records of a rollback journal that the engine plays back, read as it reads
// them: a header per sync of the journal (its sector long), then records of a page
// number, the page as it was and a checksum over every 200th byte of it.
struct JournalRecord {
    std::uint64_t offset;  // of the page number; the page follows it
    std::uint32_t page;
};

struct JournalLayout {
    std::uint32_t sector = 0, pageSize = 0;
    std::vector<JournalRecord> counted;
};

inline JournalLayout ReadJournalLayout(const std::string& journal)
{
    std::ifstream in(journal, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto u32 = [&bytes](std::uint64_t at) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
    };
    JournalLayout layout;
    const std::string magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    if (bytes.size() < 28 || bytes.compare(0, 8, magic) != 0)
        return layout;
    layout.sector = u32(20);
    layout.pageSize = u32(24);
    const std::uint64_t record = layout.pageSize + 8ull;
    for (std::uint64_t header = 0; header + layout.sector <= bytes.size() && bytes.compare(header, 8, magic) == 0;) {
        std::uint64_t at = header + layout.sector;
        for (std::uint32_t i = 0; i < u32(header + 8) && at + record <= bytes.size(); ++i, at += record)
            layout.counted.push_back({at, u32(at)});
        header = (at + layout.sector - 1) / layout.sector * layout.sector;
    }
    return layout;
}

// Sets the bytes at the offsets to value, in place.
inline void SetJournalBytes(const std::string& journal, const std::vector<std::uint64_t>& offsets,
                            unsigned char value)
{
    std::fstream file(journal, std::ios::in | std::ios::out | std::ios::binary);
    for (std::uint64_t at : offsets) {
        file.seekp(static_cast<std::streamoff>(at));
        file.put(static_cast<char>(value));
    }
}

}  // namespace kzfaults
