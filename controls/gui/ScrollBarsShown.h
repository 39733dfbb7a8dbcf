#pragma once
// GTK draws the scroll bars of a scrolled window over its contents and only while the
// mouse moves over it: a window whose buttons or columns lie beyond its edge shows no
// sign that they can be reached. Such a window keeps its scroll bars in sight instead.
class wxWindow;

void KeepScrollBarsShown(wxWindow& scrolled);
