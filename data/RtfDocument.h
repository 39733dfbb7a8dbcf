#pragma once
// A rich text as the program keeps it between the RTF reader, the RTF writer and the
// rich-text control: a list of runs, each a piece of text in one character style, lying
// in a paragraph of one alignment.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The charset number RTF gives a symbol font: its bytes are glyph codes, not letters.
inline constexpr int kRtfSymbolCharset = 2;
// The program's own symbol font. Its glyph codes live at U+F000 + code, the way the
// rest of the program draws them.
inline constexpr std::string_view kGlyphFaceName = "Glyphwerk";
inline constexpr char32_t kGlyphCodeBase = 0xF000;

enum class RtfAlignment { Left, Centre, Right, Justified };

struct RtfColour {
    bool automatic = true;  // the reader's own text colour
    std::uint8_t red = 0, green = 0, blue = 0;

    static RtfColour Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {false, r, g, b}; }
    bool operator==(const RtfColour&) const = default;
};

struct RtfCharStyle {
    std::string faceName;  // empty: the reader's default font
    int charset = 0;       // kRtfSymbolCharset for symbol fonts
    int halfPoints = 24;   // font size in half points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    RtfColour colour;

    bool IsSymbolFont() const { return charset == kRtfSymbolCharset || faceName == kGlyphFaceName; }
    bool operator==(const RtfCharStyle&) const = default;
};

struct RtfRun {
    std::string text;  // UTF-8; a "\n" ends the paragraph
    RtfCharStyle style;
    RtfAlignment alignment = RtfAlignment::Left;  // of the paragraph the run lies in

    bool operator==(const RtfRun&) const = default;
};

// Whether UTF-8 text holds a glyph code of the program's symbol font (U+F000..U+F0FF).
bool HoldsGlyphCodes(std::string_view utf8);

struct RtfDocument {
    std::vector<RtfRun> runs;

    // Adds text at the end; it joins the last run when style and alignment are the same.
    // A run in the program's own font has the symbol charset exactly when it holds glyph
    // codes: its ordinary characters are letters like any other, however they were read.
    void Append(std::string_view text, const RtfCharStyle& style, RtfAlignment alignment);
    // The text of all runs, each paragraph end written as lineEnd. The last paragraph
    // end of the document closes it and adds no empty line.
    std::string PlainText(std::string_view lineEnd = "\n") const;
    // The text of all runs as they are, every paragraph end "\n" (as a text control's
    // runs come: its last paragraph has no end).
    std::string Text() const;
    bool operator==(const RtfDocument&) const = default;
};
