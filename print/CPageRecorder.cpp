/*
 * Turns each drawing call into one command appended to the page, drawing nothing itself. Calls
 * that set a state are recorded like the shapes, so the order of calls is the order of replay. The
 * page is held by pointer and not owned, so it must outlive the recorder. Font and text colour are
 * also kept here, because callers can ask for them back.
 */
#include "CPageRecorder.h"

using Kind = PageCommand::Kind;

void CPageRecorder::SetFont(const PageFont& font)
{
    // Lets a caller read the current font, set another and restore the first while recording; the
    // restoring call becomes a command as well.
    m_font = font;
    PageCommand command;
    command.kind = Kind::Font;
    command.font = font;
    m_page->Add(std::move(command));
}

void CPageRecorder::SetTextColor(COLORREF colour)
{
    m_textColour = colour;
    PageCommand command;
    command.kind = Kind::TextColor;
    command.colour = colour;
    m_page->Add(std::move(command));
}

void CPageRecorder::SetPen(COLORREF colour, int width, PenStyle style)
{
    PageCommand command;
    command.kind = Kind::Pen;
    command.colour = colour;
    command.width = width;
    command.penStyle = style;
    m_page->Add(std::move(command));
}

void CPageRecorder::SetBrush(COLORREF colour)
{
    PageCommand command;
    command.kind = Kind::Brush;
    command.colour = colour;
    m_page->Add(std::move(command));
}

void CPageRecorder::SetNullBrush()
{
    PageCommand command;
    command.kind = Kind::NullBrush;
    m_page->Add(std::move(command));
}

void CPageRecorder::DrawText(int x, int y, const std::string& text, HAlign h, VAlign v, int angle)
{
    // The anchor goes into x1 and y1; alignment and angle are stored unapplied, leaving the
    // placing of the text to the replay.
    PageCommand command;
    command.kind = Kind::Text;
    command.x1 = x;
    command.y1 = y;
    command.text = text;
    command.hAlign = h;
    command.vAlign = v;
    command.angle = angle;
    m_page->Add(std::move(command));
}

void CPageRecorder::DrawLine(int x1, int y1, int x2, int y2)
{
    PageCommand command;
    command.kind = Kind::Line;
    command.x1 = x1;
    command.y1 = y1;
    command.x2 = x2;
    command.y2 = y2;
    m_page->Add(std::move(command));
}

void CPageRecorder::DrawPolyline(const std::vector<KzPoint>& points)
{
    PageCommand command;
    command.kind = Kind::Polyline;
    // The command holds its own copy, so the caller may change or discard its points afterwards.
    command.points = points;
    m_page->Add(std::move(command));
}

// Shared by the calls that take a rectangle. The edges are stored as given, without sorting, and
// the colour matters only for a fill; the others leave it at 0.
void CPageRecorder::AddRect(PageCommand::Kind kind, const PageRect& rect, COLORREF colour)
{
    PageCommand command;
    command.kind = kind;
    command.x1 = rect.left;
    command.y1 = rect.top;
    command.x2 = rect.right;
    command.y2 = rect.bottom;
    command.colour = colour;
    m_page->Add(std::move(command));
}

void CPageRecorder::DrawRectangle(const PageRect& rect) { AddRect(Kind::Rectangle, rect); }
void CPageRecorder::DrawEllipse(const PageRect& box) { AddRect(Kind::Ellipse, box); }
void CPageRecorder::FillRect(const PageRect& rect, COLORREF colour)
{
    AddRect(Kind::Fill, rect, colour);
}
void CPageRecorder::SetClip(const PageRect& rect) { AddRect(Kind::Clip, rect); }
void CPageRecorder::ResetClip()
{
    PageCommand command;
    command.kind = Kind::ResetClip;
    m_page->Add(std::move(command));
}
void CPageRecorder::DrawChartBox(const PageRect& box) { AddRect(Kind::ChartBox, box); }
