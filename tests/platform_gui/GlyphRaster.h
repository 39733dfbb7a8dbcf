#pragma once
// Draws text into a memory bitmap and compares the ink of two drawings.
#include <vector>

#include <wx/image.h>
#include <wx/string.h>

namespace kztest {

// Black text on white, the font of the given face at the given pixel height.
wxImage DrawText(const wxString& text, const wxString& face, int pixelHeight);

// The dark pixels inside their own bounding box, resampled to a square grid, so that
// drawings of one shape compare equal whatever their size and place. Empty when the
// drawing has no ink.
std::vector<bool> InkShape(const wxImage& image, int grid = 24);

// Intersection over union of two ink shapes: 1 for the same shape, 0 for disjoint ones.
double Overlap(const std::vector<bool>& a, const std::vector<bool>& b);

// Number of dark pixels.
int InkPixels(const wxImage& image);

}  // namespace kztest
