#pragma once
// Why a database step failed, in German, for the middle of a message ("... lässt sich nicht
// ändern: die Datei ist schreibgeschützt."); the engine's own descriptions are English.
#include <string>

class CDaoException;

std::string GermanDaoReason(const CDaoException& e);

// The user has read why the file is not used in this run: the message about what lay
// beside it after an interrupted write. Later failures on it need no message of their own.
bool ReasonAlreadyTold(const CDaoException& e);

// The message of that string id with the database's path and the reason filled in.
std::string DatabaseFailureText(unsigned messageId, const std::string& path, const CDaoException& e);
