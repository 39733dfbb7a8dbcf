#pragma once
// What the start-up decides before and after the main window exists: whether the
// settings file can be used, which found databases can be used, and what to open first.
#include <string>

class CSettingsStore;

// A German message when the settings file is a folder, unreadable or damaged (the
// store then works on defaults and never writes the file); empty otherwise.
std::string SettingsFileProblem(const CSettingsStore& store);

// From now on a settings value that cannot be written into its file is told to the user
// once, in German, with the file, its folder and what to do.
void TellUnwrittenSettings();

// Opens and checks the places, persons and default text databases that were found. A
// write that was interrupted in one of them is finished first (InterruptedWrite.h: rolled
// back from its journal, without a word when the file is then sound). Each one that is empty, foreign or damaged, or whose
// interrupted write cannot be finished for want of write access, is reported in a German
// message naming the file and what is wrong (once: a file found damaged beside its journal
// was told already); the places and persons paths are then
// cleared so that nothing opens or writes the file (a refused persons database's message
// stays in g_strPersonsDbProblem, for whatever later needs the persons). Returns the
// number of databases refused.
int CheckFoundDatabases();

// The first thing the start-up opens after the main window, by the start-up mode
// "LoadUser": 1 the open dialog, 2 the last person's chart, anything else nothing. A run
// without a stored window placement counts as mode 1.
enum class StartupOpen { Nothing, OpenDialog, LastChart };
StartupOpen DecideStartupOpen(int loadUser, bool placementSaved);

// "Vorname Name" of the person g_nCurrentPersonID in the persons database, the one part
// that is set, or "" when there is no such person or no database.
std::string GetPersonName();
