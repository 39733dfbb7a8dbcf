#include "CDatabaseCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "COleDateTime.h"
#include "SystemReason.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxCopiesPerDay = 999;

// Writes all of source to target; errno tells why when it fails.
bool CopyBytes(int source, int target)
{
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(source, buffer, sizeof buffer);
        if (n == 0)
            return ::fsync(target) == 0;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(target, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno != EINTR)
                return false;
            done += w > 0 ? w : 0;
        }
    }
}

// Creates a new file at the first free copy name; -1 with errno set when none can be made.
int CreateCopyFile(const std::string& path, mode_t mode, std::string& copyPath)
{
    const std::string day = COleDateTime::GetCurrentTime().Format("%Y-%m-%d");
    for (int n = 1; n <= kMaxCopiesPerDay; ++n) {
        copyPath = CDatabaseCopy::CopyPath(path, day, n);
        // O_EXCL: a copy that is there already, even one made a moment ago, stays as it is.
        const int fd = ::open(copyPath.c_str(), O_WRONLY | O_CREAT | O_EXCL, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Copies the open source to a new copy file, at the first free name of today or, when
// copyPath is given, at that name; errno tells why when it fails, and no partial copy is
// left.
bool CopyToNewFile(int source, const std::string& path, std::string& copyPath, bool named)
{
    struct stat info {};
    if (::fstat(source, &info) != 0)
        return false;
    const int target = named ? ::open(copyPath.c_str(), O_WRONLY | O_CREAT | O_EXCL, info.st_mode & 0777)
                             : CreateCopyFile(path, info.st_mode & 0777, copyPath);
    if (target < 0)
        return false;
    bool copied = CopyBytes(source, target);
    int error = errno;
    if (::close(target) != 0 && copied) {
        copied = false;
        error = errno;
    }
    if (!copied)
        ::unlink(copyPath.c_str());
    errno = error;
    return copied;
}

}  // namespace

std::string CDatabaseCopy::CopyPath(const std::string& path, const std::string& day, int n)
{
    const fs::path file(path);
    std::string name = file.stem().string() + "-" + day;
    if (n > 1)
        name += "-" + std::to_string(n);
    return (file.parent_path() / (name + file.extension().string() + ".bak")).string();
}

namespace {

bool Copy(const std::string& path, std::string& copyPath, bool named, std::string& reason)
{
    const int source = ::open(path.c_str(), O_RDONLY);
    const bool copied = source >= 0 && CopyToNewFile(source, path, copyPath, named);
    const int error = errno;
    if (source >= 0)
        ::close(source);
    if (!copied)
        reason = GermanSystemReason(std::error_code(error, std::generic_category()));
    return copied;
}

}  // namespace

bool CDatabaseCopy::Make(const std::string& path, std::string& copyPath, std::string& reason)
{
    return Copy(path, copyPath, false, reason);
}

bool CDatabaseCopy::MakeAt(const std::string& path, const std::string& copyPath, std::string& reason)
{
    std::string target = copyPath;
    return Copy(path, target, true, reason);
}
