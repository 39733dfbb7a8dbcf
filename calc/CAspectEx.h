#pragma once
// An orb table and the aspect tests on degree longitudes.

constexpr int kAspectCount = 11;
constexpr int kChartBodyCount = 16;

// Exact angles of aspects 0 to 10: Konjunktion, Opposition, Quadrat, Trigon, Sextil,
// Halb-Sextil, Quincunx, Halb-Quadrat, 3/2-Quadrat, Quintil, Biquintil.
extern const double g_dAspectAngles[kAspectCount];

// Which aspects are switched on, process-wide; every calculator resets them to the
// five major aspects.
extern int g_nAspectSwitches[kAspectCount];

// The first aspect, in index order, that b makes to a within the orb, or -1; both
// bounds are strict. The deviation from exact goes to *deviation when given.
int FindAspectOfAngles(double lonA, double lonB, double orb, double* deviation);

// The switch of an aspect; -1 reads 0, and an index above 10 reads the switch of 0.
int IsAspectEnabled(int aspect);

class CAspectEx {
public:
    CAspectEx();
    virtual ~CAspectEx() = default;

    // As FindAspectOfAngles, with the larger of the two bodies' orbs for each aspect.
    int FindAspectOfBodies(double lonA, double lonB, int bodyA, int bodyB,
                           double* deviation) const;
    // Copies 176 orbs, body after body, 11 aspects each.
    void SetOrbTable(const double* table);
    // 0.0 for a body or aspect outside the table.
    double GetOrbOf(int body, int aspect) const;

protected:
    double m_dOrbs[kChartBodyCount][kAspectCount];
};
