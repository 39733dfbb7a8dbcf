/*
 * Keeps one snapshot of a query open and copies its rows into memory in pages as they are asked
 * for. Requery runs the statement and counts the rows; the load methods then position the snapshot
 * and fill the page map, which Row reads without touching the database. Clear, Requery and
 * SetDatabase empty that map, so row pointers handed out earlier end there.
 */
#include "CSmartPager.h"

#include <algorithm>

#include "CDaoRecordset.h"
#include "LikePattern.h"

CSmartPager::CSmartPager(CDaoDatabase* db) : m_pDb(db) {}
CSmartPager::~CSmartPager() = default;

void CSmartPager::SetDatabase(CDaoDatabase* db)
{
    Clear();
    m_pRecordset.reset();
    m_pDb = db;
}

void CSmartPager::Clear()
{
    m_pages.clear();
    m_nRows = 0;
}

bool CSmartPager::Requery(const std::string& statement, const CDaoParameters& parameters)
{
    Clear();
    m_strQuery = statement;
    m_parameters = parameters;
    if (!m_pDb || statement.empty())
        return false;
    m_pRecordset = std::make_unique<CDaoRecordset>(m_pDb);
    m_pRecordset->SetParameters(parameters);
    m_pRecordset->Open(dbOpenSnapshot, statement);
    m_nRows = m_pRecordset->GetRecordCount();
    return m_nRows > 0;
}

void CSmartPager::LoadPage(int page)
{
    if (page < 0 || page >= PageCount() || IsPageLoaded(page) || !m_pRecordset)
        return;
    // The map entry exists from here on, so the page counts as loaded even when fewer than 70 rows
    // follow, as on a short last page.
    std::vector<PagedRow>& rows = m_pages[page];
    m_pRecordset->SetAbsolutePosition(static_cast<long>(page) * kPageRows);
    for (int i = 0; i < kPageRows && !m_pRecordset->IsEOF(); ++i, m_pRecordset->MoveNext())
        rows.push_back({m_pRecordset->GetFieldValue(0).AsText(),
                        m_pRecordset->GetFieldValue(1).AsLong()});
}

void CSmartPager::LoadPageOfRow(long row)
{
    if (row >= 0)
        LoadPage(static_cast<int>(row / kPageRows));
}

void CSmartPager::LoadAround(long row)
{
    // Negative rows are ignored and loaded pages skipped: row 100 needs pages 0, 1 and 2, row 10
    // only page 0.
    LoadPageOfRow(row - 50);
    LoadPageOfRow(row);
    LoadPageOfRow(row + 50);
}

const PagedRow* CSmartPager::Row(long row) const
{
    if (row < 0 || row >= m_nRows)
        return nullptr;
    const auto page = m_pages.find(static_cast<int>(row / kPageRows));
    if (page == m_pages.end() || row % kPageRows >= static_cast<long>(page->second.size()))
        return nullptr;
    return &page->second[static_cast<size_t>(row % kPageRows)];
}

const PagedRow* CSmartPager::RowLoading(long row)
{
    if (!Row(row))
        LoadAround(row);
    return Row(row);
}

long CSmartPager::ScrollPosition(Scroll kind, long p, long target) const
{
    // Zero for an empty result too, so that clamp never gets an upper bound below its lower one.
    const long last = std::max(0L, m_nRows - 1);
    switch (kind) {
    case Scroll::LineUp: return p > 0 ? p - 1 : p;
    case Scroll::LineDown: return p < last ? p + 1 : p;
    case Scroll::PageUp: return p - kScrollStep > 0 ? p - kScrollStep : 0;
    case Scroll::PageDown: return p + kScrollStep < last ? p + kScrollStep : last;
    case Scroll::Top: return 0;
    case Scroll::Bottom: return last;
    case Scroll::Thumb: return std::clamp(target, 0L, last);
    }
    return p;
}

long CSmartPager::ListIndexToRow(long index) const
{
    // Each unloaded page passed adds its 70 rows. With pages 0 and 2 of three loaded, index 75
    // goes past page 0, becomes 145 at page 1 and is returned at page 2, since 145 - 140 < 70.
    long row = index;
    for (int page = 0; page < PageCount(); ++page) {
        if (IsPageLoaded(page)) {
            if (row - static_cast<long>(page) * kPageRows < kPageRows)
                return row;
        } else {
            row += kPageRows;
        }
    }
    return row;
}

long CSmartPager::RowToListIndex(long row) const
{
    long index = row;
    for (int page = 0; page < row / kPageRows; ++page)
        if (!IsPageLoaded(page))
            index -= kPageRows;
    return index;
}

long CSmartPager::FindPrefix(const std::string& text)
{
    if (!m_pRecordset || m_nRows == 0)
        return 0;
    // Shorter and shorter beginnings, by whole characters of the UTF-8 text.
    std::string prefix = text;
    // The empty prefix is still tried once before the search gives up with 0.
    while (true) {
        if (m_pRecordset->FindFirst("OrtsName LIKE ?", {COleVariant(LikeLiteral(prefix) + "*")}))
            return m_pRecordset->GetAbsolutePosition();
        if (prefix.empty())
            return 0;
        DropLastChar(prefix);
    }
}
