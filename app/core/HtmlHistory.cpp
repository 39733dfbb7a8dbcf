/*
 * Keeps the visited locations in one list with an index into it. Visit cuts and extends the list,
 * while Move changes only the index, so the entries ahead survive a step back until the next new
 * page.
 */
#include "HtmlHistory.h"

void HtmlHistory::Visit(const std::string& location)
{
    if (!m_entries.empty()) {
        if (m_entries[m_current] == location)
            return;
        m_entries.resize(m_current + 1);
    }
    m_entries.push_back(location);
    m_current = m_entries.size() - 1;
}

std::optional<std::string> HtmlHistory::Peek(int step) const
{
    if (m_entries.empty())
        return std::nullopt;
    // Signed arithmetic, so that a step back from entry 0 gives -1 and not a huge index.
    const long target = static_cast<long>(m_current) + step;
    if (target < 0 || target >= static_cast<long>(m_entries.size()))
        return std::nullopt;
    return m_entries[static_cast<size_t>(target)];
}

void HtmlHistory::Move(int step)
{
    if (CanGo(step))
        m_current = static_cast<size_t>(static_cast<long>(m_current) + step);
}

std::string HtmlHistory::Current() const
{
    return m_entries.empty() ? std::string() : m_entries[m_current];
}
