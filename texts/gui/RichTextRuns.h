#pragma once
// Styled runs in and out of a rich-text control: each paragraph of the control becomes
// runs ending in "\n", each run of text one run with its character format.
#include "RtfDocument.h"

class wxRichTextCtrl;
class wxRichTextRange;

class RichTextRuns {
public:
    // The runs of the whole content, or of the range (end inclusive, as the control gives
    // its selection). Only what was set on the text counts: a run with no font chosen, or
    // in the face the control shows all text in (its basic style), has no face name, one
    // with no colour set the automatic colour.
    static RtfDocument Read(wxRichTextCtrl& ctrl);
    static RtfDocument Read(wxRichTextCtrl& ctrl, const wxRichTextRange& range);
    // Writes the runs at the caret, each paragraph with its alignment; returns the number
    // of characters written. Sizes go in whole points, as the control keeps them.
    static long Write(wxRichTextCtrl& ctrl, const RtfDocument& document);
};
