#include "UnchangedFile.h"

#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The coarsest grain of a file's times on the file systems a user keeps data on (FAT).
constexpr std::int64_t kTimeGrainNs = 2'000'000'000;

std::int64_t Nanoseconds(const timespec& t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }

bool Exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// The file's header: its format and, at bytes 24..27, the change counter (big-endian).
// False for a file that is not in rollback-journal mode (bytes 18 and 19 both 1).
bool ReadChangeCounter(const std::string& path, std::uint32_t& counter)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    unsigned char header[28] = {};
    const ssize_t n = ::pread(fd, header, sizeof header, 0);
    ::close(fd);
    if (n != static_cast<ssize_t>(sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0 ||
        header[18] != 1 || header[19] != 1)
        return false;
    counter = (std::uint32_t(header[24]) << 24) | (std::uint32_t(header[25]) << 16) |
              (std::uint32_t(header[26]) << 8) | std::uint32_t(header[27]);
    return true;
}

}  // namespace

std::optional<FileMark> UnchangedFileMark(const std::string& path)
{
    // The system stamps a file's times from this clock: a change after this moment gets
    // a change time at or after it, to the file system's grain (two seconds at the most).
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    FileMark mark;
    mark.device = st.st_dev;
    mark.inode = st.st_ino;
    mark.size = st.st_size;
    mark.modifiedNs = Nanoseconds(st.st_mtim);
    mark.changedNs = Nanoseconds(st.st_ctim);
    // Changed within the grain: a further change in it could leave every time as it is.
    if (mark.changedNs >= Nanoseconds(now) - kTimeGrainNs)
        return std::nullopt;
    if (!ReadChangeCounter(path, mark.changeCounter))
        return std::nullopt;
    // Looked for last: a write that began before the file was inspected and is still
    // going on shows here.
    if (Exists(path + "-journal") || Exists(path + "-wal"))
        return std::nullopt;
    return mark;
}
