/*
 * Finds the largest point size whose character cell is no taller than a given pixel height, by
 * measuring on a screen context. SetCellHeight starts from a guess, steps outward with doubling
 * strides until one size fits and another does not, then halves the gap. Measured cells are kept
 * per face for the whole run, so later searches start closer and measure less.
 */
#include "FontCellHeight.h"

#include <wx/dcscreen.h>
#include <wx/font.h>

#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

namespace {

// What besides the point size decides a face's cell: the underline and strike-out lines
// do not.
using FaceKey = std::tuple<std::string, int, int, int>;
using CellsBySize = std::map<int, int>;

FaceKey KeyOf(const wxFont& font)
{
    return {font.GetFaceName().utf8_string(), font.GetNumericWeight(), static_cast<int>(font.GetStyle()),
            static_cast<int>(font.GetFamily())};
}

std::map<FaceKey, CellsBySize>& MeasuredCells()
{
    static std::map<FaceKey, CellsBySize> measured;
    return measured;
}

class CellRuler {
public:
    CellRuler(const wxFont& font, CellsBySize& cells) : m_font(font), m_cells(cells) {}

    int Cell(int points)
    {
        // Each size is measured at most once per face; the font copy changed here leaves the
        // caller's font alone.
        const auto found = m_cells.find(points);
        if (found != m_cells.end())
            return found->second;
        wxFont sized(m_font);
        sized.SetPointSize(points);
        m_dc.SetFont(sized);
        return m_cells.emplace(points, m_dc.GetCharHeight()).first->second;
    }

    // From the measured size whose cell is nearest, scaled: cells grow with the size.
    int Guess(int pixelHeight) const
    {
        // With nothing measured yet, the font's own point size is the guess.
        int points = m_font.GetPointSize();
        int distance = -1;
        for (const auto& [size, cell] : m_cells) {
            if (cell <= 0)
                continue;
            const int off = std::abs(cell - pixelHeight);
            if (distance < 0 || off < distance) {
                distance = off;
                // A cell of 16 pixels measured at 10 points and a wanted height of 32 give 10 * 32
                // / 16 = 20 points.
                points = size * pixelHeight / cell;
            }
        }
        return std::max(1, points);
    }

private:
    wxFont m_font;
    CellsBySize& m_cells;
    wxScreenDC m_dc;
};

// A size far beyond any screen's: the search stops there instead of doubling on.
constexpr int kLargestPoints = 1 << 14;

}  // namespace

void SetCellHeight(wxFont& font, int pixelHeight)
{
    if (pixelHeight <= 0 || !font.IsOk()) {
        font.SetPixelSize(wxSize(0, pixelHeight));
        return;
    }
    // The ruler keeps a reference into the static map, which stays valid because std::map does not
    // move its elements on insertion.
    CellRuler ruler(font, MeasuredCells()[KeyOf(font)]);
    const int guess = ruler.Guess(pixelHeight);
    // From here on good is a size that fits and bad one that is too tall; 0 means not found yet.
    int good = 0;
    int bad = 0;
    if (ruler.Cell(guess) <= pixelHeight) {
        good = guess;
        // From a fitting 20 the sizes tried are 21, 23, 27, 35; if 27 is too tall, good is 23 and
        // bad is 27.
        for (int step = 1; bad == 0; step *= 2) {
            const int points = good + step;
            if (points > kLargestPoints)
                break;
            if (ruler.Cell(points) <= pixelHeight)
                good = points;
            else
                bad = points;
        }
        if (bad == 0) {
            font.SetPointSize(good);
            return;
        }
    } else {
        bad = guess;
        // The same walk downwards, held at 1 point; it ends without a fit once size 1 proves too
        // tall as well.
        for (int step = 1; good == 0 && bad > 1; step *= 2) {
            const int points = std::max(1, bad - step);
            if (ruler.Cell(points) <= pixelHeight)
                good = points;
            else
                bad = points;
        }
        // Not even the smallest size fits: what the toolkit makes of that.
        if (good == 0) {
            font.SetPixelSize(wxSize(0, pixelHeight));
            return;
        }
    }
    // Relies on cells growing with the size. From 23 and 27 it tries 25 next and stops when the
    // two are neighbours, leaving good as the largest fitting size.
    while (bad - good > 1) {
        const int middle = good + (bad - good) / 2;
        if (ruler.Cell(middle) <= pixelHeight)
            good = middle;
        else
            bad = middle;
    }
    font.SetPointSize(good);
}

wxFont FontOfCellHeight(const wxFontInfo& info, int pixelHeight)
{
    wxFont font(info);
    SetCellHeight(font, pixelHeight);
    return font;
}
