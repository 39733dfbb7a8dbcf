#pragma once
// The printout of a combination chart.
#include "CPrintPartnership.h"

class CPrintCombin : public CPrintPartnership {
public:
    explicit CPrintCombin(CPrintHost* pHost) : CPrintPartnership(pHost, {7165, 7169, 7169}) {}
};
