#pragma once
// The work of the updater program without its window: find the places and the persons
// database in the shared data folder, then bring them to the current layout in three
// steps, each the start-up upgrade's own step and each one transaction, so a failed or
// interrupted step leaves its database as it was.
#include <string>

class CUpdateSteps {
public:
    static constexpr int kStepCount = 3;

    // Finds both databases (the last file of each kind in name order) and sets the
    // program-wide paths. FALSE, after a German message naming what is missing, when
    // either is missing; nothing is changed then.
    bool FindDatabases();
    // Step 1 renames the places tables, 2 converts the birth dates and times, 3 adds the
    // sex column. FALSE when the step failed (its message was shown).
    bool RunStep(int step);
    // The delay in ms before a step (1..3) and before the end (4).
    static int DelayBefore(int step);
};
