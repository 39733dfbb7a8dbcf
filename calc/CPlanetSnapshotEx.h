#pragma once
// A calculator that keeps the sixteen body longitudes of its calculated moment and
// the aspects among them.
#include <vector>

#include "CKosmosEx.h"

struct ASPECT {
    int nBodyA;
    int nBodyB;
    int nAspect;
    double dDeviation;
};

class CPlanetSnapshotEx : public virtual CKosmosEx {
public:
    // Stored longitude i (relative to the Ascendant); 0.0 before Recompute.
    virtual double GetStoredLongitude(int i) const;

    // After Calculate: stores the longitudes, then the aspect of every ordered pair of
    // different bodies within the calculator's orbs, except Ascendant with Medium Coeli.
    void Recompute();

    // The aspect of body a to body b, -1 when none.
    int GetAspectOfPair(int a, int b, double* deviation) const;
    int GetAspectCountOf(int body) const;
    // The n-th aspect of a body (from 0), -1 when there are fewer.
    int GetAspectOfBody(int body, int n, int* partner, double* deviation) const;
    int GetRecordCount() const { return static_cast<int>(m_aspects.size()); }
    // -1 past the end.
    int GetAspectIndex(int n) const;

private:
    std::vector<double> m_longitudes;
    std::vector<ASPECT> m_aspects;
};
