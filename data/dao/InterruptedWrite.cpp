#include "InterruptedWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <vector>

#include <sqlite3.h>

#include "CDatabaseCopy.h"
#include "CGermanCollation.h"
#include "COleDateTime.h"
#include "DataStringIds.h"
#include "FormatText.h"
#include "MessageBox.h"
#include "RollbackJournal.h"
#include "StringTable.h"

namespace fs = std::filesystem;

namespace {

// What this run knows: files found damaged, with what the user was told, and leftover
// journals already looked at (by the file's and the journal's size and time).
struct Known {
    std::map<std::string, std::string> damaged;
    std::set<std::string> leftoversChecked;
    std::set<std::string> copiesLookedFor;
};

Known& State()
{
    static Known known;
    return known;
}

std::string KeyOf(const std::string& path)
{
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(path, ec);
    return ec ? path : canonical.string();
}

// A connection of the engine's own: this runs before the layer opens the file.
class Connection {
public:
    Connection(const std::string& path, int flags)
    {
        if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
            return;
        }
        sqlite3_extended_result_codes(m_db, 1);
        CGermanCollation::Register(m_db);
    }
    ~Connection() { sqlite3_close(m_db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The first column of each row the statement gives, one a line; rc its last result.
    std::string Rows(const char* sql, int& rc) const
    {
        std::string out;
        sqlite3_stmt* stmt = nullptr;
        rc = m_db ? sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) : SQLITE_CANTOPEN;
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
                out += std::string(text ? text : "") + "\n";
            }
        }
        if (m_db && rc != SQLITE_DONE)
            rc = sqlite3_extended_errcode(m_db);
        sqlite3_finalize(stmt);
        return out;
    }

private:
    sqlite3* m_db = nullptr;
};

constexpr const char* kReadSchema = "SELECT count(*) FROM sqlite_master";

// The engine's own test: a read-only connection cannot read past a journal that waits to
// be rolled back. A journal that a running write holds does not wait.
bool JournalIsHot(const std::string& path)
{
    int rc = SQLITE_OK;
    Connection(path, SQLITE_OPEN_READONLY).Rows(kReadSchema, rc);
    return rc == SQLITE_READONLY_ROLLBACK;
}

enum class Soundness { Sound, Damaged, Unknown };

// The engine's full check: every index holds exactly the rows of its table, which the
// quick check does not compare. A file that cannot be looked at now (another connection
// holds it in the middle of its write) is not taken for damaged.
Soundness CheckWhole(const std::string& path)
{
    int rc = SQLITE_OK;
    const std::string result = Connection(path, SQLITE_OPEN_READONLY).Rows("PRAGMA integrity_check", rc);
    if (rc == SQLITE_DONE)
        return result == "ok\n" ? Soundness::Sound : Soundness::Damaged;
    const int primary = rc & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Soundness::Damaged : Soundness::Unknown;
}

bool PassesCheck(const std::string& path) { return CheckWhole(path) != Soundness::Damaged; }

