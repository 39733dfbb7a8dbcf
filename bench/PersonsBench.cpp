// One person from an AAF file stored into a persons database that already holds 50,000:
// the append must not cost in proportion to the rows already there.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "CAAF.h"
#include "CDaoDatabase.h"
#include "CDaoTransaction.h"
#include "PersonsTableLayout.h"
#include "CRegistryDB.h"
#include "ProgramState.h"

namespace {

std::string MakePersonsDatabase(long persons)
{
    // In memory where the system has such a folder: the commit waits for the disk,
    // and the figure should be the program's, not the disk's.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    const std::string dir = (base / ("kz_persons_bench_" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/pBench.mdb";
    std::filesystem::remove(path);
    CDaoDatabase db;
    db.Create(path);
    CreatePersonsTable(db);
    CDaoTransaction all(db);
    db.Execute("INSERT INTO Data (Folder, Parent, Child, Name) VALUES (True, 0, -1, 'Root')");
    for (long i = 0; i < persons; ++i)
        db.Execute("INSERT INTO Data (Folder, Parent, Child, Name, Vorname, MW) "
                   "VALUES (False, -1, 0, ?, 'Anna', 0)",
                   {COleVariant("Person " + std::to_string(i))});
    all.Commit();
    return path;
}

void BM_StoreOneImportedPerson(benchmark::State& state)
{
    const std::string path = MakePersonsDatabase(state.range(0));
    g_strPersonsDb = path;
    for (auto _ : state) {
        CAAF aaf;
        aaf.ParseLine("#A93:Einstein,Albert,m,14.3.1879g,11:30,Ulm,D,");
        aaf.ParseLine("#B93:2407422.938,48n24,9e59,1he00,0hw00");
        benchmark::DoNotOptimize(aaf.StoreAll());
    }
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

}  // namespace

BENCHMARK(BM_StoreOneImportedPerson)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
