#pragma once
// The work of the updater program without its window: find the places and the persons
// database in the shared data folder, bring each to the current layout in one step (a
// dated copy first, then one transaction, so a failed or interrupted step leaves its
// database as it was), and at the end tell the user what was done.
#include <string>
#include <vector>

#include "CDatabaseConversion.h"

class CUpdateSteps {
public:
    static constexpr int kStepCount = 2;

    // Finds both databases (the last file of each kind in name order) and sets the
    // program-wide paths. FALSE, after a German message naming what is missing, when
    // either is missing; nothing is changed then.
    bool FindDatabases();
    // Step 1 converts the places database, step 2 the persons database (birth dates and
    // times, sex column). FALSE when the step failed (its message was shown).
    bool RunStep(int step);
    // The delay in ms before a step (1, 2) and before the end (3).
    static int DelayBefore(int step);

    // What the steps did, in German: which databases were converted and where their
    // copies lie, or that everything was current; dates that could not be read.
    std::string GetResultText() const;
    void ShowResult() const;

private:
    struct Result {
        std::string path;
        CDatabaseConversion::Outcome outcome;
        std::string copyPath;
    };
    bool Record(CDatabaseConversion& conversion);

    std::vector<Result> m_results;
    std::vector<std::string> m_unreadableDates;
};
