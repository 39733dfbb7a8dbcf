#pragma once
// The full-screen presentation's right-click menu and what it shows: the aspect grid
// (off at the start) and the chart data (on at the start), each switched by its item
// with a check mark, and "Ende", which ends the presentation.
#include <string>
#include <vector>

class FoolScreenMenu {
public:
    static constexpr int kAspektarium = 32873;
    static constexpr int kHoroskopdaten = 32874;
    static constexpr int kEnde = 1;
    static constexpr int kSeparator = 0;

    struct Item {
        int id;
        std::string label;  // empty for the separator
        bool checkable;
        bool checked;
    };

    // What a command asks of the window.
    enum class Outcome { Ignored, Repaint, End };

    std::vector<Item> Items() const;
    Outcome Execute(int id);

    bool m_bShowAspectarium = false;
    bool m_bShowChartData = true;
};
