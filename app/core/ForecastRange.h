#pragma once
// The forecast range last computed: 0 eight days, 1 one month, 2 one year. The forecast
// writes it; the chart toolbar's range combo shows it. Not stored between runs.
extern int g_nForecastRange;
