/*
 * Turns a sign index into ecliptic degrees: sign 3 gives 90.0.
 */
#include "CZodiakEx.h"

double CZodiakEx::GetSignStart(int sign)
{
    return sign >= 0 && sign <= 11 ? sign * 30.0 : 0.0;
}
