#pragma once
// The program's command line: "Kairoscope40 [/nologo] [<ID> | /p <ID> |
// /pt <ID> <printer> <driver> <port> | /pt <ID> <file.pdf>]". An ID opens that person's
// chart; /p prints it, /pt prints it on the named printer or into the PDF file; /nologo starts without the splash window. The
// switches of the program's Windows origin (/dde, /Embedding, /Automation, /regserver
// and their kind) have no meaning here and are refused, as is any argument holding a
// ':' (a drive, device or URL form that names no person).
#include <string>
#include <vector>

struct CommandLine {
    enum class Action { Nothing, Open, Print, PrintTo, Refused };
    Action action = Action::Nothing;
    bool showSplash = true;
    std::string personId;          // Open, Print, PrintTo
    std::string printer, driver, port;  // PrintTo
    std::string error;             // Refused: a German sentence naming the argument
};

// A /pt printer that names a ".pdf" file (any case) prints into that file.
bool PrintsToPdfFile(const CommandLine& line);

// Parses the arguments after the program name. Both '/' and '-' start a switch.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
