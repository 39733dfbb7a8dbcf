#include "COrbisPageModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "COrbisDoc.h"
#include "ChartRecalc.h"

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

double COrbisPageModel::ParseOrb(const std::string& text)
{
    // Like atof: leading blanks, then as much of a number as there is; a comma counts as
    // the decimal point, whatever the locale says.
    std::string s = text;
    std::replace(s.begin(), s.end(), ',', '.');
    const auto first = s.find_first_not_of(" \t");
    double value = 0.0;
    if (first != std::string::npos) {
        const char* begin = s.data() + first;
        if (*begin == '+')
            ++begin;
        std::from_chars(begin, s.data() + s.size(), value);
    }
    return value == 0.0 ? 0.1 : value;
}

std::string COrbisPageModel::FormatOrb(double value)
{
    // Halves round away from zero (7.25 shows 7.3), whatever the binary tie does.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%2.1f", std::round(value * 10.0) / 10.0);
    std::string text = buffer;
    std::replace(text.begin(), text.end(), ',', '.');
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? text : text.substr(first);
}

bool COrbisPageModel::LeaveCell(int body, int aspect, const std::string& text)
{
    const double value = ParseOrb(text);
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
    Activate();
    Store();
}

void COrbisPageModel::Store()
{
    std::copy(std::begin(m_working), std::end(m_working), g_dOrbTables[m_nTable]);
    UpdateAllCharts();
}
