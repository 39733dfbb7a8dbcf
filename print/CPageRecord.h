#pragma once
// One recorded page: the display list of everything drawn on it, in order. It is played
// back onto the printer, onto every repaint of the preview, and as a text dump in tests.
#include <string>
#include <vector>

#include "PageCanvas.h"

struct PageCommand {
    enum class Kind {
        Font, TextColor, Pen, Brush, NullBrush, Text, Line, Polyline, Rectangle, Ellipse,
        Fill, Clip, ResetClip, ChartBox
    };
    Kind kind = Kind::Line;
    PageFont font;
    COLORREF colour = 0;
    int width = 0;
    PenStyle penStyle = PenStyle::Solid;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    int angle = 0;
    // A point, a line, or a rectangle's left, top, right, bottom.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
    std::vector<KzPoint> points;
};

class CPageRecord {
public:
    void Add(PageCommand command) { m_commands.push_back(std::move(command)); }
    const std::vector<PageCommand>& Commands() const { return m_commands; }
    bool IsEmpty() const { return m_commands.empty(); }

    // Draws the page again, command by command, onto any canvas.
    void Replay(CPageCanvas& canvas) const;
    // One line per command, for reading and for comparing pages in tests.
    std::string Dump() const;

private:
    std::vector<PageCommand> m_commands;
};

// The readable form of one command, as Dump writes it.
std::string DumpCommand(const PageCommand& command);
