// A rollback journal of any bytes beside a small database, judged as the start judges one
// before the engine may roll it back: the judgement reads the journal whole or refuses it,
// and leaves both files as they were.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <sqlite3.h>

#include "RollbackJournal.h"

namespace {

// A database of a few pages, made once for the run.
std::string MakeDatabase(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "p.mdb").string();
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE Data (ID INTEGER PRIMARY KEY, Name TEXT);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                 "INSERT INTO Data (Name) SELECT hex(randomblob(40)) FROM n;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kz-fuzz-journal-" + std::to_string(getpid()));
    static const std::string database = MakeDatabase(folder);
    const std::string journal = database + "-journal";
    {
        std::ofstream out(journal, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    (void)JudgeJournal(database, journal);
    return 0;
}
