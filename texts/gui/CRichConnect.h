#pragma once
// Moves text between a rich-text control and bytes in memory or a file, as plain text or
// as RTF. Adding kRichSelectionOnly to the format works on the selection alone: loading
// replaces the selection (at the caret: inserts there), saving writes only the selection.
#include <string>
#include <string_view>

#include <wx/string.h>

class wxRichTextCtrl;

inline constexpr int kRichFormatText = 1;
inline constexpr int kRichFormatRtf = 2;
inline constexpr int kRichSelectionOnly = 0x8000;

class CRichConnect {
public:
    // Replaces the control's content (or the selection) with the data; returns the number
    // of characters that went into the control. A whole new content leaves no undo step;
    // data put into the selection is one undo step. Plain text may be UTF-8 or Windows-1252,
    // with CR LF, LF or CR line ends.
    static long LoadFromBuffer(wxRichTextCtrl& ctrl, int format, std::string_view data);
    // The control's content (or the selection): plain text in UTF-8 with CR LF line ends
    // as the screen shows it (ShownText: a symbol set in the symbol font as the symbol), or
    // RTF whose last paragraph mark LoadFromBuffer takes off again.
    static std::string SaveToBuffer(wxRichTextCtrl& ctrl, int format);
    // Loads a file as LoadFromBuffer does; returns the bytes read, or -2 when the file
    // cannot be opened (the control is then left as it was).
    static long ImportFile(wxRichTextCtrl& ctrl, int format, const wxString& path);
    // Writes the content as SaveToBuffer gives it into the file, but with what the symbol
    // font shows as glyphs as standard symbols, digits and marks; replaces the file whole;
    // returns 0, or -2 when the file cannot be created or written (an existing file is
    // then left as it was).
    static int ExportFile(wxRichTextCtrl& ctrl, int format, const wxString& path);
};
