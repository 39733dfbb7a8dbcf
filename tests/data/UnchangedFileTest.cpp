// A database file's mark, taken once the file stood still: it is there only while nothing
// can change the file unseen, and any change gives another mark.
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "CDaoDatabase.h"
#include "UnchangedFile.h"

namespace {

namespace fs = std::filesystem;

// Waits, within a bound, until the file has stood still long enough to be marked.
std::optional<FileMark> MarkOnceStill(const std::string& path)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        if (auto mark = UnchangedFileMark(path))
            return mark;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

// Waits, within a bound, until the file's last change lies further back than the grain of
// its times, so that only what else keeps it from a mark can.
void StoodStillLongEnough(const std::string& path)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        struct stat st {};
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        if (::stat(path.c_str(), &st) != 0 || st.st_ctim.tv_sec + 3 < now.tv_sec)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

std::string MakeDatabase()
{
    const fs::path folder = fs::temp_directory_path() / ("kz_unchanged_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "texte.adb").string();
    CDaoDatabase db;
    db.Create(path);
    db.Execute("CREATE TABLE T (A TEXT)");
    db.Execute("INSERT INTO T (A) VALUES ('eins')");
    return path;
}

void Write(const std::string& path, const char* sql)
{
    CDaoDatabase db;
    db.Open(path);
    db.Execute(sql);
}

struct MarkCase {
    const char* name;
    std::function<void(const std::string& path)> change;
    bool marked;  // the file has a mark after the change, once it stood still again
};

void PrintTo(const MarkCase& c, std::ostream* out) { *out << c.name; }

class FileMarkAfter : public testing::TestWithParam<MarkCase> {};

TEST_P(FileMarkAfter, IsAnotherOrNone)
{
    const std::string path = MakeDatabase();
    EXPECT_FALSE(UnchangedFileMark(path)) << "a file written just now";
    const std::optional<FileMark> before = MarkOnceStill(path);
    ASSERT_TRUE(before);
    EXPECT_EQ(UnchangedFileMark(path), before);
    GetParam().change(path);
    EXPECT_FALSE(UnchangedFileMark(path)) << "right after the change";
    if (GetParam().marked) {
        const std::optional<FileMark> after = MarkOnceStill(path);
        ASSERT_TRUE(after);
        EXPECT_NE(*after, *before);
    } else {
        StoodStillLongEnough(path);
        EXPECT_FALSE(UnchangedFileMark(path));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FileMarkAfter,
    testing::Values(
        MarkCase{"RowWritten", [](const std::string& p) { Write(p, "UPDATE T SET A = 'zwei'"); }, true},
        MarkCase{"CopyRenamedOverIt",
                 [](const std::string& p) {
                     fs::copy_file(p, p + ".kopie");
                     fs::rename(p + ".kopie", p);
                 },
                 true},
        // Another file's bytes written into this one, as a copy over it does.
        MarkCase{"OverwrittenInPlace",
                 [](const std::string& p) {
                     std::ifstream in(p, std::ios::binary);
                     const std::string bytes((std::istreambuf_iterator<char>(in)), {});
                     std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
                 },
                 true},
        MarkCase{"Removed", [](const std::string& p) { fs::remove(p); }, false},
        MarkCase{"JournalBeside", [](const std::string& p) { std::ofstream(p + "-journal"); }, false},
        MarkCase{"WriteAheadLogBeside", [](const std::string& p) { std::ofstream(p + "-wal"); }, false},
        // In write-ahead mode a commit leaves the counter as it is.
        MarkCase{"WriteAheadMode",
                 [](const std::string& p) {
                     CDaoDatabase db;
                     db.Open(p);
                     sqlite3_exec(db.GetHandle(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
                 },
                 false},
        MarkCase{"NoDatabase", [](const std::string& p) { std::ofstream(p, std::ios::trunc) << "Text"; }, false}),
    [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

}  // namespace
