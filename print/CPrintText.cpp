// The text pages of a printout: tagged lines, word wrap, pagination, page numbers and
// the contents.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "CPrint.h"
#include "CTextMeasure.h"
#include "PrintOptions.h"
#include "StringTable.h"
#include "LineWrapper.h"

namespace {

constexpr unsigned IDS_CONTENTS = 7115;
constexpr COLORREF kBlack = 0;

const std::string kTagTitle = "<TITLE>";
const std::string kTagSubtitle = "<SUBTITLE>";
const std::string kTagText = "<TEXT>";
const std::string kTagSign = "<SIGN>";
const std::string kTagEnter = "<ENTER>";
const std::string kTagPageBreak = "<PAGEBREAK>";

// Texts come with "\n", "\r\n" or "\r" line ends; the wrap works on "\r\n".
std::string WithCrLf(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

int LineHeight(const PageFont& font) { return CTextMeasure::Get().Metrics(font).height; }

std::string ContentsTitle()
{
    const std::string text = LoadKzString(IDS_CONTENTS);
    return text.empty() ? "Inhalt" : text;
}

}  // namespace

PageFont CPrint::CreateTextFont() const
{
    return FitFontToPage(m_PrinterFont.ToPageFont(KzMulDiv(m_PrinterFont.lfHeight, 24, 10)));
}

PageFont CPrint::CreateTitleFont() const
{
    return FitFontToPage(m_PrinterFont.ToPageFont(KzMulDiv(m_PrinterFont.lfHeight, 240, 60)));
}

// A title keeps room for four of its lines and the next line on its page: a large
// printer font on a small page is made smaller until six lines fit, so that no line
// reaches below the page.
PageFont CPrint::FitFontToPage(PageFont font) const
{
    const int room = (m_rcPage.top - m_rcPage.bottom) / 6;
    const int line = LineHeight(font);
    if (room > 0 && line > room) {
        // In 64 bits: a stored font may be far taller than any page.
        const auto height = static_cast<int>(std::int64_t{font.height} * room / line);
        font.height = font.height < 0 ? std::min(-1, height) : std::max(1, height);
    }
    return font;
}

PageFont CPrint::CreateGlyphFont() const
{
    PageFont font = CreateTextFont();
    font.face = kPageGlyphFace;
    font.charset = 1;
    return font;
}

void CPrint::ToGlyphDigits(std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The degree sign as UTF-8 (C2 B0) is one mark, like the single byte B0.
        if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xB0') {
            out += '\xCC';
            ++i;
        } else if (c >= '0' && c <= '9') {
            out += static_cast<char>(0xC0 + (c - '0'));
        } else if (c == '\xB0') {
            out += '\xCC';
        } else if (c == '\'') {
            out += '\xCD';
        } else if (c == '"') {
            out += '\xCE';
        } else if (c == '(') {
            out += '\\';
        } else if (c == ')') {
            out += '_';
        } else {
            out += c;
        }
    }
    text = out;
}

void CPrint::AddText(int kind, const std::string& text)
{
    PageFont font = CreateTextFont();
    if (kind == 1 || kind == 4) {
        font = CreateTitleFont();
        m_Lines.push_back(kTagTitle);
    } else if (kind == 2) {
        m_Lines.push_back(kTagText);
    } else if (kind == 3) {
        font = CreateGlyphFont();
        m_Lines.push_back(kTagSign);
    } else if (kind == 5) {
        m_Lines.push_back(kTagSubtitle);
    }

    LineWrapper wrapper(font, m_rcPage.right - m_rcPage.left, m_Lines);
    const std::string s = WithCrLf(text) + "\r\n";
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ' ') {
            wrapper.Place(s.substr(start, i - start + 1));
            start = i + 1;
        } else if (s[i] == '\r') {
            wrapper.Place(s.substr(start, i - start));
            wrapper.Flush();
            // A blank line is one empty line of the current font.
            if (i + 3 < s.size() && s[i + 2] == '\r') {
                m_Lines.push_back(kTagEnter);
                i += 3;
            } else {
                i += 1;
            }
            start = i + 1;
        }
    }
    if (kind >= 1 && kind <= 3)
        m_Lines.push_back(kTagEnter);
}

CPrintTexts* CPrint::Texts()
{
    if (!m_pTexts && !m_bTextsOpened) {
        m_bTextsOpened = true;
        m_pTexts = OpenPrintTexts(m_nPrintKind);
    }
    return m_pTexts.get();
}

