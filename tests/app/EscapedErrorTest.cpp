// What the program says about an error that escaped an event handler.
#include <stdexcept>

#include <gtest/gtest.h>

#include "CDaoException.h"
#include "EscapedError.h"

namespace {

// An empty part is found in any text, which lets a table row leave its second phrase blank.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The errors are wrapped with make_exception_ptr, so nothing has to be thrown to test the
// messages. The database path may come from the quoted name in the description, as with 3044, or
// from the exception's third argument, as with 3027. Without a path, 3021 gets general wording
// with its number.
TEST(EscapedError, TheMessageNamesTheDatabaseAndTheError)
{
    const std::string path = "/home/anna/Kairoscope Shared/pKairos.mdb";
    const struct {
        std::exception_ptr error;
        std::string file;
        std::string phrases[2];
    } cases[] = {
        {std::make_exception_ptr(CDaoException(3044, "Couldn't find file '" + path + "'.")), path,
         {"Datenbank\n" + path + "\nist ein Fehler aufgetreten", "die Datei ist nicht vorhanden"}},
        {std::make_exception_ptr(CDaoException(3027, "Cannot update: the recordset is read-only.", path)), path,
         {"Datenbank\n" + path + "\nist ein Fehler aufgetreten", "die Datei ist schreibgeschützt"}},
        {std::make_exception_ptr(CDaoException(3021, "No current record.")), "",
         {"mit einer Datenbank ist ein Fehler", "Datenbankfehler 3021"}},
        {std::make_exception_ptr(std::out_of_range("vector::_M_range_check")), "",
         {"unerwarteter Fehler", "vector::_M_range_check"}},
        {std::make_exception_ptr(42), "", {"unbekannter Art", ""}},
    };
    for (const auto& c : cases) {
        const std::string text = EscapedErrorMessage(c.error);
        EXPECT_TRUE(Has(text, c.phrases[0])) << text;
        EXPECT_TRUE(Has(text, c.phrases[1])) << text;
        // This sentence is required whatever the kind of error, even for a thrown int.
        EXPECT_TRUE(Has(text, "Kairoscope arbeitet weiter")) << text;
        // The data layer's own words are English: none of them reaches the user.
        for (const char* english : {"Couldn't", "Cannot", "No current record"})
            EXPECT_FALSE(Has(text, english)) << text;
    }

    // The fatal message is tested with rows picked by index, so rows 0 and 4 must keep their
    // places in the table.
    const std::string fatal = FatalErrorMessage(cases[0].error);
    EXPECT_TRUE(Has(fatal, "muss wegen eines unerwarteten Fehlers beendet werden")) << fatal;
    EXPECT_TRUE(Has(fatal, path)) << fatal;
    EXPECT_FALSE(Has(fatal, "Couldn't")) << fatal;
    // Compared as a whole: an error of unknown kind adds no detail to the sentence.
    EXPECT_EQ(FatalErrorMessage(cases[4].error), "Kairoscope muss wegen eines unerwarteten Fehlers beendet werden.");
}

// A quoted part counts when it ends in ".mdb" in either letter case, and it may contain spaces.
// Other quoted names are passed over: 'Geburtsort' and 'Data' are skipped before '/x/pKairos.mdb'
// is taken. Empty quotes or a quote that is not closed give an empty result.
TEST(EscapedError, OnlyAQuotedDatabaseFileCountsAsTheFile)
{
    const struct {
        const char* description;
        const char* file;
    } cases[] = {
        {"The database '/tmp/a b/wOrte.MDB' cannot be read: file is not a database", "/tmp/a b/wOrte.MDB"},
        {"Item 'Geburtsort' not found in 'Data' of '/x/pKairos.mdb'.", "/x/pKairos.mdb"},
        {"Item 'Geburtsort' not found in this collection.", ""},
        {"Couldn't find file '': no database path is set.", ""},
        {"Couldn't open file '/k/pAlt.mdb'; it isn't a database.", "/k/pAlt.mdb"},
        {"unbalanced 'quote.mdb", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DatabaseFileOf(c.description), c.file) << c.description;
}

}  // namespace
