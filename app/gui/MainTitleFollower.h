#pragma once
// Keeps the main window's title on the active chart's title, as users of a program with
// several charts open expect to read which chart they work on.
class CMainFrame;

void FollowActiveChartTitle(CMainFrame* frame);
