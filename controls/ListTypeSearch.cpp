#include "ListTypeSearch.h"

long ListTypeSearch::Type(const std::string& typed, long current, const Finder& find)
{
    // The pause counts from the end of the last search: a slow search eats none of it.
    if (m_clock() - m_last > kPause)
        m_beginning.clear();
    long row = -1;
    if (m_beginning == typed) {
        row = find(typed, current + 1);
    } else {
        const std::string longer = m_beginning + typed;
        row = find(longer, current < 0 ? 0 : current);
        if (row >= 0)
            m_beginning = longer;
    }
    m_last = m_clock();
    return row;
}
