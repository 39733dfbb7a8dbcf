#pragma once
// "Seitenansicht" and "Drucken" of the text window: its formatted text in pages, with
// the window's title above and the page number below, on the program's printer.
class CRichEditView;
class wxWindow;

// The preview window of the text's pages; false when the pages cannot be laid out.
bool PreviewTextWindow(wxWindow* parent, CRichEditView& view);
// The system's print dialog, then the pages; false when nothing was printed.
bool PrintTextWindow(wxWindow* parent, CRichEditView& view);
