#pragma once
// The persons of the chart toolbar's lists, read from the persons database once and read
// again only after the file was written (by this program or another copy) or another
// file became the persons database: choosing a person or switching a chart's kind then
// costs no reading of thousands of rows.
//
// A large file takes a good part of a second to read: ReadAhead reads it on a thread of
// its own while the user still chooses the chart, and Rows takes what it read.
//
//     PersonListCache cache;
//     cache.ReadAhead(g_strPersonsDb);  // optional, e.g. while a dialog is shown
//     const std::vector<PersonListRow>& rows = cache.Rows(g_strPersonsDb);
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "RadixBarLists.h"

class CDaoDatabase;

class PersonListCache {
public:
    PersonListCache();
    ~PersonListCache();

    // Every person of the file with its group (RadixBarLists::ReadPersons). Database
    // failures throw CDaoException and leave the cache empty.
    const std::vector<PersonListRow>& Rows(const std::string& path);
    // Starts reading the persons of the file on another thread, unless they are read or
    // being read; Rows waits for that reading and keeps its rows if the file has not
    // changed since. A failure to read leaves the reading to Rows, which reports it.
    void ReadAhead(const std::string& path);
    // The connection Rows last used, open on that file.
    CDaoDatabase& Database();
    // Counts the readings: the rows are the same as long as it stays.
    long Generation() const { return m_generation; }

private:
    bool SameFile(const std::string& path) const;
    void OpenFile(const std::string& path);
    // The reading ahead ended and its rows taken when it read them all.
    void TakeReadAhead();

    std::unique_ptr<CDaoDatabase> m_db;
    std::string m_path;
    unsigned long long m_fileId = 0;
    long long m_stamp = 0;
    bool m_read = false;
    long m_generation = 0;
    std::vector<PersonListRow> m_rows;
    // The reading ahead: it alone uses the connection while it runs.
    std::thread m_reader;
    std::vector<PersonListRow> m_aheadRows;
    long long m_aheadStamp = 0;
    bool m_aheadRead = false;
};
