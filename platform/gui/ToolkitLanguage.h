#pragma once
// The toolkit's own texts (stock buttons, file, colour and print dialogs, the print
// preview, accelerator names in menus) in German, whatever language the user's session
// asks for: the program speaks German only. Dates and times keep following LC_TIME.
//
// Call it first thing in a program's start-up, before any window or menu is built.

// True when both the toolkit's German catalog and a German message locale were found;
// the program runs either way (without them the toolkit's texts stay English).
bool UseGermanToolkitTexts();

class wxFontDialog;

// The font chooser's sample line in German: the toolkit takes it from the language of
// LC_CTYPE, which stays the user's. Call it before the dialog is shown.
void UseGermanFontSample(wxFontDialog& dialog);
