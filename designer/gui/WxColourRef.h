#pragma once
// Colours between the toolkit and the colour tables, and the system colours the pages use.
#include <wx/colour.h>
#include <wx/settings.h>

#include "KzColor.h"

inline COLORREF ToColorRef(const wxColour& colour)
{
    return KzRgb(colour.Red(), colour.Green(), colour.Blue());
}

// The system's window colour, which the colour reset gives the chart's background.
inline COLORREF SystemWindowColour()
{
    return ToColorRef(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
}
