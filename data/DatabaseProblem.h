#pragma once
// A database failure as the user reads it: the German message of the action, the file's
// path and the reason in German (write-protected, in use by another program, gone, ...).
#include <string>

class CDaoException;

// The reason of the failure, for the end of a sentence ("die Datei ist schreibgeschützt").
std::string DatabaseProblemReason(const CDaoException& e);
// The message of string messageId, whose two %s take the path and the reason.
std::string DatabaseProblemText(unsigned messageId, const std::string& path, const CDaoException& e);
