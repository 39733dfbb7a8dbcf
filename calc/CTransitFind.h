#pragma once
// The transit finder: fills the chart toolbar's search form, and steps forward from the
// document's transit moment until the chosen moving body forms the chosen aspect with
// the chosen natal point, or stands just past the cusp of the chosen natal house. The
// document's search command makes the moment found the transit moment. Built on the
// stack for one operation.
//
// A search gives up after kSearchYears, when the library cannot compute the body, or
// when the aspect has no orb; it then says why and returns the transit moment itself.
#include "COleDateTime.h"
#include "KzTypes.h"
#include "MomentRecord.h"

class CChartDocument;

class CTransitFind {
public:
    explicit CTransitFind(CChartDocument* pDocument);
    virtual ~CTransitFind();  // puts the cursor back
    CTransitFind(const CTransitFind&) = delete;
    CTransitFind& operator=(const CTransitFind&) = delete;

    // Empties the three lists, shows the transit moment in the date control, fills the
    // lists for the aspect mode and/or the house mode and restores their selections.
    void FillCombos();
    // The first step (Sonne 6 hours, Mond 15 minutes, others a day) at which the moving
    // body stands within the orb of the aspect to the natal point, plus one minute.
    MomentRecord FindAspect();
    // The first minute, from the day after the transit moment, at which the moving body
    // has passed the natal cusp by less than a minute of arc, plus one minute.
    MomentRecord FindHouseIngress();
    // The search of the house mode when its flag is set, else the aspect search.
    MomentRecord FindByMode();
    // Whether the last search met its condition.
    BOOL Found() const { return m_bFound; }

    // The transit moment := now, shown in the date control; the moving chart there; the
    // chart view repainted and the data pane told (hint 1), unless in full screen.
    void ShowNow();

    // The most a body's geocentric longitude moves in a day, in degrees; at least as
    // fast as the body ever moves, so that steps skipped under it cannot meet the test.
    static double MaxDailyMotion(int body);

    static constexpr int kSearchYears = 300;

private:
    struct Selection {
        int moving = -1;
        int natal = -1;
        int third = -1;  // aspect or house
    };
    Selection ReadSelection(bool aspectMode) const;
    void FillAspectMode();
    void FillHouseMode();
    void ShowWaitCursor();

    CChartDocument* m_pDocument;
    bool m_bWaitCursor = false;
    BOOL m_bFound = FALSE;
};
