#pragma once
// The state of one of the view's scroll bars in model units: range, page and position,
// the position kept where a scroll bar keeps it (the page may not run past the end).
class CVScrollBar {
public:
    void Set(int min, int max, int page, int pos);
    // Moves the position, held inside the range.
    void SetPos(int pos);

    int Min() const { return m_nMin; }
    int Max() const { return m_nMax; }
    int Page() const { return m_nPage; }
    int Pos() const { return m_nPos; }
    // Whether there is anything to scroll.
    bool IsActive() const { return m_nMax > m_nMin; }

private:
    int Clamp(int pos) const;

    int m_nMin = 0;
    int m_nMax = 0;
    int m_nPage = 0;
    int m_nPos = 0;
};
