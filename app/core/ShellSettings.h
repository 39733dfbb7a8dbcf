#pragma once
// The 29 settings of the program under the product key: the start-up mode, the last
// person, the standard chart kind, the text-view kind, the house system and limit, the
// export sections, the forecast body masks and the stored chart layout. They live in
// process-wide variables (SettingValues.h, LayoutMirror.h and their neighbours); these
// functions move them between memory and the settings store.
//
// Stored forms: a 2-byte value holds the low 16 bits, read back zero-extended;
// "LastID" is written in 4 bytes (person IDs pass 65535) and read from 2 or 4; "BkColor"
// is a number; blobs have their exact sizes; the two texts are strings.

class CSettingsStore;

// Reads every setting the store holds; a value that is missing, or of another size
// than its form, keeps what the variable has. Only the first call of a run reads.
void LoadSettings();
// Writes all 29 values, changed or not. A store that cannot write (a damaged settings
// file is kept as it is) leaves the file untouched.
void SaveSettings();

// The same on a given store, every call.
void ReadSettings(const CSettingsStore& store);
void WriteSettings(CSettingsStore& store);

// Every setting back to its default, and the next LoadSettings reads again.
void ResetSettingsToDefaults();
