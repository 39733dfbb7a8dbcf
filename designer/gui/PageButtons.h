#pragma once
// The "Farben" and "Standard" buttons of the designer's pages: hover buttons of the
// shared controls with their pictures (normal and hot).
class CTrackLookButton;
class wxWindow;

CTrackLookButton* MakeColoursButton(wxWindow* parent, int id);
CTrackLookButton* MakeStandardButton(wxWindow* parent, int id);
