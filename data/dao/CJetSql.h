#pragma once
// The program's statements are written in the Jet dialect; SQLite reads most of it as it
// stands. This turns a Jet statement into tokens of SQLite text, translating what differs:
//   [name]             -> "name"
//   "text"             -> 'text'          (Jet's double quotes delimit texts)
//   #07/15/1990 14:30# -> '1990-07-15 14:30:00'  (month first, as Jet reads it)
//   True / False       -> (-1) / 0
//   DISTINCTROW        -> (dropped: over the rows of one table it removes nothing)
//   a & b              -> a || b
//   a Mod b            -> a % b
//   ?                  -> ?N              (numbered, so that pieces can be joined)
// LIKE keeps its Jet wildcards; the connection's LIKE reads them (CGermanCollation).
// Column types in CREATE TABLE and ALTER TABLE ... ADD are mapped to the layer's types
// (TEXT(50) -> VARCHAR(50) COLLATE GERMAN_CI, COUNTER -> INTEGER PRIMARY KEY AUTOINCREMENT).
#include <cstddef>
#include <string>
#include <vector>

#include "COleDateTime.h"

struct JetToken {
    enum Type { Space, Word, Name, String, Number, Param, Symbol };
    Type type = Symbol;
    std::string text;  // SQLite text of the token
    std::string key;   // Word: upper case; Name: the bare name; otherwise the text
    int depth = 0;     // parentheses around the token ("(" and ")" count as outside)

    bool Is(const char* word) const { return type == Word && key == word; }
    bool IsSymbol(const char* symbol) const { return type == Symbol && text == symbol; }
    bool IsIdentifier() const { return type == Word || type == Name; }
};

using JetTokens = std::vector<JetToken>;

class CJetSql {
public:
    // Translates a Jet statement (or a piece: filter, sort, criterion). The "?" become
    // ?firstParam, ?firstParam+1, ...; paramCount receives how many there were.
    // Throws CDaoException (DaoError::kSyntax) for an unclosed text, name or date.
    static JetTokens Translate(const std::string& jet, int firstParam = 1, int* paramCount = nullptr);
    // The translated text of a whole statement, column types of DDL included.
    static std::string TranslateStatement(const std::string& jet, int* paramCount = nullptr);
    // Tokens of SQLite text as it stands, nothing translated.
    static JetTokens Tokenize(const std::string& sqlite);

    static std::string Join(const JetTokens& tokens, std::size_t begin = 0,
                            std::size_t end = static_cast<std::size_t>(-1));
    // Index of the next token at or after from that is not a blank; tokens.size() if none.
    static std::size_t NextSolid(const JetTokens& tokens, std::size_t from);
    // The first token at depth 0 after from that is the word; tokens.size() if none.
    static std::size_t FindTopWord(const JetTokens& tokens, std::size_t from, const char* word);

    // Reads the inside of a #...# literal; false when it is no date.
    static bool ParseDateLiteral(const std::string& inner, COleDateTime& value);
    static std::string QuoteName(const std::string& name);  // "name"
    static std::string QuoteText(const std::string& text);  // 'text'

    // Maps the column types of CREATE TABLE / ALTER TABLE ADD tokens in place.
    static void TranslateDdl(JetTokens& tokens);
};
