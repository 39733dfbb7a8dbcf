#pragma once
// Residence zones that were worked out for a chart but could not be written into the
// person's row (a read-only archive, a file held by another program). Reading the row
// takes them in place of the stored offset for as long as the program runs, so that a
// chart of such an archive shows today's zone all the same.
#include <optional>

namespace UnsavedResidenceZones {

void Remember(long personID, double hours);
// The row was written after all: its own offset holds again.
void Forget(long personID);
std::optional<double> Find(long personID);
bool Any();
// Every zone forgotten (another persons database, a test's own).
void Clear();

}  // namespace UnsavedResidenceZones