// Opening for writing changes nothing; the superuser without the right to pass over file
// permissions, or an immutable file, is refused here as the engine would be.
bool CanWrite(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// A journal the engine does not roll back: cut to nothing, or its start blanked (as an
// engine in another journal mode leaves a finished one, and as a running write keeps it
// until its first change reaches the file).
bool HoldsNothing(const std::string& journal)
{
    std::ifstream in(journal, std::ios::binary);
    char first = 0;
    return !in.get(first) || first == 0;
}

std::string LeftoverKey(const std::string& path, const std::string& journal)
{
    std::string key = KeyOf(path);
    for (const std::string& file : {path, journal}) {
        std::error_code ec;
        const auto size = fs::file_size(file, ec);
        const auto time = fs::last_write_time(file, ec);
        key += "|" + std::to_string(size) + "|" + std::to_string(time.time_since_epoch().count());
    }
    return key;
}

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

InterruptedWrite Refuse(const std::string& path, const std::string& message)
{
    State().damaged[KeyOf(path)] = message;
    KzMessageBox(message, "Kairoscope", MB_OK | MB_ICONWARNING);
    return InterruptedWrite::Damaged;
}

bool SameBytes(const std::string& a, const std::string& b)
{
    std::error_code ec1, ec2;
    if (fs::file_size(a, ec1) != fs::file_size(b, ec2) || ec1 || ec2)
        return false;
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    std::vector<char> bx(1 << 16), by(1 << 16);
    while (x && y) {
        x.read(bx.data(), static_cast<std::streamsize>(bx.size()));
        y.read(by.data(), static_cast<std::streamsize>(by.size()));
        if (x.gcount() != y.gcount() || !std::equal(bx.begin(), bx.begin() + x.gcount(), by.begin()))
            return false;
    }
    return x.eof() && y.eof();
}

struct CopyPair {
    std::string file, journal;
};

// The copies a rollback kept beside the file ("<stem>-<day>[-<n>]<extension>-journal.bak"
// and the file's beside it), in the order of their names.
std::vector<CopyPair> KeptCopies(const std::string& path)
{
    const fs::path file(path);
    const std::string prefix = file.stem().string() + "-";
    const std::string journalEnd = file.extension().string() + "-journal.bak";
    static const std::regex dated(R"(\d{4}-\d{2}-\d{2}(-\d+)?)");
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::vector<CopyPair> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() + journalEnd.size() || !name.starts_with(prefix) ||
            !name.ends_with(journalEnd))
            continue;
        const std::string day = name.substr(prefix.size(), name.size() - prefix.size() - journalEnd.size());
        if (!std::regex_match(day, dated))
            continue;
        found.push_back({(folder / (prefix + day + file.extension().string() + ".bak")).string(), entry.path().string()});
    }
    std::sort(found.begin(), found.end(), [](const CopyPair& x, const CopyPair& y) { return x.journal < y.journal; });
    return found;
}

// The file and its journal as they are now, under names of the same day and number, so
// that they are seen to belong together; copies an earlier run kept of them as they are
// now serve again. made: new copies were made. False when the folder takes no new file.
bool KeepCopies(const std::string& path, const std::string& journal, CopyPair& copies, bool& made)
{
    made = false;
    for (const CopyPair& kept : KeptCopies(path))
        if (SameBytes(kept.journal, journal) && SameBytes(kept.file, path)) {
            copies = kept;
            return true;
        }
    const std::string day = COleDateTime::GetCurrentTime().Format("%Y-%m-%d");
    for (int n = 1; n < 1000; ++n) {
        copies = {CDatabaseCopy::CopyPath(path, day, n), CDatabaseCopy::CopyPath(journal, day, n)};
        std::error_code ec;
        if (fs::exists(fs::symlink_status(copies.file, ec)) || fs::exists(fs::symlink_status(copies.journal, ec)))
            continue;
        std::string reason;
        if (!CDatabaseCopy::MakeAt(path, copies.file, reason))
            return false;
        made = CDatabaseCopy::MakeAt(journal, copies.journal, reason);
        if (!made)
            fs::remove(copies.file, ec);
        return made;
    }
    return false;
}

void RemoveCopies(const CopyPair& copies)
{
    std::error_code ec;
    fs::remove(copies.file, ec);
    fs::remove(copies.journal, ec);
}

// The engine rolls the journal back when a connection that may write first reads the file.
// That read may fail, the rollback done or not: what happened is told by the file and the
// journal afterwards, never by it.
void RollBack(const std::string& path)
{
    int rc = SQLITE_OK;
    Connection(path, SQLITE_OPEN_READWRITE).Rows(kReadSchema, rc);
}

unsigned JournalRefusalReason(JournalFit fit)
{
    switch (fit) {
    case JournalFit::CutShort: return IDS_JOURNAL_CUT_SHORT;
    case JournalFit::Damaged: return IDS_JOURNAL_RECORD_DAMAGED;
    default: return IDS_JOURNAL_OF_OTHER_FILE;
    }
}

