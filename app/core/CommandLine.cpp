/*
 * Turns the arguments into a CommandLine and stops at the first rule broken. Colons and Windows
 * switches are rejected first, then wxCmdLineParser separates switches from parameters, and the
 * number of parameters must fit the switch found before any value is stored. A refusal is built
 * afresh by Refuse, so it carries no half-filled person or printer.
 */
#include "CommandLine.h"

#include <algorithm>
#include <cctype>

#include <wx/cmdline.h>
#include <wx/msgout.h>

#include "FormatText.h"
#include "StringTable.h"
#include "AppStringIds.h"

namespace {

bool IsWindowsOnlySwitch(std::string arg)
{
    if (arg.size() < 2 || (arg[0] != '/' && arg[0] != '-'))
        return false;
    arg.erase(0, 1);
    std::transform(arg.begin(), arg.end(), arg.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const char* const kSwitches[] = {"dde",       "automation", "embedding",
                                            "regserver", "unregserver", "register",
                                            "unregister", "pt:", "dde:"};
    // Compares the whole lower-case word without its first character: "/DDE" is caught, "/ddex"
    // goes on to the parser.
    return std::find(std::begin(kSwitches), std::end(kSwitches), arg) != std::end(kSwitches);
}

bool IsPersonId(const std::string& text)
{
    // Only length and digits are tested; "0012" passes and is kept as text with its zeros.
    return !text.empty() && text.size() <= 10 &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

CommandLine Refuse(unsigned id, const std::string& arg)
{
    CommandLine result;
    result.action = CommandLine::Action::Refused;
    result.error = FormatText(LoadKzString(id), arg);
    return result;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        // The colon test comes first, so "/dde:x" is answered with the colon message and not the
        // switch message.
        if (arg.find(':') != std::string::npos)
            return Refuse(IDS_CMDLINE_COLON, arg);
        if (IsWindowsOnlySwitch(arg))
            return Refuse(IDS_CMDLINE_WINDOWS_SWITCH, arg);
    }

    static const wxCmdLineEntryDesc kEntries[] = {
        {wxCMD_LINE_SWITCH, "nologo", nullptr, "ohne Startbild", wxCMD_LINE_VAL_NONE, 0},
        {wxCMD_LINE_SWITCH, "p", nullptr, "drucken", wxCMD_LINE_VAL_NONE, 0},
        {wxCMD_LINE_SWITCH, "pt", nullptr, "auf einem Drucker drucken", wxCMD_LINE_VAL_NONE, 0},
        {wxCMD_LINE_PARAM, nullptr, nullptr, "ID", wxCMD_LINE_VAL_STRING,
         wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE},
        {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0}};

    // An absolute PDF path starts like a switch: it stands in the parser's place as a
    // plain word and comes back afterwards.
    std::vector<std::string> pdfPaths;
    // The parser skips the first entry as the program name; without it the first real argument
    // would be lost.
    std::vector<std::wstring> wide{L"Kairoscope40"};
    for (const std::string& arg : args) {
        if (arg.size() > 5 && arg[0] == '/' && wxString::FromUTF8(arg).Lower().EndsWith(".pdf")) {
            wide.push_back(L"pdf-path-" + std::to_wstring(pdfPaths.size()));
            pdfPaths.push_back(arg);
            continue;
        }
        wide.push_back(wxString::FromUTF8(arg).ToStdWstring());
    }
    // The pointers lead into the strings of wide, so wide must be complete before this loop and
    // stay unchanged until the parser has taken the arguments.
    std::vector<wchar_t*> argv;
    for (std::wstring& w : wide)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    // The parser prints its own English complaints; ours are German and come below.
    class Silent : public wxMessageOutput {
        void Output(const wxString&) override {}
    };
    Silent silent;
    // The message target is global and silent is a local object: the previous target has to be
    // back before this function returns.
    wxMessageOutput* previous = wxMessageOutput::Set(&silent);
    wxCmdLineParser parser;
    parser.SetCmdLine(static_cast<int>(wide.size()), argv.data());
    parser.SetDesc(kEntries);
    parser.SetSwitchChars("-/");
    parser.DisableLongOptions();
    // Parse answers 0 for success; false keeps it from printing the usage text.
    const int parsed = parser.Parse(false);
    wxMessageOutput::Set(previous);
    if (parsed != 0) {
        // The parse result does not name the argument at fault, so the last switch-like word
        // outside the accepted spellings is named, or else the first argument. args is not empty
        // here, since an empty line parses without error.
        std::string unknown;
        for (const std::string& arg : args)
            if (!arg.empty() && (arg[0] == '/' || arg[0] == '-') && arg != "/nologo" &&
                arg != "-nologo" && arg != "/p" && arg != "-p" && arg != "/pt" && arg != "-pt")
                unknown = arg;
        return Refuse(IDS_CMDLINE_UNKNOWN, unknown.empty() ? args.front() : unknown);
    }

    CommandLine result;
    result.showSplash = !parser.Found("nologo");
    std::vector<std::string> params;
    for (size_t i = 0; i < parser.GetParamCount(); ++i) {
        std::string param = parser.GetParam(i).utf8_string();
        // The number in the placeholder is the position in pdfPaths: "pdf-path-0" turns back into
        // the first path set aside.
        for (std::size_t n = 0; n < pdfPaths.size(); ++n)
            if (param == "pdf-path-" + std::to_string(n))
                param = pdfPaths[n];
        params.push_back(param);
    }

    const bool print = parser.Found("p");
    const bool printTo = parser.Found("pt");
    if (print && printTo)
        return Refuse(IDS_CMDLINE_UNKNOWN, "/p /pt");
    // A PDF file needs no driver and no port: "/pt <ID> file.pdf" is whole.
    const bool pdfTarget = printTo && params.size() == 2 && params[1].size() > 4 &&
                           wxString::FromUTF8(params[1]).Lower().EndsWith(".pdf");
    // An ID and a PDF file make 2, an ID with printer, driver and port 4, and everything else with
    // a switch or a parameter 1. So "/p" alone wants 1, has 0 and is refused, while a line without
    // either wants 0.
    const std::size_t wanted = pdfTarget ? 2 : printTo ? 4 : params.empty() && !print ? 0 : 1;
    if (params.size() != wanted)
        return Refuse(printTo ? IDS_CMDLINE_PRINTTO_ARGS : IDS_CMDLINE_TOO_MANY,
                      params.empty() ? std::string(print ? "/p" : "") : params.back());
    // Only a line without a print switch gets here empty; its action stays Nothing, and showSplash
    // still follows "/nologo".
    if (params.empty())
        return result;
    if (!IsPersonId(params[0]))
        return Refuse(IDS_CMDLINE_NOT_AN_ID, params[0]);
    result.personId = params[0];
    result.action = printTo ? CommandLine::Action::PrintTo
                    : print ? CommandLine::Action::Print
                            : CommandLine::Action::Open;
    if (printTo) {
        // For a PDF target this is the file's path, and driver and port stay empty.
        result.printer = params[1];
        if (!pdfTarget) {
            result.driver = params[2];
            result.port = params[3];
        }
    }
    return result;
}

bool PrintsToPdfFile(const CommandLine& line)
{
    // The length test keeps substr in range and asks for a name before the ending: "a.pdf"
    // qualifies, ".pdf" alone does not.
    if (line.action != CommandLine::Action::PrintTo || line.printer.size() <= 4)
        return false;
    std::string ending = line.printer.substr(line.printer.size() - 4);
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending == ".pdf";
}
