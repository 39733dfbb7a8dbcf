#include "CellText.h"

wxString ShortenCellText(const wxString& text, int cellWidth,
                         const std::function<int(const wxString&)>& measure)
{
    int width = measure(text);
    if (cellWidth >= width)
        return text;
    // Each pass drops one character of the text: the dots replace the last four
    // characters of the previous try, three of which were dots themselves.
    wxString shown = text + "...";
    while (cellWidth < width && shown.length() > 4) {
        shown = shown.Left(shown.length() - 4) + "...";
        width = measure(shown);
    }
    return shown;
}
