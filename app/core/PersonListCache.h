#pragma once
// The persons of the chart toolbar's lists, read from the persons database once and read
// again only after the file was written (by this program or another copy) or another
// file became the persons database: choosing a person or switching a chart's kind then
// costs no reading of thousands of rows.
//
//     PersonListCache cache;
//     const std::vector<PersonListRow>& rows = cache.Rows(g_strPersonsDb);
#include <memory>
#include <string>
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
    // The connection Rows last used, open on that file.
    CDaoDatabase& Database() { return *m_db; }
    // Counts the readings: the rows are the same as long as it stays.
    long Generation() const { return m_generation; }

private:
    bool SameFile(const std::string& path) const;

    std::unique_ptr<CDaoDatabase> m_db;
    std::string m_path;
    unsigned long long m_fileId = 0;
    long long m_stamp = 0;
    bool m_read = false;
    long m_generation = 0;
    std::vector<PersonListRow> m_rows;
};
