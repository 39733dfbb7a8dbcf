#pragma once
// The paging behind the place list of the new-place dialog: the rows of a result are read
// in pages of 70 as the list scrolls, so a country of thousands of places never sits in
// the list whole, and a jump (thumb, End, prefix search) reads at most three pages.
//
// Rows are numbered from 0 in the order of the statement (the database's collation order
// of the names). The scroll arithmetic is that of the list's own scroll bar: lines, pages
// of 7 rows, top and bottom.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "COleVariant.h"

class CDaoDatabase;
class CDaoRecordset;

struct PagedRow {
    std::string text;  // the statement's first field
    long data = 0;     // the second field (the place number)
};

class CSmartPager {
public:
    static constexpr int kPageRows = 70;
    static constexpr int kScrollStep = 7;

    enum class Scroll { LineUp, LineDown, PageUp, PageDown, Top, Bottom, Thumb };

    explicit CSmartPager(CDaoDatabase* db = nullptr);
    ~CSmartPager();

    void SetDatabase(CDaoDatabase* db);
    // Runs the statement (two fields: text and number) and counts its rows; the pages are
    // read later. FALSE when the result is empty. Database errors throw.
    bool Requery(const std::string& statement, const CDaoParameters& parameters = {});
    bool Refresh() { return Requery(m_strQuery, m_parameters); }
    void Clear();

    long RowCount() const { return m_nRows; }
    int PageCount() const { return static_cast<int>((m_nRows + kPageRows - 1) / kPageRows); }
    bool IsPageLoaded(int page) const { return m_pages.count(page) != 0; }
    int LoadedPageCount() const { return static_cast<int>(m_pages.size()); }

    void LoadPage(int page);
    void LoadPageOfRow(long row);
    // Loads the pages of row - 50, row and row + 50: what a jump to row needs on screen.
    void LoadAround(long row);
    // The row when its page is loaded, else null.
    const PagedRow* Row(long row) const;
    // The row, loading its page (and the pages around it) when needed.
    const PagedRow* RowLoading(long row);

    // The new position after a scroll of that kind from position p; Thumb goes to target.
    long ScrollPosition(Scroll kind, long p, long target = 0) const;

    // Between the absolute row and its index among the loaded rows only (the rows a
    // list box holds that receives the loaded pages in order).
    long ListIndexToRow(long index) const;
    long RowToListIndex(long row) const;

    // The first row whose name begins with the longest beginning of text that some name
    // begins with; 0 when none does or there is no result. The text is matched as typed.
    long FindPrefix(const std::string& text);

    const std::string& GetQuery() const { return m_strQuery; }

private:
    CDaoDatabase* m_pDb = nullptr;
    std::unique_ptr<CDaoRecordset> m_pRecordset;
    std::string m_strQuery;
    CDaoParameters m_parameters;
    long m_nRows = 0;
    std::map<int, std::vector<PagedRow>> m_pages;
};
