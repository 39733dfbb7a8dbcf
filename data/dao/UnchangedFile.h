#pragma once
// Whether a database file still holds what was read from it, told without opening it:
// what was read once may be handed out again while the file's mark stays the same.
//
//     const auto before = UnchangedFileMark(path);
//     ... read ...
//     if (before && before == UnchangedFileMark(path)) keep what was read under *before;
//
// The mark is the file's identity (device, inode), size, modification and change times,
// and the change counter in its header, which every committed write raises. There is no
// mark, and so nothing may be kept, while the file cannot be shown unchanged later:
// it is missing or no SQLite file; a journal (a write going on or interrupted) or a
// write-ahead log lies beside it; it is kept in write-ahead mode, where a commit leaves
// the counter as it is; or it was changed so lately (two seconds) that a further change
// within the grain of the file system's times would leave them as they are.
#include <cstdint>
#include <optional>
#include <string>

struct FileMark {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    std::uint32_t changeCounter = 0;

    bool operator==(const FileMark&) const = default;
};

std::optional<FileMark> UnchangedFileMark(const std::string& path);
