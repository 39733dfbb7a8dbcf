/*
 * Takes packed factor codes apart and turns them into text keys and German names. The lowest four
 * bits hold the body, the next four a sign, house or aspect number, and the four after that an
 * aspect's second body; the kind decides how the number is read.
 */
#include "ChartFactorCode.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "CAstroCalc.h"
#include "ChartKind.h"
#include "ChartNames.h"

namespace {
constexpr int kObjectBody = 0;
constexpr int kObjectAspect = 1;
constexpr int kObjectHouse = 2;
constexpr int kObjectSign = 3;
}  // namespace

int GetFactorCodePart(ChartFactorCode code, int part)
{
    const int kind = GetFactorKind(code);
    switch (part) {
    case FactorPartBody:
        return code & 15;
    case FactorPartNumber: {
        const int n = (code >> 4) & 15;
        // Turns the stored 1 to 12 into an index from 0, so house 1 gives 0. Sign and aspect
        // numbers are returned as stored.
        if (kind == FactorKindHouse)
            return n - 1;
        return kind == FactorKindBody ? 0 : n;
    }
    case FactorPartSecondBody:
        // The 0 for other kinds is also a valid body number, so a caller has to check the kind
        // first.
        return kind == FactorKindAspect ? (code >> 8) & 15 : 0;
    default:
        return -1;
    }
}

std::array<int, 3> FactorTextKey(ChartFactorCode code, UINT chartKind)
{
    const int body = CAstroCalc::GetTextObjectId(kObjectBody, GetFactorNibble(code, 0));
    const int number = GetFactorNibble(code, 1);
    switch (GetFactorKind(code)) {
    case FactorKindSign:
        return {body, CAstroCalc::GetTextObjectId(kObjectSign, number), 0};
    case FactorKindHouse:
        return {body, CAstroCalc::GetTextObjectId(kObjectHouse, number), 0};
    case FactorKindAspect: {
        const int aspect = CAstroCalc::GetTextObjectId(kObjectAspect, number);
        int first = body;
        int second = CAstroCalc::GetTextObjectId(kObjectBody, GetFactorNibble(code, 2));
        // A moving chart's key starts with the second body. In a single chart the smaller text id
        // goes first, so both orders of a pair reach the same text: ids 12 and 7 give 7 first.
        // Other two-chart kinds keep the given order.
        if (HasMovingChart(chartKind))
            std::swap(first, second);
        else if (!HasSecondChart(chartKind) && second < first)
            std::swap(first, second);
        return {first, aspect, second};
    }
    default:
        return {body, 0, 0};
    }
}

std::string FactorName(ChartFactorCode code)
{
    const std::string body = GetBodyName(GetFactorNibble(code, 0));
    const int number = GetFactorNibble(code, 1);
    switch (GetFactorKind(code)) {
    case FactorKindSign:
        return body + " im Zeichen " + GetSignName(number);
    case FactorKindHouse:
        return body + " im " + GetHouseName(number);
    case FactorKindAspect:
        return body + " " + GetAspectName(number) + " " + GetBodyName(GetFactorNibble(code, 2));
    default:
        return body;
    }
}

std::string FormatDeviationText(int deviation)
{
    // The deviation is in arc seconds: 13530 is 3 degrees with 2730 left over, giving 03°45'30''.
    // abs keeps a second minus sign out of the minutes and seconds, so -13530 gives -3°45'30''.
    const int degrees = deviation / 3600;
    const int rest = std::abs(deviation % 3600);
    char text[40];
    std::snprintf(text, sizeof text, "%02d°%02d'%02d''", degrees, rest / 60, rest % 60);
    return text;
}
