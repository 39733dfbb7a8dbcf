#pragma once
// A list cell's text shortened to its column, as the list draws it.
#include <functional>

#include <wx/string.h>

// The text as it stands when it fits the cell width; otherwise the longest beginning of
// it, at least one character shorter, that fits together with "...". A text never
// shrinks below its first character and the dots, even when that does not fit either.
// measure gives the drawn width of a text in the cell's font.
wxString ShortenCellText(const wxString& text, int cellWidth,
                         const std::function<int(const wxString&)>& measure);
