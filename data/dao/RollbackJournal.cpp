#include "RollbackJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::size_t kHeaderBytes = 28;    // magic, records, checksum start, pages, sector, page size
constexpr std::uint64_t kPendingByte = 0x40000000;  // the engine's lock bytes; their page is never journaled

std::uint32_t U32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

bool PowerOfTwo(std::uint32_t n) { return n && !(n & (n - 1)); }

class OpenFile {
public:
    explicit OpenFile(const std::string& path) : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        struct stat st {};
        if (m_fd >= 0 && ::fstat(m_fd, &st) == 0)
            m_size = static_cast<std::uint64_t>(st.st_size);
    }
    ~OpenFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool Ok() const { return m_fd >= 0; }
    std::uint64_t Size() const { return m_size; }

    // Exactly n bytes from offset; false when the file ends before.
    bool Read(std::uint64_t offset, std::size_t n, Bytes& into) const
    {
        into.resize(n);
        std::size_t done = 0;
        while (done < n) {
            const ssize_t got = ::pread(m_fd, into.data() + done, n - done, static_cast<off_t>(offset + done));
            if (got <= 0)
                return false;
            done += static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
};

// The engine's checksum of a journaled page: its start value plus every 200th byte.
std::uint32_t PageChecksum(std::uint32_t start, const Bytes& page, std::uint32_t pageSize)
{
    std::uint32_t sum = start;
    for (std::int64_t i = std::int64_t(pageSize) - 200; i > 0; i -= 200)
        sum += page[static_cast<std::size_t>(i)];
    return sum;
}

// What the journal says the file was, read as the engine reads it when it rolls back.
struct Recorded {
    JournalFit problem = JournalFit::Fits;
    bool nothing = false;  // the engine finds no header: it rolls nothing back
    std::uint32_t pageSize = 0;
    std::uint32_t pages = 0;      // the file's size in pages before the write
    std::optional<Bytes> first;   // the file's first page before the write
    std::vector<std::pair<std::uint32_t, Bytes>> unsynced;  // journaled after the last sync
};

class JournalReader {
public:
    explicit JournalReader(const OpenFile& journal) : m_journal(journal) {}

    Recorded Read()
    {
        Bytes header;
        if (!m_journal.Read(0, kHeaderBytes, header) || !std::equal(header.begin(), header.begin() + 8, kJournalMagic)) {
            m_out.nothing = true;
            return m_out;
        }
        m_out.pages = U32(&header[16]);
        m_sector = U32(&header[20]);
        m_out.pageSize = U32(&header[24]);
        if (m_out.pageSize < 512 || m_out.pageSize > 65536 || !PowerOfTwo(m_out.pageSize) || m_sector < 32 ||
            m_sector > 65536 || !PowerOfTwo(m_sector))
            return Fail(JournalFit::Damaged);
        m_record = std::uint64_t(m_out.pageSize) + 8;
        ReadSegments(header);
        return m_out;
    }

private:
    Recorded Fail(JournalFit why)
    {
        m_out.problem = why;
        return m_out;
    }

    // Each sync of the journal writes the count into its segment's header and starts a new
    // segment; the engine plays back the records each header counts and stops at the first
    // place without a header.
    void ReadSegments(Bytes header)
    {
        std::uint64_t offset = 0;
        for (bool first = true;; first = false) {
            std::uint32_t count = U32(&header[8]);
            const std::uint32_t start = U32(&header[12]);
            // A writer that does not sync leaves all-ones: every record to the end counts.
            const bool unsyncedWriter = first && count == 0xffffffffu;
            if (unsyncedWriter)
                count = static_cast<std::uint32_t>((m_journal.Size() - std::min<std::uint64_t>(m_sector, m_journal.Size())) / m_record);
            offset += m_sector;
            if (!ReadCounted(offset, count, start, unsyncedWriter))
                return;
            const std::uint64_t next = (offset + m_sector - 1) / m_sector * m_sector;
            if (unsyncedWriter || !m_journal.Read(next, kHeaderBytes, header))
                return;
            if (!std::equal(header.begin(), header.begin() + 8, kJournalMagic)) {
                // The header of a segment not synced yet: its magic and count are still
                // zero, which stops the engine there; its records follow it.
                if (std::all_of(header.begin(), header.begin() + 12, [](unsigned char b) { return b == 0; }))
                    ReadUnsynced(next + m_sector, U32(&header[12]));
                return;
            }
            offset = next;
        }
    }

    bool ReadCounted(std::uint64_t& offset, std::uint32_t count, std::uint32_t start, bool unsyncedWriter)
    {
        Bytes record;
        for (std::uint32_t i = 0; i < count; ++i, offset += m_record) {
            if (!m_journal.Read(offset, static_cast<std::size_t>(m_record), record)) {
                Fail(JournalFit::CutShort);
                return false;
            }
            const std::uint32_t page = U32(record.data());
            Bytes content(record.begin() + 4, record.end() - 4);
            if (PageChecksum(start, content, m_out.pageSize) != U32(&record[record.size() - 4])) {
                // A writer that does not sync may have left its last record half written.
                if (unsyncedWriter && i + 1 == count)
                    return true;
                Fail(JournalFit::Damaged);
                return false;
            }
            if (!Holdable(page) || !m_seen.insert(page).second) {
                Fail(JournalFit::Damaged);
                return false;
            }
            if (page == 1)
                m_out.first = std::move(content);
        }
        return true;
    }

    // Records written after the last sync: the engine does not play them back, and none of
    // their pages was written to the file yet. Only whole ones with a right checksum count.
    void ReadUnsynced(std::uint64_t offset, std::uint32_t start)
    {
        Bytes record;
        for (; m_journal.Read(offset, static_cast<std::size_t>(m_record), record); offset += m_record) {
            const std::uint32_t page = U32(record.data());
            Bytes content(record.begin() + 4, record.end() - 4);
            if (!Holdable(page) || m_seen.count(page) ||
                PageChecksum(start, content, m_out.pageSize) != U32(&record[record.size() - 4]))
                return;
            m_seen.insert(page);
            if (page == 1 && !m_out.first)
                m_out.first = content;
            m_out.unsynced.emplace_back(page, std::move(content));
        }
    }

    // A journal holds only pages the file had before the write, never the lock bytes' page.
    bool Holdable(std::uint32_t page) const
    {
        return page >= 1 && page <= m_out.pages && page != kPendingByte / m_out.pageSize + 1;
    }

    const OpenFile& m_journal;
    Recorded m_out;
    std::uint32_t m_sector = 0;
    std::uint64_t m_record = 0;
    std::set<std::uint32_t> m_seen;
};

bool PageIs(const OpenFile& file, std::uint32_t pageSize, std::uint32_t page, const Bytes& expected)
{
    Bytes actual;
    return file.Read(std::uint64_t(page - 1) * pageSize, pageSize, actual) && actual == expected;
}

JournalFit CompareWithFile(const Recorded& recorded, const OpenFile& file)
{
    Bytes header;
    const bool hasHeader = file.Read(0, 100, header) && std::memcmp(header.data(), "SQLite format 3", 16) == 0;
    // A file the write made: its first page is written at the commit only, so without it the
    // file never held anything the rollback (to no pages at all) could take away.
    if (recorded.pages == 0 && !hasHeader)
        return JournalFit::Fits;
    if (!hasHeader)
        return JournalFit::OtherFile;
    const std::uint32_t pageSize = header[16] == 0 && header[17] == 1 ? 65536u : (header[16] << 8 | header[17]);
    if (pageSize != recorded.pageSize)
        return JournalFit::OtherFile;
    for (const auto& [page, content] : recorded.unsynced)
        if (!PageIs(file, pageSize, page, content))
            return JournalFit::OtherFile;
    if (recorded.first) {
        if (PageIs(file, pageSize, 1, *recorded.first))
            return JournalFit::Fits;
        // The writer's commit writes the first page before all others, its change counter one
        // up, once every record is synced.
        const bool committing = U32(&header[24]) == U32(recorded.first->data() + 24) + 1 && recorded.unsynced.empty();
        return committing ? JournalFit::Fits : JournalFit::OtherFile;
    }
    // A write that leaves the first page alone neither grows nor shrinks the file.
    if (file.Size() / pageSize != recorded.pages)
        return JournalFit::OtherFile;
    const bool sizeValid = U32(&header[92]) == U32(&header[24]);
    return sizeValid && U32(&header[28]) != recorded.pages ? JournalFit::OtherFile : JournalFit::Fits;
}

}  // namespace

JournalFit JudgeJournal(const std::string& path, const std::string& journal)
{
    const OpenFile journalFile(journal);
    const OpenFile file(path);
    if (!journalFile.Ok() || !file.Ok())
        return JournalFit::Fits;  // the engine cannot roll back what it cannot read either
    const Recorded recorded = JournalReader(journalFile).Read();
    if (recorded.problem != JournalFit::Fits || recorded.nothing)
        return recorded.problem;
    return CompareWithFile(recorded, file);
}
