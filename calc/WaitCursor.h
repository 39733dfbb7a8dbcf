#pragma once
// The application's wait cursor (cursor resource 232), which a search shows while it
// steps through time. The application implements it.

class WaitCursor {
public:
    virtual ~WaitCursor() = default;
    virtual void ShowWaitCursor() = 0;
    virtual void RestoreCursor() = 0;
};
