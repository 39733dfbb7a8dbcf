/*
 * Holds the shared colour printing switch, which starts as off.
 */
#include "ColorPrint.h"

int g_bColorPrint = 0;
