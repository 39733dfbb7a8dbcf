/*
 * Edits one orb table through two private copies: the working copy takes the cell edits, and the
 * saved copy is what Undo restores. The constructor fills both from the process-wide table, and
 * edits stay private until Store copies the working table back and has the charts recomputed. Cell
 * texts pass through ReadOrb, which both LeaveCell and Refusal use, so a text is refused with a
 * message exactly when it changes nothing for being unusable.
 */
#include "COrbisPageModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "COrbisDoc.h"
#include "ChartNames.h"
#include "ChartRecalc.h"
#include "FormatText.h"
#include "StringTable.h"

namespace {
constexpr unsigned IDS_BAD_ORB = 9427;
}  // namespace

COrbisPageModel::COrbisPageModel(int tableIndex) : m_nTable(TableOfPage(tableIndex))
{
    std::copy(std::begin(g_dOrbTables[m_nTable]), std::end(g_dOrbTables[m_nTable]), m_working);
    std::copy(std::begin(m_working), std::end(m_working), m_saved);
}

int COrbisPageModel::TableOfPage(int index)
{
    switch (index) {
    case 1:
    case 6:
        return 1;
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
    case 5:
        return 4;
    default:
        return 0;
    }
}

std::optional<double> COrbisPageModel::ReadOrb(const std::string& text)
{
    // The whole text must be the number; a comma counts as the decimal point, whatever
    // the locale says.
    std::string s = text;
    // Each comma becomes a point, so "1,5" reads as 1.5, while "1.000,5" turns into "1.000.5" and
    // is refused because parsing stops before the end.
    std::replace(s.begin(), s.end(), ',', '.');
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return 0.1;  // an emptied cell takes the smallest orb
    const auto last = s.find_last_not_of(" \t");
    const char* begin = s.data() + first;
    const char* end = s.data() + last + 1;
    // std::from_chars accepts a minus sign but no leading plus, so the plus is skipped by hand.
    if (*begin == '+')
        ++begin;
    double value = 0.0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // from_chars also accepts "inf" and "nan", hence the test for a finite value; the comparison
    // with the end refuses trailing text such as "5x".
    if (error != std::errc() || stop != end || !std::isfinite(value) || value < 0.0 ||
        value > kLargestOrb)
        return std::nullopt;
    return value == 0.0 ? 0.1 : value;
}

std::string COrbisPageModel::Refusal(int body, int aspect, const std::string& text)
{
    if (ReadOrb(text))
        return {};
    return FormatText(LoadKzString(IDS_BAD_ORB), GetBodyName(body), GetAspectName(aspect), text,
                      kLargestOrb);
}

std::string COrbisPageModel::FormatOrb(double value)
{
    // Halves round away from zero (7.25 shows 7.3), whatever the binary tie does.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%2.1f", std::round(value * 10.0) / 10.0);
    std::string text = buffer;
    // snprintf writes the decimal sign of the C locale, which may be a comma.
    std::replace(text.begin(), text.end(), ',', '.');
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? text : text.substr(first);
}

bool COrbisPageModel::LeaveCell(int body, int aspect, const std::string& text)
{
    const std::optional<double> orb = ReadOrb(text);
    if (!orb)
        return false;
    const double value = *orb;
    // The table is flat with eleven aspects to a body: body 2, aspect 3 is entry 2 * 11 + 3 = 25.
    double& cell = m_working[body * 11 + aspect];
    if (cell == value)
        return false;
    cell = value;
    m_bDirty = true;
    return true;
}

void COrbisPageModel::Activate()
{
    m_bDirty = false;
    std::copy(std::begin(m_working), std::end(m_working), m_saved);
}

void COrbisPageModel::Undo()
{
    m_bDirty = false;
    std::copy(std::begin(m_saved), std::end(m_saved), m_working);
}

void COrbisPageModel::Standard()
{
    COrbisDoc::LoadOrbTables(m_working, m_nTable, 0);
    Activate();
    UpdateAllCharts();
}

void COrbisPageModel::Apply()
{
    // Taking the working copy as the saved one first means that a later Undo returns to the
    // applied values.
    Activate();
    Store();
}

void COrbisPageModel::Store()
{
    std::copy(std::begin(m_working), std::end(m_working), g_dOrbTables[m_nTable]);
    UpdateAllCharts();
}
