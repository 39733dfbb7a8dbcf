#pragma once
// Printed pages compared as pictures: a page rendered from the PDF file beside the same
// page drawn by the preview, at the same scale. What a reader of the paper would notice
// counts: ink that the other page lacks within a reach (a moved, cut or scaled page, a
// missing wheel, white letters), ink of another colour (a tick printed light green where
// the preview draws it black), the box the content fills. Antialiased edges and the
// renderers' slightly different letter shapes do not count.
#include <cstdint>
#include <string>
#include <vector>

namespace kztest {

// Pixels in rows, three bytes each (red, green, blue).
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    RgbImage() = default;
    RgbImage(int w, int h, std::uint8_t grey = 255) : width(w), height(h), rgb(std::size_t(w) * h * 3, grey) {}
    // A copy of w x h pixels of three bytes each.
    RgbImage(int w, int h, const std::uint8_t* pixels)
        : width(w), height(h), rgb(pixels, pixels + std::size_t(w) * h * 3) {}
    const std::uint8_t* At(int x, int y) const { return &rgb[(std::size_t(y) * width + x) * 3]; }
    std::uint8_t* At(int x, int y) { return &rgb[(std::size_t(y) * width + x) * 3]; }
    void Fill(int x0, int y0, int x1, int y1, std::uint8_t r, std::uint8_t g, std::uint8_t b);
};

// A pixel with ink: darker than light grey, or clearly coloured.
bool IsInk(const std::uint8_t* pixel);

// The smallest rectangle holding every ink pixel; empty (right < left) on a blank page.
struct InkBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Empty() const { return right < left; }
    // Grown to hold the pixel.
    void Add(int x, int y)
    {
        if (Empty()) {
            left = right = x;
            top = bottom = y;
            return;
        }
        left = x < left ? x : left;
        right = x > right ? x : right;
        top = y < top ? y : top;
        bottom = y > bottom ? y : bottom;
    }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};
InkBox FindInkBox(const RgbImage& image);
// The same with the faint pixels too: a tiny letter one renderer draws a shade lighter
// than the other may fall short of ink on one page only.
InkBox FindFaintInkBox(const RgbImage& image);

struct PageDifference {
    int inkA = 0, inkB = 0;
    // Ink pixels of one page with no pixel of like colour on the other within the reach.
    int unmatchedA = 0, unmatchedB = 0;
    InkBox boxA, boxB;
    InkBox faintA, faintB;  // the content with its faint pixels

    // The pages agree: the same size, every edge of either page's content within the
    // reach of the other's, faint pixels included, and no more than the share of either
    // page's ink unmatched.
    bool Agree(int reach, double share) const;
    std::string Describe() const;
};

// Compares two pages of the same size; reach in pixels (a millimetre at the rendering's
// resolution is the program's tolerance for positions).
PageDifference ComparePages(const RgbImage& a, const RgbImage& b, int reach);

// The page count "pdfinfo" reports; -1 when it reports none.
int PdfInfoPages(const std::string& pdfinfoOutput);

// A word the PDF tools found on a page ("pdftotext -bbox"), its box in points.
struct PdfWord {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::string text;
};
std::vector<PdfWord> ParsePdfWords(const std::string& bboxHtml);

// The words that show: ink in the middle of their box on the page rendered at the given
// pixels per point, standing out from the ground around the box (the paper, or a tinted
// field the word is printed on: a thin black stroke over a tint is darker than over white
// but shows no better). A word drawn in its ground's colour is found by the PDF tools all
// the same, but shows nothing.
int CountInkedWords(const std::vector<PdfWord>& words, const RgbImage& page, double pixelsPerPoint,
                    std::vector<std::string>* hidden = nullptr);

// The ink of a word's letters on the page rendered at the given pixels per point: how
// much darker than the ground around it its box (grown by a pixel) is, summed over its
// pixels, in pixels of full black. Letters drawn at half their height hold about a
// quarter of it; two renderings at one scale of letters of one size hold the same,
// however each smooths their edges.
double LetterInk(const PdfWord& word, const RgbImage& page, double pixelsPerPoint);

// The box of a word's own ink on the page rendered at the given pixels per point: the ink
// within its box that lies in no box of the other words (a large glyph's box reaches up
// over the line above it). Empty when nothing of it is drawn.
InkBox WordInkBox(const PdfWord& word, const std::vector<PdfWord>& others, const RgbImage& page,
                  double pixelsPerPoint);

}  // namespace kztest
