#pragma once
// The choice of the save dialog: texts go into the database as RTF (the default) or as
// plain text. The radio buttons change the setting at once, also when the dialog is then
// cancelled.
class SaveFormatChoice {
public:
    static bool IsPlainText();   // the setting SaveMDB is 1
    static void ChooseRtf();     // SaveMDB := 0
    static void ChoosePlainText();  // SaveMDB := 1
};
