#pragma once
// Databases that cannot be written or read the way a user meets them: a file made
// read-only (for the superuser too), a file another program holds locked, and the
// file's checksum to prove that nothing was written.
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/syscall.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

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

// Takes away the write permission (chmod a-w). The superuser, whom permissions do not
// stop, loses the right to pass over them while the object lives, or the file gets the
// immutable flag. Ok() is false when the file could not be protected so.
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

}  // namespace kzfaults
