#pragma once
// What the program says about an error that no command caught on its way out of an event
// handler: a database error in German with the database's file where the error names it,
// any other error with its description. The program keeps running after it; only an error that
// escapes the whole program ends it.
#include <exception>
#include <string>

// The German message for an error after which the program keeps running.
std::string EscapedErrorMessage(std::exception_ptr error);
// The German message for an error that ends the program.
std::string FatalErrorMessage(std::exception_ptr error);

// The database file an error description names ('…/p.mdb'); empty when it names none.
std::string DatabaseFileOf(const std::string& description);
