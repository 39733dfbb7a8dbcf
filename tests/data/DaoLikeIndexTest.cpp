// A LIKE with a fixed beginning is answered through the index of a German text column;
// it must find exactly the rows a full scan finds.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CDaoDatabase.h"
#include "CDaoRecordset.h"
#include "CDaoTransaction.h"
#include "CLikeRange.h"
#include "MessageCapture.h"

namespace {

// Holds one indexed text column with place names that are close to each other. The tests run the
// same search with and without the index range and compare the rows.
class DaoLikeIndex : public testing::Test {
protected:
    void SetUp() override
    {
        m_db.Create(kztest::MakeTempDir("like") + "/w.mdb");
        m_db.Execute("CREATE TABLE Orte (OrtsNummer COUNTER, OrtsName TEXT(100), LandNummer LONG)");
        m_db.Execute("CREATE INDEX OrtsNameIndex ON Orte (OrtsName)");
        // The rows are inserted within one transaction and committed together at the end.
        CDaoTransaction t(m_db);
        // The names differ in case, in umlaut against plain vowel, in composed against combining
        // characters, in ß against ss, or in punctuation. An index range whose bounds order these
        // otherwise than LIKE compares them would lose rows.
        const char* const names[] = {
            "München", "MÜNCHEN", "münchen", "Mu\xCC\x88nchen" /* u + combining diaeresis */,
            "Munchen", "Münchberg", "Mün", "Bad", "Bad Homburg", "Bad Tölz", "bad kissingen", "Badenweiler",
            "Straße", "Strasse", "Straßburg", "O'Brien", "Äpfelbach", "äpfelbach", "Apfelbach", "Zwickau",
            "Überlingen", "uberlingen", "St. Gallen", "St Gallen", "*Stern", "12 Apostel", "", "Ärzte ohne*",
        };
        // The name is bound as a value, so the apostrophe in O'Brien needs no doubling.
        for (const char* name : names)
            m_db.Execute("INSERT INTO Orte (OrtsName, LandNummer) VALUES (?, 276)", {COleVariant(name)});
        // For a NULL name both LIKE and NOT LIKE yield NULL in SQL, so this row must stay out of
        // either result.
        m_db.Execute("INSERT INTO Orte (OrtsName, LandNummer) VALUES (NULL, 276)");
        t.Commit();
    }

    // Returns a multiset because the index may deliver rows in another order than the scan, while
    // a row lost or found twice must still show up as a difference.
    std::multiset<std::string> Found(const std::string& condition, const CDaoParameters& params)
    {
        CDaoRecordset rs(&m_db);
        rs.SetParameters(params);
        rs.Open(dbOpenSnapshot, "SELECT Orte.OrtsName FROM Orte WHERE " + condition);
        std::multiset<std::string> names;
        for (; !rs.IsEOF(); rs.MoveNext())
            names.insert(rs.GetFieldValue(0).AsText());
        return names;
    }

    CDaoDatabase m_db;
};

TEST_F(DaoLikeIndex, IndexedPrefixSearchFindsWhatAFullScanFinds)
{
    // Covers patterns with a fixed beginning, patterns without a wildcard, and patterns such as
    // "*ünchen" or "[MB]*" that start with a wildcard and so offer no beginning for a range.
    const char* const patterns[] = {"Mün*", "mün*", "MÜN*", "Mun*", "Mü?chen", "München", "Bad *", "bad*",
                                    "Bad", "Straß*", "Stras*", "O'*", "Äpf*", "äpfel*", "Über*", "St. *",
                                    "St*", "1*", "Ärzte ohne[*]", "Z", "*ünchen", "?ad", "[MB]*"};
    for (const char* pattern : patterns) {
        // "OrtsName || ''" is no plain column: the scan runs without the index range.
        const auto scanned = Found("(OrtsName || '') LIKE ?", {COleVariant(pattern)});
        EXPECT_EQ(Found("(((Orte.OrtsName) Like ?))", {COleVariant(pattern)}), scanned) << pattern;
        // The same pattern as a literal in the statement instead of a bound value. The apostrophe
        // in "O'*" has to be doubled here, or it would end the SQL string.
        EXPECT_EQ(Found("OrtsName LIKE '" + std::string(pattern == std::string("O'*") ? "O''*" : pattern) + "'", {}),
                  scanned)
            << pattern;
        // Under NOT the range must not narrow the search: for "Bad", the rows outside the range
        // are among those that NOT has to return.
        EXPECT_EQ(Found("NOT OrtsName LIKE ?", {COleVariant(pattern)}),
                  Found("NOT (OrtsName || '') LIKE ?", {COleVariant(pattern)}))
            << pattern;
    }
    // A range belongs to its own branch of the OR; applied to the whole condition it would drop
    // the rows of the other branch. "Badenweiler" is missing because it neither equals "Bad" nor
    // has a blank after it.
    EXPECT_EQ(Found("OrtsName LIKE ? OR OrtsName LIKE ?", {COleVariant("Bad"), COleVariant("Bad *")}),
              (std::multiset<std::string>{"Bad", "Bad Homburg", "Bad Tölz", "bad kissingen"}));

    // The comparisons above are only worth something if the range was really added.
    CDaoRecordset rs(&m_db);
    rs.SetParameters({COleVariant("Bad *")});
    rs.Open(dbOpenSnapshot, "SELECT OrtsName FROM Orte WHERE (((Orte.OrtsName) Like ?))");
    EXPECT_NE(rs.GetSQL().find("Orte.OrtsName >= ?"), std::string::npos) << rs.GetSQL();
}

TEST_F(DaoLikeIndex, FindFirstUsesTheSameRangeAndPrefixesStopAtTheFirstWildcard)
{
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenDynaset, "SELECT Orte.OrtsName, Orte.OrtsNummer FROM Orte WHERE (((Orte.LandNummer)=276)) "
                           "ORDER BY Orte.OrtsName;");
    // The pattern is in lower case and the stored name is not, so the lower bound of the range has
    // to ignore case as well.
    ASSERT_TRUE(rs.FindFirst("OrtsName like ?", {COleVariant("münch*")}));
    EXPECT_EQ(rs.GetFieldValue(0).AsText(), "Münchberg");  // sorts before München
    EXPECT_FALSE(rs.FindFirst("OrtsName like ?", {COleVariant("Xanten*")}));

    struct Case {
        const char* pattern;
        const char* prefix;
    };
    // A bracket around one character makes it literal: "[[]" gives "[" and "[*]" gives "*", and
    // the prefix goes on after it. A set such as "[AB]" or "[A-C]" could be several characters and
    // ends the prefix, as do "?", "#" and "*".
    const Case cases[] = {{"Bad *", "Bad "}, {"M?n", "M"}, {"#1", ""}, {"[A-C]x", ""}, {"Ulm", "Ulm"},
                          {"Ninguno [[]CERESO]*", "Ninguno [CERESO]"}, {"[*] *", "* "}, {"[AB]", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(CLikeRange::LiteralPrefix(c.pattern), c.prefix) << c.pattern;
}

}  // namespace
