#pragma once
// The chart model's root: the lunar-return table of a year, the visible-body list, the
// glyph points of the bodies and one-off body positions for the return searches. It also
// carries the arithmetic on moment records (adding and subtracting time and days,
// universal time, date-time values and texts), which uses no state of the object.
#include <string>

#include "KzRect.h"

#include "COleDateTime.h"
#include "KzTypes.h"
#include "MomentRecord.h"
#include "PlaceRecord.h"

class CChartDocument;

class CKosmos {
public:
    // Registers itself as the document's model root; without a document only the
    // static operations are of use.
    explicit CKosmos(CChartDocument* pDocument = nullptr);
    virtual ~CKosmos();
    CKosmos(const CKosmos&) = delete;
    CKosmos& operator=(const CKosmos&) = delete;

    // Absolute ecliptic longitude in degrees of one body at a moment (seconds 0) and place.
    double CalculateBodyAt(const PlaceRecord& place, const MomentRecord& moment, int body);

    // Glyph points (screen offsets) of a body on the wheel, whole pixels. The second
    // chart's and the first chart's stand half the first chart's glyph size outside the
    // glyph radius of their chart; both skip the Ascendant and the Medium Coeli.
    KzPoint CalculatePointSecond(int body);
    KzPoint CalculatePoint(int body);
    // On the first chart's glyph radius alone.
    KzPoint CalculatePointOnRadius(int body);
    // On the glyph radius of either chart.
    KzPoint CalculatePointOfSet(int body, BOOL second);

    // Refills the planets' visible-body list with the bodies the layout shows in the
    // first chart, in index order.
    void CollectVisibleBodies();

    // The sign's character in the symbol font: the pictorial signs lie 0x10 above the
    // plain ones.
    static char GetSignGlyphChar(int sign);
    // The body's name (string table 164 + body).
    static std::string GetRecordName(int body);

    // Carries minutes into hours and hours into days; the decimal hour follows.
    static void AddTime(MomentRecord& moment, int hours, int minutes);
    // Takes off the amounts as positive values, borrowing from hours and days.
    static void SubtractTime(MomentRecord& moment, int hours, int minutes);
    static void AddDays(MomentRecord& moment, int days);
    static void SubtractDays(MomentRecord& moment, int days);
    // Year, month, day, hour and minute; seconds 0.
    static COleDateTime ToOleDateTime(const MomentRecord& moment);
    // The moment moved back by the place's zone, in whole minutes.
    static void ToUniversalTime(const MomentRecord& moment, MomentRecord& universal,
                                const PlaceRecord& place);
    // A date and time typed in the user's locale; FALSE and no change when unreadable.
    static BOOL ParseDateTime(MomentRecord& moment, const std::string& text);
    // The record's hours as "hh:mm:ss".
    static std::string FormatTime(const MomentRecord& moment);

    // The lunar returns of a year in return order; the first entry of day 0 ends them.
    MomentRecord m_mrLunarReturns[16];
    CChartDocument* m_pDocument;
};
