#pragma once
// The printout of a composite chart.
#include "CPrintPartnership.h"

class CPrintComposite : public CPrintPartnership {
public:
    explicit CPrintComposite(CPrintHost* pHost) : CPrintPartnership(pHost, {6597, 6598, 6600}) {}
};
