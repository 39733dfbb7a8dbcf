#pragma once
// A writer that ended in the middle of a transaction (killed, a power cut) leaves its
// journal beside the file: the pages as they were before it began. The engine puts them
// back as soon as a connection that may write reads the file. Every opening of a database
// comes here first, so that this happens before anything reads the file, wherever the
// file is first opened, and never blindly: a journal may belong to another file or to
// another state of this one (a backup put back while it lay there), or be cut short or
// damaged, and rolling it back would then damage the file. So the journal is compared
// with the file first (RollbackJournal.h) and not rolled back where it does not fit; the
// file and its journal are copied beside it, and the copies stay until the file, rolled
// back, passes the engine's full check.
#include <string>

enum class InterruptedWrite {
    None,              // no journal waits (a running write's journal is not looked at)
    Finished,          // one waited: it is rolled back, the file checked sound, the copies gone
    NeedsWriteAccess,  // one waits, and the file, its journal or its folder cannot be written:
                       // nothing is changed
    Damaged,           // the file is not used in this run, and the user is told once: its
                       // journal does not fit it and was not rolled back (file, journal and
                       // their copies stay), or the file fails the full check, after the
                       // rollback or beside a journal that holds nothing to roll back
};

// Looks at the file's journal and finishes an interrupted write as said above.
InterruptedWrite FinishInterruptedWrite(const std::string& path);

// The journal an interrupted write leaves beside the database.
std::string JournalOf(const std::string& path);

// What the user was told about the file found damaged; empty when nothing.
std::string InterruptedWriteNotice(const std::string& path);

// A new start of the program looks at every file afresh.
void ForgetInterruptedWrites();
