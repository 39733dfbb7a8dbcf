#pragma once
// The canvas that records: everything drawn on it becomes a command of its page.
#include "CPageRecord.h"

class CPageRecorder : public CPageCanvas {
public:
    explicit CPageRecorder(CPageRecord& page) : m_page(&page) {}

    void SetFont(const PageFont& font) override;
    const PageFont& GetFont() const override { return m_font; }
    void SetTextColor(COLORREF colour) override;
    COLORREF GetTextColor() const override { return m_textColour; }
    void SetPen(COLORREF colour, int width, PenStyle style) override;
    void SetBrush(COLORREF colour) override;
    void SetNullBrush() override;
    void DrawText(int x, int y, const std::string& text, HAlign h, VAlign v, int angle) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void DrawPolyline(const std::vector<KzPoint>& points) override;
    void DrawRectangle(const PageRect& rect) override;
    void DrawEllipse(const PageRect& box) override;
    void FillRect(const PageRect& rect, COLORREF colour) override;
    void SetClip(const PageRect& rect) override;
    void ResetClip() override;
    void DrawChartBox(const PageRect& box) override;
    // A recorded page is played on devices of every kind: it keeps the colours it is given.
    int GetColorCount() const override { return 1 << 24; }

private:
    void AddRect(PageCommand::Kind kind, const PageRect& rect, COLORREF colour = 0);

    CPageRecord* m_page;
    PageFont m_font;
    COLORREF m_textColour = 0;
};
