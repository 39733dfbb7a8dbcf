#pragma once
// The progress bar in the main window's status bar, as long computations drive it. The
// main frame implements it; without one (no window, or a test that does not ask) the
// computation runs without showing progress.

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    // Shows the bar with the range 0 to upper and the position 0.
    virtual void ShowProgress(int upper) = 0;
    virtual void SetProgressPos(int position) = 0;
    virtual void HideProgress() = 0;
};
