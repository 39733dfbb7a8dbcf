/*
 * Plays a recorded page back onto a canvas or writes it out as text, one line per command. Both
 * walk the same command list in recorded order and switch on the kind, which decides the fields
 * that count; the rest keep their defaults. A new kind therefore needs a case in both switches, or
 * it is dropped from the replay and leaves a blank line in the dump. The small helpers above them
 * fix the spelling of colours, names and quoted text, on which comparisons of dumps depend.
 */
#include "CPageRecord.h"

#include <cstdio>

namespace {

std::string Hex(COLORREF colour)
{
    // Six hex digits and the terminating zero fit in the eight bytes.
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", KzRed(colour), KzGreen(colour),
                  KzBlue(colour));
    return text;
}

// Keeps a text on one dump line and its end recognisable: quotes and backslashes get a backslash,
// and control bytes become hex, so a line feed is written as \x0A.
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, a byte such as 0xE4 would be negative and pass the test for
        // control bytes below; as unsigned it is copied unchanged.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

const char* PenName(PenStyle style)
{
    switch (style) {
    case PenStyle::Solid: return "solid";
    case PenStyle::Dash: return "dash";
    case PenStyle::Dot: return "dot";
    case PenStyle::DashDot: return "dashdot";
    case PenStyle::Null: return "null";
    }
    // Reached only by a value outside the enumeration.
    return "solid";
}

const char* HName(HAlign align)
{
    return align == HAlign::Left ? "left" : align == HAlign::Center ? "center" : "right";
}

const char* VName(VAlign align)
{
    switch (align) {
    case VAlign::Top: return "top";
    case VAlign::Baseline: return "baseline";
    case VAlign::Bottom: return "bottom";
    case VAlign::Middle: return "middle";
    }
    return "top";
}

std::string Four(const PageCommand& c)
{
    return std::to_string(c.x1) + " " + std::to_string(c.y1) + " " + std::to_string(c.x2) +
           " " + std::to_string(c.y2);
}

// The counterpart of the recorder's packing: left, top, right and bottom come back from x1, y1, x2
// and y2.
PageRect RectOf(const PageCommand& c) { return PageRect{c.x1, c.y1, c.x2, c.y2}; }

}  // namespace

std::string DumpCommand(const PageCommand& c)
{
    using Kind = PageCommand::Kind;
    switch (c.kind) {
    case Kind::Font:
        // Glyph codes are bytes, not UTF-8: their text shows them escaped.
        return "font " + Quoted(c.font.face) + " " + std::to_string(c.font.height) + " " +
               std::to_string(c.font.weight) + (c.font.italic ? " italic " : " normal ") +
               std::to_string(c.font.charset);
    case Kind::TextColor: return "textcolor " + Hex(c.colour);
    case Kind::Pen:
        return "pen " + Hex(c.colour) + " " + std::to_string(c.width) + " " + PenName(c.penStyle);
    case Kind::Brush: return "brush " + Hex(c.colour);
    case Kind::NullBrush: return "brush none";
    case Kind::Text:
        // Only the anchor point is written: "Sun" at 100, 50 gives text 100 50 left top 0 "Sun".
        return "text " + std::to_string(c.x1) + " " + std::to_string(c.y1) + " " +
               HName(c.hAlign) + " " + VName(c.vAlign) + " " + std::to_string(c.angle) + " " +
               Quoted(c.text);
    case Kind::Line: return "line " + Four(c);
    case Kind::Polyline: {
        std::string line = "polyline";
        for (const KzPoint& p : c.points)
            line += " " + std::to_string(p.x) + "," + std::to_string(p.y);
        return line;
    }
    case Kind::Rectangle: return "rect " + Four(c);
    case Kind::Ellipse: return "ellipse " + Four(c);
    // A fill carries its own colour, while a rectangle or ellipse is written without pen and
    // brush, which stand in earlier lines.
    case Kind::Fill: return "fill " + Four(c) + " " + Hex(c.colour);
    case Kind::Clip: return "clip " + Four(c);
    case Kind::ResetClip: return "clip none";
    case Kind::ChartBox: return "chart " + Four(c);
    }
    return {};
}

std::string CPageRecord::Dump() const
{
    std::string text;
    for (const PageCommand& command : m_commands)
        text += DumpCommand(command) + "\n";
    return text;
}

// Order matters: fonts, colours, pens, brushes and clips are commands too and apply to what
// follows them. Nothing is set before the first command or restored after the last, so the
// canvas's earlier state shows through until the page sets its own.
void CPageRecord::Replay(CPageCanvas& canvas) const
{
    using Kind = PageCommand::Kind;
    for (const PageCommand& c : m_commands) {
        switch (c.kind) {
        case Kind::Font: canvas.SetFont(c.font); break;
        case Kind::TextColor: canvas.SetTextColor(c.colour); break;
        case Kind::Pen: canvas.SetPen(c.colour, c.width, c.penStyle); break;
        case Kind::Brush: canvas.SetBrush(c.colour); break;
        case Kind::NullBrush: canvas.SetNullBrush(); break;
        case Kind::Text: canvas.DrawText(c.x1, c.y1, c.text, c.hAlign, c.vAlign, c.angle); break;
        case Kind::Line: canvas.DrawLine(c.x1, c.y1, c.x2, c.y2); break;
        case Kind::Polyline: canvas.DrawPolyline(c.points); break;
        case Kind::Rectangle: canvas.DrawRectangle(RectOf(c)); break;
        case Kind::Ellipse: canvas.DrawEllipse(RectOf(c)); break;
        case Kind::Fill: canvas.FillRect(RectOf(c), c.colour); break;
        case Kind::Clip: canvas.SetClip(RectOf(c)); break;
        case Kind::ResetClip: canvas.ResetClip(); break;
        case Kind::ChartBox: canvas.DrawChartBox(RectOf(c)); break;
        }
    }
}
