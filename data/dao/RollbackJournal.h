#pragma once
// A rollback journal holds the pages a write changed as they were before it began, and in
// its header the file's size then. The engine puts them back into whatever file lies beside
// the journal: into another file, or into another state of this one (a backup put back, an
// older copy), that makes a file that is neither. So before the engine is let near the
// file, the journal is read as the engine would read it and compared with the file:
//  - the file's first page (its header: change counter, size in pages, free list, schema
//    cookie) is as the journal recorded it, or as the writer's own commit wrote it over
//    (the change counter one up), for the engine never writes the first page before the
//    commit;
//  - pages journaled since the journal was last synced are still in the file as the
//    journal holds them, for the engine writes none of them before that sync;
//  - without the first page in the journal, the file has the size the journal recorded.
// A journal that the engine would play back only in part (cut short, a page record whose
// checksum fails, a page the journal cannot hold) leaves the file half restored and is
// not rolled back either.
#include <string>

enum class JournalFit {
    Fits,      // rolling it back restores the file as it was before the write
    CutShort,  // its header counts more page records than it holds
    Damaged,   // a page record fails its checksum or names a page no journal of it holds
    OtherFile, // it records a state of the file that the file never had in this write
};

JournalFit JudgeJournal(const std::string& path, const std::string& journal);
