#pragma once
// What a chart window needs from the toolkit the first time it draws (the fonts of the
// wheel at its size, their measured labels, the glyphs rasterised, the data pane's
// pictures) is made while the program waits for the user's first chart, so that the
// first chart of a session opens as fast as the ones after it. A chart already open, or
// opened meanwhile, makes it needless: nothing is done then.

// Starts the preparation at the next idle time of the program: a few steps, one per idle
// time, so that a click of the user waits for one step at most. Once a start of the
// program; a preparation under way goes on.
void PrepareFirstChartAtIdle();
