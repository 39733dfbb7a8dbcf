#pragma once
// Text broken into lines of a given width on the page, at spaces where it can be and
// inside a word only where one word is wider than the line.
#include <string>
#include <vector>

#include "PageCanvas.h"

// A wrapped line keeps the space it broke at; the contents join the lines by one space.
std::string WithoutTrailingSpaces(std::string line);

// Words into lines of at most the width: a word joins the line when both fit; a word
// wider than the width is broken where the width ends (whole UTF-8 characters).
class LineWrapper {
public:
    LineWrapper(const PageFont& font, int width, std::vector<std::string>& lines);
    // A word with the space that follows it.
    void Place(const std::string& word);
    // Ends the current line.
    void Flush();

private:
    const PageFont& m_font;
    int m_width;
    std::vector<std::string>& m_lines;
    std::string m_line;
};

// The lines of text in the font, broken at its spaces, none wider than width (a line of
// one character aside).
std::vector<std::string> WrapWords(const PageFont& font, const std::string& text, int width);
