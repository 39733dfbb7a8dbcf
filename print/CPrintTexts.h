#pragma once
// Where the text pages find their texts: the interpretation texts of one text table by
// their text numbers.
#include <memory>
#include <string>

class CPrintTexts {
public:
    virtual ~CPrintTexts() = default;
    // Title and text of the text number as plain text; false when the table has no row.
    virtual bool Find(int a, int b, int c, std::string& title, std::string& text) = 0;
};

// The texts of the text table of the given print kind in the chart's text database.
// Null, after a German message naming the database, when it cannot be opened.
std::unique_ptr<CPrintTexts> OpenPrintTexts(int printKind);
