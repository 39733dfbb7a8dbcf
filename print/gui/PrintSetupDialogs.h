#pragma once
// The printer setup, page setup and printer font commands: each runs its dialog on the
// stored choice and keeps what the user confirmed in the settings file, where the next
// printout takes it from. A settings file that cannot be written is reported in German
// with its name.
#include <wx/cmndata.h>

class wxWindow;

// The program's printer: the stored printer and paper, portrait, unless the print
// dialog chose another paper or orientation earlier in this run.
wxPrintData ApplicationPrintData();
// The paper of the print data as it lies, in tenths of a millimetre.
wxSize PaperAsItLies(const wxPrintData& data);
// Keeps the paper and orientation the print dialog chose, for this run of the program.
void KeepPrintDialogChoice(const wxPrintData& data);

// "Seite einrichten...": paper and margins. True when the user confirmed.
bool RunPageSetup(wxWindow* parent);
// "Druckereinrichtung...": the printer, its paper and the orientation, kept for the next
// printouts, previews and "/pt". True when the user confirmed.
bool RunPrinterSetup(wxWindow* parent);
// "Druckerschrift ändern...": the font of the printed texts. True when the user confirmed.
bool RunPrinterFontDialog(wxWindow* parent);

// The dialog data of the page setup as it opens, and what its OK keeps: for the window
// test, which drives the dialog itself.
wxPageSetupDialogData PageSetupDataFromSettings();
bool KeepPageSetup(const wxPageSetupDialogData& data);
bool KeepPrinterSetup(const wxPrintData& data);
bool KeepPrinterFont(const wxFont& font);
