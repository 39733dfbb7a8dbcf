// Splitting a shown text into the title and text of its record on saving.
#include <gtest/gtest.h>

#include "TextSplit.h"

namespace {

TEST(TextSplit, FirstLineIsTitleRestIsText)
{
    const struct {
        const char* content;
        const char* title;
        const char* text;
    } cases[] = {
        {"Sonne im Widder\r\n\r\nTatkraft.", "Sonne im Widder", "Tatkraft."},
        {"Titel\nErste Zeile\n\nZweite Zeile\n", "Titel", "Erste Zeile\n\nZweite Zeile\n"},
        {"ohne Zeilenende", "", "ohne Zeilenende"},
        // One line and its line end: the title is stored once, the text stays empty.
        {"Nur ein Titel\r\n", "Nur ein Titel", ""},
        {"Nur ein Titel\n\n", "Nur ein Titel", ""},
        // Empty lines beyond the one between title and text are the user's.
        {"Titel\n\n\nText nach einer Leerzeile", "Titel", "\nText nach einer Leerzeile"},
        {"Titel\r\n\r\n\r\n\r\nText", "Titel", "\r\n\r\nText"},
        {"Nur ein Titel\n\n\n", "Nur ein Titel", "\n"},
        {"\r\nText ohne Titel", "", "Text ohne Titel"},
        {"", "", ""},
        {"Größe\r\nÜbermut", "Größe", "Übermut"},
    };
    for (const auto& c : cases) {
        const TextSplit split(c.content);
        EXPECT_EQ(split.Title(), c.title) << c.content;
        EXPECT_EQ(split.Text(), c.text) << c.content;
    }
}

TEST(TextSplit, PositionsCountCharactersOfTheControl)
{
    // The control selects by characters: "Größe" is five of them, seven UTF-8 bytes.
    const TextSplitPositions wide = TextSplit::Find(std::wstring_view(L"Größe\r\nÜbermut"));
    EXPECT_EQ(wide.titleEnd, 5u);
    EXPECT_EQ(wide.textStart, 7u);
    const TextSplitPositions bytes = TextSplit::Find(std::string_view("Größe\r\nÜbermut"));
    EXPECT_EQ(bytes.titleEnd, 7u);
    EXPECT_EQ(bytes.textStart, 9u);
    const TextSplitPositions none = TextSplit::Find(std::wstring_view(L"eine Zeile"));
    EXPECT_EQ(none.titleEnd, 0u);
    EXPECT_EQ(none.textStart, 0u);
}

}  // namespace
