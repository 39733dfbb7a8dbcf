#pragma once
// The bars of the forecast list. The transit engine's records say, step by step, which
// moving body stands in which aspect to which natal body; those steps become passes
// (TransitPassesOf, which the printed transit list reads too), and each moving body's
// passes are packed first-fit into display lines, one block of lines per body.
#include <array>
#include <vector>

#include "COleDateTime.h"
#include "COleDateTimeSpan.h"

struct CEphemeride;

class ForecastLines {
public:
    static constexpr int kBodies = 16;
    static constexpr int kAspects = 11;
    static constexpr int kHeaderHeight = 20;
    static constexpr int kLineHeight = 20;
    static constexpr int kBlockGap = 5;

    // One period in which a moving body holds an aspect to a natal body.
    struct CDateInfo {
        COleDateTime m_dtFrom;
        COleDateTime m_dtTo;
        bool m_bPlaced = false;
        bool m_bRunsOn = false;  // held at the last step: goes on past the period
    };
    // One bar of a display line.
    struct CLineElement {
        COleDateTime m_dtFrom;
        COleDateTime m_dtTo;
        int m_nBody = 0;    // moving body
        int m_nSecond = 0;  // natal body
        int m_nAspect = 0;
        bool m_bRunsOn = false;
    };
    using CLine = std::vector<CLineElement>;

    // Periods from the records (in time order), then the packed lines of every body.
    void BuildLines(const std::vector<CEphemeride>& records);

    // The n-th display line over the bodies in order; null past the last one.
    const CLine* GetLineAt(int n, bool* pFirst = nullptr, int* pBody = nullptr) const;
    int LineCount() const;
    const std::vector<CLine>& LinesOf(int body) const { return m_lines[static_cast<size_t>(body)]; }
    const std::vector<CDateInfo>& PeriodsOf(int body, int natal, int aspect) const;
    // The list's height: header space and one block per body that has lines.
    int ContentHeight() const;

    // Whether a period would touch or cross a bar of the line; false for a line not
    // made yet. Touching ends count, so bars that meet stay apart on the screen.
    static bool LineOverlaps(const std::vector<CLine>& lines, const CDateInfo& period, int line);

private:
    void PackBody(int body);

    using AspectPeriods = std::array<std::vector<CDateInfo>, kAspects>;
    std::array<std::array<AspectPeriods, kBodies>, kBodies> m_periods;  // [moving][natal][aspect]
    std::array<std::vector<CLine>, kBodies> m_lines;
};
