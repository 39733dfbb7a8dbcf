#include "LineWrapper.h"

std::string WithoutTrailingSpaces(std::string line)
{
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

namespace {

// Bytes of the longest start of text (whole UTF-8 characters, at least one) that fits
// the width.
std::size_t FittingPrefix(const PageFont& font, const std::string& text, int width)
{
    std::size_t fits = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t next = at + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        if (fits > 0 && MeasurePageText(font, text.substr(0, next)).cx > width)
            break;
        fits = next;
        at = next;
    }
    return fits;
}

}  // namespace

LineWrapper::LineWrapper(const PageFont& font, int width, std::vector<std::string>& lines)
    : m_font(font), m_width(width), m_lines(lines)
{
}

void LineWrapper::Place(const std::string& word)
{
    if (!m_line.empty() && MeasurePageText(m_font, m_line + word).cx > m_width)
        Flush();
    m_line += word;
    // Each turn takes at least one character off the line, and the spaces left at its
    // end take no room: a width of nothing or less (a page narrower than a page
    // number) sets one character a line and ends.
    for (std::string inked = WithoutTrailingSpaces(m_line); !inked.empty() && MeasurePageText(m_font, inked).cx > m_width;
         inked = WithoutTrailingSpaces(m_line)) {
        const std::size_t cut = FittingPrefix(m_font, m_line, m_width);
        m_lines.push_back(m_line.substr(0, cut));
        m_line.erase(0, cut);
    }
}

void LineWrapper::Flush()
{
    m_lines.push_back(m_line);
    m_line.clear();
}

std::vector<std::string> WrapWords(const PageFont& font, const std::string& text, int width)
{
    std::vector<std::string> lines;
    LineWrapper wrapper(font, width, lines);
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == ' ') {
            wrapper.Place(text.substr(start, i - start + (i < text.size() ? 1 : 0)));
            start = i + 1;
        }
    wrapper.Flush();
    return lines;
}

