// The program's command line.
#include <gtest/gtest.h>

#include "CommandLine.h"

namespace {

using Action = CommandLine::Action;

// A table of accepted argument lists, each parsed and compared with the expected action, splash
// flag and person number. An empty list is valid and gives Action::Nothing with the splash shown.
// The number may stand before or after "/p", and "nologo" works with either "/" or "-".
TEST(CommandLine, AcceptedForms)
{
    const struct {
        std::vector<std::string> args;
        Action action;
        bool splash;
        std::string id;
    } cases[] = {
        {{}, Action::Nothing, true, ""},
        {{"/nologo"}, Action::Nothing, false, ""},
        {{"-nologo"}, Action::Nothing, false, ""},
        {{"4711"}, Action::Open, true, "4711"},
        {{"/nologo", "70000"}, Action::Open, false, "70000"},
        {{"/p", "12"}, Action::Print, true, "12"},
        {{"12", "/p"}, Action::Print, true, "12"},
    };
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(c.args);
        // The parser's own message is streamed, so a row that is wrongly refused shows the reason
        // in the test log.
        EXPECT_EQ(cl.action, c.action) << cl.error;
        EXPECT_EQ(cl.showSplash, c.splash);
        EXPECT_EQ(cl.personId, c.id);
    }
}

// "/pt" reads its values by position: person number, printer, driver, port. The printer name holds
// an umlaut and a space and has to come through unchanged as one argument.
TEST(CommandLine, PrintToTakesPrinterDriverAndPort)
{
    const CommandLine cl = ParseCommandLine({"/pt", "12", "Büro Drucker", "cups", "usb0"});
    ASSERT_EQ(cl.action, Action::PrintTo) << cl.error;
    EXPECT_EQ(cl.personId, "12");
    EXPECT_EQ(cl.printer, "Büro Drucker");
    EXPECT_EQ(cl.driver, "cups");
    EXPECT_EQ(cl.port, "usb0");
}

// A target ending in ".pdf", in either letter case, makes driver and port optional. Giving them
// anyway still counts as a PDF file, while "Büro" with the same two values is a real printer.
TEST(CommandLine, PrintToAPdfFileNeedsNoDriverOrPort)
{
    const struct {
        std::vector<std::string> args;
        bool pdf;
    } cases[] = {
        {{"/pt", "17", "radix.pdf"}, true},
        {{"/pt", "17", "/tmp/Ausdrucke/Radix Anna.PDF"}, true},
        {{"/pt", "17", "a.pdf", "cups", "usb0"}, true},
        {{"/pt", "17", "Büro", "cups", "usb0"}, false},
        {{"/p", "17"}, false},
    };
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(c.args);
        // A refused line stops the test here, so the PDF check below runs on an accepted command
        // line.
        ASSERT_NE(cl.action, Action::Refused) << cl.error;
        EXPECT_EQ(cl.personId, "17");
        EXPECT_EQ(PrintsToPdfFile(cl), c.pdf) << c.args.back();
    }
}

TEST(CommandLine, RefusedWithAGermanMessageNamingTheArgument)
{
    const struct {
        std::vector<std::string> args;
        // The argument that the message has to quote. With surplus or missing values it is the
        // last one given: "12", "13" names "13", and "/p" alone names "/p".
        const char* named;
        const char* phrase;
    } cases[] = {
        {{"C:\\Daten\\x.kzd"}, "C:\\Daten\\x.kzd", "Doppelpunkt"},
        {{"/nologo", "http://x"}, "http://x", "Doppelpunkt"},
        {{"/dde"}, "/dde", "nur unter Windows"},
        {{"/Embedding"}, "/Embedding", "nur unter Windows"},
        {{"/regserver"}, "/regserver", "nur unter Windows"},
        {{"/x"}, "/x", "Unbekannter Schalter"},
        {{"Meier"}, "Meier", "keine Personennummer"},
        {{"12", "13"}, "13", "zu viel oder zu wenig"},
        {{"/p"}, "/p", "zu viel oder zu wenig"},
        {{"/pt", "12", "Drucker"}, "Drucker", "vier Angaben"},
        {{"/pt", "12", ".pdf"}, ".pdf", "vier Angaben"},
        {{"/pt", "12", "a.pdf", "cups"}, "cups", "vier Angaben"},
    };
    // Both texts are searched for as parts of the message, so its other wording may change without
    // breaking a row. A bare ".pdf" has no file name before the ending and is refused like a
    // printer without driver and port.
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(c.args);
        EXPECT_EQ(cl.action, Action::Refused) << c.named;
        EXPECT_NE(cl.error.find(c.named), std::string::npos) << cl.error;
        EXPECT_NE(cl.error.find(c.phrase), std::string::npos) << cl.error;
    }
}

}  // namespace