void CPrint::BuildTextPages()
{
    if (m_dwOptions & PrintOption::kPrologue)
        AddPrologue();
    AddChapters();
    if ((m_dwOptions & PrintOption::kEpilogue) && !(m_dwOptions & PrintOption::kShortForm))
        AddEpilogue();
}

void CPrint::AddPrologue()
{
    std::string title, text;
    CPrintTexts* texts = Texts();
    const int number = (m_dwOptions & PrintOption::kShortForm) ? 54 : 51;
    if (texts && texts->Find(number, 0, 0, title, text)) {
        AddText(1, title);
        AddText(2, text);
    }
}

void CPrint::AddEpilogue()
{
    std::string title, text;
    CPrintTexts* texts = Texts();
    if (texts && texts->Find(52, 0, 0, title, text)) {
        AddText(1, title);
        AddText(2, text);
    }
}

void CPrint::PrintText()
{
    if (!m_Lines.empty())
        PrintTextPages();
}

void CPrint::PrintContents()
{
    if ((m_dwOptions & PrintOption::kContents) && !m_Contents.empty() && !m_bLayoutStopped)
        PrintContentsPages();
}

// Closes the page and opens the next one with its page number; false when the layout
// has reached its last page.
bool CPrint::StartNextTextPage(const PageFont& font)
{
    m_pPageDC = m_MetaFiles.NextPage();
    if (!m_pPageDC) {
        m_bLayoutStopped = true;
        return false;
    }
    ++m_nPageCount;
    if (m_nPageCount > kMaxTextPages) {
        m_bLayoutStopped = true;
        return false;
    }
    DrawPageNumber();
    m_pPageDC->SetFont(font);
    m_pPageDC->SetTextColor(kBlack);
    return true;
}

void CPrint::PrintTextPages()
{
    if (!m_pPageDC)
        return;
    const PageFont titleFont = CreateTitleFont();
    const PageFont textFont = CreateTextFont();
    const PageFont glyphFont = CreateGlyphFont();
    enum class Mode { Left, Title, Centered } mode = Mode::Left;
    PageFont current = titleFont;
    int keep = 0;
    int y = 0;
    std::string contentsText;
    bool contentsDue = false;

    ++m_nPageCount;  // the first text page carries no number
    m_pPageDC->SetFont(current);
    m_pPageDC->SetTextColor(kBlack);
    const int limit = m_rcPage.bottom - m_rcPage.top;
    auto select = [&](const PageFont& font, Mode newMode) {
        current = font;
        mode = newMode;
        keep = 0;
        m_pPageDC->SetFont(current);
    };

    for (std::size_t i = 0; i < m_Lines.size(); ++i) {
        const std::string& line = m_Lines[i];
        const int h = LineHeight(current);
        if (line == kTagEnter) {
            if (y != 0)
                y -= h;
        } else if (line == kTagTitle) {
            select(titleFont, Mode::Title);
            const int titleHeight = LineHeight(titleFont);
            keep = 4 * titleHeight;
            contentsText =
                i + 1 < m_Lines.size() ? WithoutTrailingSpaces(m_Lines[i + 1]) : std::string();
            for (std::size_t j = i + 2; j < m_Lines.size() && m_Lines[j].rfind('<', 0) != 0; ++j) {
                contentsText += " " + WithoutTrailingSpaces(m_Lines[j]);
                keep += titleHeight;
            }
            contentsDue = true;
        } else if (line == kTagSign) {
            select(glyphFont, Mode::Centered);
        } else if (line == kTagSubtitle) {
            select(textFont, Mode::Centered);
        } else if (line == kTagText) {
            select(textFont, Mode::Left);
        } else if (line == kTagPageBreak) {
            if (!StartNextTextPage(current))
                return;
            y = 0;
        } else {
            // A title's first line asks for room for the whole title and four lines
            // after it, but never for more than an empty page offers; at the top of a
            // page every line stays, so no page is left empty.
            const int wanted = mode == Mode::Title && contentsDue ? std::min(keep, -limit - h) : 0;
            if (y != 0 && y - h - wanted < limit) {
                if (!StartNextTextPage(current))
                    return;
                y = 0;
            }
            int x = m_rcPage.left;
            // A wrapped line keeps the space it broke at: the space is not centred.
            if (mode != Mode::Left)
                x = std::max(m_rcPage.left, m_rcPage.left + (m_rcPage.right - m_rcPage.left) / 2 -
                                                MeasurePageText(current, WithoutTrailingSpaces(line)).cx / 2);
            m_pPageDC->DrawText(x, m_rcPage.top + y, line, HAlign::Left, VAlign::Top, 0);
            if (mode == Mode::Title && contentsDue) {
                m_Contents.push_back(contentsText);
                m_Contents.push_back(std::to_string(m_nPageCount));
                contentsDue = false;
            }
            y -= h;
        }
    }
}

