#pragma once
// What the framework's print loop tells a printout about the page it wants.
#include <string>

struct PrintInfo {
    int m_nCurPage = 1;  // from 1
    int m_nMinPage = 1;
    int m_nMaxPage = 0;  // set by the layout
    std::string m_strPageDesc;
};
