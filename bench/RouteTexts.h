#pragma once
// The long interpretation texts the user met, and the text database that holds them:
// shared by the benchmarks that open them inside the program and from outside.
#include <filesystem>
#include <string>

#include "CAstroDataBase.h"
#include "CDaoDatabase.h"
#include "CDaoTransaction.h"

namespace kzbench {

inline constexpr const char* kSunId = "001000000";
inline constexpr const char* kMoonId = "002000000";

// The text database at that path made anew: the Sun's meaning as given, the Moon's a line.
inline void StoreSunAndMoon(const std::string& path, const std::string& sunTitle, const std::string& sunText)
{
    std::filesystem::remove(path);
    CAstroDataBase creator;
    creator.m_strFilePath = path;
    creator.CreateTextTables();
    CDaoDatabase db;
    db.Open(path);
    CDaoTransaction transaction(db);
    db.Execute("INSERT INTO [AstroTexte] (TextID, Titel, Text) VALUES (?, ?, ?)",
               {COleVariant(std::string(kSunId)), COleVariant(sunTitle), COleVariant(sunText)});
    db.Execute("INSERT INTO [AstroTexte] (TextID, Titel, Text) VALUES (?, ?, ?)",
               {COleVariant(std::string(kMoonId)), COleVariant("Der Mond"), COleVariant("Eine Zeile.")});
    transaction.Commit();
}

// The long texts as the user met them: 0 some 3,400 short paragraphs (200 KB) of plain
// text, 1 the same as RTF, 2 one paragraph of 260 KB without a break.
inline std::string RouteText(int shape)
{
    if (shape == 2) {
        std::string text;
        while (text.size() < 260 * 1024)
            text += "Die Sonne im Löwen bedeutet Wärme und Großzügigkeit, sie strahlt und wärmt. ";
        return text;
    }
    const bool rtf = shape == 1;
    std::string text = rtf ? "{\\rtf1\\ansi\\ansicpg1252\\uc1{\\fonttbl{\\f1\\fnil\\fcharset0 Times New Roman;}}\r\n" : "";
    for (int n = 0; text.size() < 200 * 1024; ++n) {
        if (rtf)
            text += "\\pard\\plain\\f1\\fs24 Zeile " + std::to_string(n) + ": die {\\b Sonne} im L\\'f6wen gibt W\\'e4rme.\\par\r\n";
        else
            text += "Zeile " + std::to_string(n) + ": die Sonne im Löwen gibt Wärme und Licht.\r\n";
    }
    return rtf ? text + "}" : text;
}

}  // namespace kzbench