// While a journal waits no connection of this process holds a lock on the file (one that
// read it since would have rolled the journal back, or failed), so closing the handles
// opened here to test and copy it takes no lock away from one. The copies stay until the
// file is rolled back and whole.
InterruptedWrite FinishHotJournal(const std::string& path, const std::string& journal)
{
    if (!CanWrite(path) || !CanWrite(journal))
        return InterruptedWrite::NeedsWriteAccess;
    const JournalFit fit = JudgeJournal(path, journal);
    CopyPair copies;
    bool made = false;
    if (!KeepCopies(path, journal, copies, made))
        return InterruptedWrite::NeedsWriteAccess;
    if (fit != JournalFit::Fits)
        return Refuse(path, FormatText(LoadKzString(IDS_JOURNAL_NOT_APPLIED), path, FileName(journal),
                                       LoadKzString(JournalRefusalReason(fit)), copies.file, copies.journal));
    RollBack(path);
    const bool fileChanged = !SameBytes(path, copies.file);
    std::error_code ec;
    const bool journalLeft = fs::exists(journal, ec);
    if (!fileChanged && journalLeft && SameBytes(journal, copies.journal)) {
        // Not rolled back (another program holds the file): the same pages wait for later.
        if (made)
            RemoveCopies(copies);
        return InterruptedWrite::NeedsWriteAccess;
    }
    const Soundness sound = CheckWhole(path);
    const bool stillWaits = journalLeft && JournalIsHot(path);
    if (sound == Soundness::Sound && !stillWaits) {
        RemoveCopies(copies);
        return InterruptedWrite::Finished;
    }
    // Not to be judged now: the copies stay, and the next start looks again.
    if (sound != Soundness::Damaged)
        return stillWaits ? InterruptedWrite::NeedsWriteAccess : InterruptedWrite::Finished;
    return Refuse(path, FormatText(LoadKzString(IDS_JOURNAL_ROLLBACK_DAMAGED), path, FileName(journal),
                                   LoadKzString(fileChanged ? IDS_JOURNAL_FILE_CHANGED : IDS_JOURNAL_FILE_UNCHANGED),
                                   LoadKzString(journalLeft ? IDS_JOURNAL_STILL_THERE : IDS_JOURNAL_REMOVED),
                                   copies.file, copies.journal));
}

InterruptedWrite CheckLeftoverJournal(const std::string& path, const std::string& journal)
{
    if (!HoldsNothing(journal))
        return InterruptedWrite::None;  // a running write's
    const std::string key = LeftoverKey(path, journal);
    if (State().leftoversChecked.count(key))
        return InterruptedWrite::None;
    if (PassesCheck(path)) {
        State().leftoversChecked.insert(key);
        return InterruptedWrite::None;
    }
    std::error_code ec;
    const unsigned why = fs::file_size(journal, ec) == 0 ? IDS_JOURNAL_IS_EMPTY : IDS_JOURNAL_START_BLANK;
    return Refuse(path, FormatText(LoadKzString(IDS_JOURNAL_LEFTOVER_DAMAGED), path, FileName(journal),
                                   LoadKzString(why)));
}

// A file left damaged by a rollback in an earlier run, or refused beside its journal, has
// copies beside it; while they lie there the file is checked again once a run, unless it
// is still the one copied (its journal, not rolled back, was taken away since). The full
// check takes seconds on a large file: it runs only where a rollback may have left it.
InterruptedWrite CheckKeptCopies(const std::string& path)
{
    if (!State().copiesLookedFor.insert(path).second)
        return InterruptedWrite::None;
    const std::vector<CopyPair> kept = KeptCopies(path);
    const auto untouched = [&path](const CopyPair& copies) { return SameBytes(path, copies.file); };
    if (kept.empty() || std::any_of(kept.begin(), kept.end(), untouched) || PassesCheck(path))
        return InterruptedWrite::None;
    return Refuse(path, FormatText(LoadKzString(IDS_JOURNAL_COPIES_KEPT), path, kept.back().file, kept.back().journal));
}

}  // namespace

std::string JournalOf(const std::string& path) { return path + "-journal"; }

InterruptedWrite FinishInterruptedWrite(const std::string& path)
{
    if (!State().damaged.empty() && State().damaged.count(KeyOf(path)))
        return InterruptedWrite::Damaged;
    const std::string journal = JournalOf(path);
    std::error_code ec;
    if (!fs::is_regular_file(journal, ec))
        return CheckKeptCopies(path);
    if (JournalIsHot(path))
        return FinishHotJournal(path, journal);
    return CheckLeftoverJournal(path, journal);
}

std::string InterruptedWriteNotice(const std::string& path)
{
    const auto found = State().damaged.find(KeyOf(path));
    return found == State().damaged.end() ? std::string() : found->second;
}

void ForgetInterruptedWrites()
{
    State().damaged.clear();
    State().leftoversChecked.clear();
    State().copiesLookedFor.clear();
}
