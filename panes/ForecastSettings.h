#pragma once
// The forecast settings without the dialog: the range shown, one 13-bit mask of moving
// bodies per range ("UserPlSettings"), and the three coupled dates: the period's start
// ("von:"), its end ("bis:") and the current day ("Atk. Tag:").
#include "COleDateTime.h"

class CChartDocument;

class ForecastSettings {
public:
    static constexpr int kRanges = 4;
    static constexpr int kBodies = 13;

    // What the three date fields show. "bis:" is the last day the list shows, as
    // everywhere the period is named; the document keeps the moment the period ends, the
    // day after it.
    struct Dates {
        COleDateTime from;
        COleDateTime to;
        COleDateTime day;
    };

    // From "UserPlSettings", "PrActualDay" and the range last computed.
    ForecastSettings();

    int Mode() const { return m_nMode; }
    void SetModeIndex(int mode) { m_nMode = mode; }
    bool IsSelected(int mode, int body) const { return m_bFlags[mode][body]; }
    // The body's flag in the range shown.
    void ToggleBody(int body);
    int MaskOf(int mode) const;
    // All four masks into "UserPlSettings".
    void StoreMasks() const;

    // Where the list of a range from `from` ends: the day after its last day, at the time
    // of day of `from`.
    static COleDateTime PeriodEnd(int mode, const COleDateTime& from);
    // The last day the list of a range from `from` shows.
    static COleDateTime LastDay(int mode, const COleDateTime& from);
    // The period a newly chosen range starts: from today (fromToday, "PrActualDay") or
    // from the first of the month ("8 Tage", "1 Monat") or of the year ("1 Jahr"), at
    // now's hour and minute, up to the last day of its list. The current day is now where
    // the list has it, else the period's first day.
    static Dates PeriodOfRange(int mode, const COleDateTime& now, bool fromToday);
    // A new range starts that period in the document at once, by "PrActualDay".
    static void SetMode(CChartDocument& doc, int mode, const COleDateTime& now);
    // The period of the range from the start given, "bis:" the last day of its list and
    // the current day among its days: what the dialog shows and OK applies, whatever
    // range the dates were set for.
    static Dates OfRange(int mode, const Dates& dates);
    // Dates follow "von:" or "bis:" so that the list of the range covers them; the current
    // day goes along: the first day of the list, or its last, the day "bis:" names.
    static Dates FromChanged(int mode, const COleDateTime& from);
    static Dates ToChanged(int mode, const COleDateTime& lastDay);
    // The current day kept among the days from `from` to `lastDay`, both listed. A day
    // inside keeps its time of day; a day moved is a date at midnight.
    static COleDateTime ClampDay(const COleDateTime& day, const COleDateTime& from, const COleDateTime& lastDay);
    // The dates after the user changed several fields before any was coupled: each field
    // couples in the order it was changed, with the date typed into it, so that the one
    // changed last wins.
    enum class Field { From, To, Day };
    template <typename Fields>
    static Dates CoupleInOrder(int mode, const Dates& typed, const Fields& changed)
    {
        Dates dates = typed;
        for (const Field field : changed)
            dates = CoupleOne(mode, typed, dates, field);
        return dates;
    }
    // The document's period as the fields show it.
    static Dates DatesOf(const CChartDocument& doc);
    // The fields' dates and the range's bodies into the document; its period ends the day
    // after "bis:".
    static void ApplyDates(CChartDocument& doc, const Dates& dates, int selection);

private:
    static Dates CoupleOne(int mode, const Dates& typed, const Dates& dates, Field field);

    int m_nMode = 1;
    bool m_bFlags[kRanges][kBodies] = {};
};
