#pragma once
// Where the chart goes on a printed page until the printouts lay out their own pages: a
// square as large as the page allows less a tenth of its shorter side, in the middle.
#include "KzRect.h"

KzRect ChartPageBox(const KzRect& page);