void CPrint::PrintContentsPages()
{
    const PageFont titleFont = CreateTitleFont();
    const PageFont textFont = CreateTextFont();
    if (!StartNextTextPage(titleFont))
        return;
    // The heading is one word: wider than the page, it is set smaller.
    const std::string heading = ContentsTitle();
    const int pageWidth = m_rcPage.right - m_rcPage.left;
    PageFont headingFont = titleFont;
    for (int width = MeasurePageText(headingFont, heading).cx; width > pageWidth && pageWidth > 0;
         width = MeasurePageText(headingFont, heading).cx) {
        const auto height = static_cast<int>(std::int64_t{headingFont.height} * pageWidth / width);
        const int smaller = headingFont.height < 0 ? std::min(-1, height) : std::max(1, height);
        headingFont.height = smaller == headingFont.height ? smaller + (smaller < 0 ? 1 : -1) : smaller;
        if (headingFont.height == 0)
            break;
    }
    m_pPageDC->SetFont(headingFont);
    const int width = MeasurePageText(headingFont, heading).cx;
    m_pPageDC->DrawText(std::max(m_rcPage.left, m_rcPage.left + pageWidth / 2 - width / 2), m_rcPage.top, heading,
                        HAlign::Left, VAlign::Top, 0);
    int y = -LineHeight(headingFont);
    m_pPageDC->SetFont(textFont);
    const int limit = m_rcPage.bottom - m_rcPage.top;
    const int h = LineHeight(textFont);
    // An entry's title wraps in the room left of the widest page number; the number
    // stands on its last line.
    const int numberRoom = MeasurePageText(textFont, " " + std::to_string(kMaxTextPages)).cx;
    const int titleWidth = m_rcPage.right - m_rcPage.left - numberRoom;
    for (std::size_t i = 0; i + 1 < m_Contents.size(); i += 2) {
        const std::vector<std::string> lines = WrapWords(textFont, m_Contents[i], titleWidth);
        // An entry stays on one page unless it is longer than a page.
        const int height = h * static_cast<int>(lines.size());
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (y - h < limit || (k == 0 && y != 0 && y - height < limit && height <= -limit)) {
                if (!StartNextTextPage(textFont))
                    return;
                y = 0;
            }
            m_pPageDC->SetTextColor(kBlack);
            m_pPageDC->DrawText(m_rcPage.left, m_rcPage.top + y, lines[k], HAlign::Left, VAlign::Top, 0);
            if (k + 1 == lines.size())
                m_pPageDC->DrawText(m_rcPage.right, m_rcPage.top + y, m_Contents[i + 1], HAlign::Right,
                                    VAlign::Top, 0);
            y -= h;
        }
    }
}

int CPrint::PageNumberTop(int height) const
{
    // Two lines above the page when the paper has room for that above its top edge
    // (y 0). Small margins leave less: the number stands in the middle of the larger
    // room, between the paper's edge and the page or below the page, touching neither
    // the edge nor the page's lines.
    const int above = -m_rcPage.top;
    const int below = m_rcPage.bottom + m_job.PaperSize().cy;
    if (m_rcPage.top + 2 * height <= 0)
        return m_rcPage.top + 2 * height;
    if (above >= below)
        return std::min(0, m_rcPage.top + (above + height) / 2);
    return m_rcPage.bottom - (below - height) / 2;
}

void CPrint::DrawPageNumber(int page, CPageCanvas* pDC)
{
    CPageCanvas* dc = pDC ? pDC : m_pPageDC;
    if (!dc)
        return;
    const PageFont font{"Arial", -m_nUnit, 400, false, 0};
    char text[32];
    std::snprintf(text, sizeof text, "- %d -", page ? page : m_nPageCount);
    const KzSize size = MeasurePageText(font, text);
    const PageFont previous = dc->GetFont();
    dc->SetFont(font);
    dc->DrawText(m_rcPage.left + (m_rcPage.right - m_rcPage.left) / 2 - size.cx / 2, PageNumberTop(size.cy), text,
                 HAlign::Left, VAlign::Top, 0);
    dc->SetFont(previous);
}
