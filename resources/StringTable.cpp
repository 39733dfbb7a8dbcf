/*
 * Maps numeric ids to the program's German texts, file names, format strings and single glyph
 * characters, held in one constant array ordered by id. A compile-time check guards that order,
 * because the lookup is a binary search. Both public calls go through the same search: one turns a
 * miss into an empty string, the other reports whether the id exists. Nothing changes at run time,
 * so the calls may come in any order.
 */
#include "StringTable.h"

#include <algorithm>
#include <iterator>

namespace {

// One row of the table. The ids have gaps, for example 132 is followed by 135, so a row's position
// says nothing about its id.
struct Entry {
    unsigned id;
    // Points to a string literal, so it stays valid for the whole run and is never freed. Several
    // texts are printf-style patterns whose placeholders fix the arguments: 7239 takes two
    // strings, 9803 two integers, in the order of the German sentence.
    const char* text;
};

// Sorted by id. Aspect glyphs are characters of the symbol font "Glyphwerk".
constexpr Entry kStrings[] = {
    {130, "Radix"},
    {131, "Solar"},
    {132, "Lunar"},
    {135, "Synastrie"},
    {136, "Kombin"},
    {137, "Komposit"},
    {139, "Haus"},
    {140, "1. Haus"},
    {141, "2. Haus"},
    {142, "3. Haus"},
    {143, "4. Haus"},
    {144, "5. Haus"},
    {145, "6. Haus"},
    {146, "7. Haus"},
    {147, "8. Haus"},
    {148, "9. Haus"},
    {149, "10. Haus"},
    {150, "11. Haus"},
    {151, "12. Haus"},
    {152, "Widder"},
    {153, "Stier"},
    {154, "Zwilling"},
    {155, "Krebs"},
    {156, "Löwe"},
    {157, "Jungfrau"},
    {158, "Waage"},
    {159, "Skorpion"},
    {160, "Schütze"},
    {161, "Steinbock"},
    {162, "Wassermann"},
    {163, "Fische"},
    {164, "Sonne"},
    {165, "Mond"},
    {166, "Merkur"},
    {167, "Venus"},
    {168, "Mars"},
    {169, "Jupiter"},
    {170, "Saturn"},
    {171, "Uranus"},
    {172, "Neptun"},
    {173, "Pluto"},
    {174, "Chiron"},
    {175, "Lilith"},
    {176, "Mondknoten"},
    {177, "Glückspunkt"},
    {178, "Aszendent"},
    {179, "Medium Coeli"},
    {193, "Sonne"},
    {194, "Mond"},
    {195, "Merkur"},
    {196, "Venus"},
    {197, "Mars"},
    {198, "Jupiter"},
    {199, "Saturn"},
    {200, "Uranus"},
    {201, "Neptun"},
    {202, "Pluto"},
    {203, "Chiron"},
    {204, "Lilith"},
    {205, "Mondknoten"},
    {206, "Glückspunkt"},
    {207, "Aszendent"},
    {208, "Medium Coeli"},
    {606, "Konjunktion"},
    {607, "Opposition"},
    {608, "Quadrat"},
    {609, "Trigon"},
    {610, "Sextil"},
    {611, "Halb-Sextil"},
    {612, "Quincunx"},
    {613, "Halb-Quadrat"},
    {614, "3/2-Quadrat"},
    {615, "Quintil"},
    {616, "Biquintil"},
    {617, "@"},
    {618, "A"},
    {619, "B"},
    {620, "C"},
    {621, "F"},
    {622, "D"},
    {623, "E"},
    {624, "G"},
    {625, "H"},
    {626, "J"},
    {627, "I"},
    {640, "Placidus"},
    {641, "Koch"},
    {642, "Regiomontanus"},
    {643, "Campanus"},
    {644, "Vehlow"},
    {645, "Equal"},
    {825, "Lebensjahr"},
    {829, "kz40ger.adb"},
    {836, "kz40ger.adb"},
    {837, "Kinder"},
    {3996, "kz98ger.mdb"},
    {3997, "KZ98Texte.mdb"},
    {4895, "Software\\Kairoscope\\Kairoscope40ger"},
    {7082, "GER"},
    {7106, "%m/%d/%Y %H:%M:%S"},
    {7107, "SELECT %s.TTVerweis, Zeitzonen.ZZonenCode, Zeitzonen.PLUSMIN, Zeitzonen.ZUnterschied FROM %s INNER JOIN Zeitzonen ON %s.ZZonenNummer = Zeitzonen.ZZonenNummer WHERE (((%s.WDatum)<=#%s#) AND ((%s.TTNummer)=%d)) ORDER BY %s.WDatum"},
    {7114, "Sternzeit"},
    {7189, "Geburts-Horoskop"},
    {7195, "Transit"},
    {7239, "vom %s bis %s"},
    {7249, "Kinder.adb"},
    {7252, "Kinder.adb"},
    {9300, "Die Personen-Datenbank wurde nicht gefunden. Erwartet wird eine Datei \"p*.mdb\" im Ordner\n%s"},
    {9301, "Die Datenbank\n%s\nlässt sich nicht lesen und wurde übersprungen:\n%s"},
    {9302, "%d Datumsangaben der Personen-Datenbank ließen sich nicht lesen. Sie stehen unverändert als Text in der Tabelle und sollten von Hand berichtigt werden:%s"},
    {9303, "Die Datei \"%s\" konnte nicht in den gemeinsamen Datenordner kopiert werden:\n%s"},
    {9304, "%d Einträge der AAF-Datei wurden nicht übernommen, weil ihnen lesbare Koordinaten oder ein lesbares Geburtsdatum fehlen:%s"},
    {9305, "Die Texte aus \"%s\" konnten nicht übernommen werden; die alte Datei bleibt erhalten:\n%s"},
    {9306, "Die Aktualisierung der Datenbank\n%s\nwurde abgebrochen; die Datenbank bleibt unverändert:\n%s"},
    {9307, "Die Personen aus der AAF-Datei konnten nicht gespeichert werden; die Datenbank bleibt unverändert:\n%s"},
    {9650, "Die Symbolschrift „Glyphwerk“ wurde nicht gefunden:\n%s\nAstrologische Zeichen werden ohne sie nicht richtig dargestellt."},
    {9651, "Die Symbolschrift „Glyphwerk“ konnte nicht geladen werden:\n%s\nAstrologische Zeichen werden ohne sie nicht richtig dargestellt."},
    {9720, "Die Grafik konnte nicht als GIF-Datei gespeichert werden:\n%s\nEine vorhandene Datei dieses Namens bleibt unverändert."},
    {9800, "Die Solar-Wiederkehr %d ließ sich nicht bestimmen. Gezeigt wird das Radix."},
    {9801, "Die Lunar-Wiederkehr ließ sich nicht bestimmen. Gezeigt wird das Radix."},
    {9802, "Die Lunar-Wiederkehren des Jahres %d ließen sich nicht alle bestimmen. Die Liste endet mit der letzten gefundenen."},
    {9803, "Der Zeitraum umfasst %d Schritte; berechnet werden höchstens %d. Bitte einen kürzeren Zeitraum oder einen größeren Schritt wählen."},
    {9804, "Bitte zuerst den laufenden Planeten, den Radixpunkt und den Aspekt oder das Haus auswählen."},
    {9805, "Für %s zwischen %s und %s ist der Orbis 0°. Ein Aspekt ohne Orbis wird nie erreicht; bitte die Orbentabelle prüfen."},
    {9806, "%s: %s zu %s wird in den %d Jahren nach dem %s nicht erreicht. Die Suche wurde beendet."},
    {9807, "%s erreicht das %s in den %d Jahren nach dem %s nicht. Die Suche wurde beendet."},
    {9808, "Die Stellung von %s lässt sich am %s nicht berechnen. Die Suche wurde beendet."},
    {9809, "Die Ephemeride braucht einen Schritt größer als 0. Es wurde nichts berechnet."},
    {9810, "Anfang oder Ende der Ephemeride ist kein gültiges Datum. Es wurde nichts berechnet."},
    {9811, "Die Ephemeride hätte mehr als %d Zeilen. Bitte einen kürzeren Zeitraum oder einen größeren Schritt wählen."},
    {32708, "Sekundär-Direktionen"},
};

// Stops the build when a row is put in the wrong place, where the binary search could miss ids
// that are present. Only a row with a smaller id than the one before it is rejected; equal
// neighbours pass, and Find would then return the first of them.
static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const Entry& a, const Entry& b) { return a.id < b.id; }),
              "string table must stay sorted by id");

// Returns the row of the id, or null when there is none. The pointer leads into the constant array
// and is not the caller's to free.
const Entry* Find(unsigned id)
{
    // Finds the first row whose id is not below the one asked for. The lambda takes a row and a
    // bare number because lower_bound passes the element first and the searched value second.
    auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                               [](const Entry& e, unsigned v) { return e.id < v; });
    // Without an exact match the search stops at the next larger id, or at the end when all ids
    // are smaller. Asking for 133 stops at 135 and gives null; 40000 reaches the end, which must
    // be tested first because it cannot be dereferenced.
    return (it != std::end(kStrings) && it->id == id) ? it : nullptr;
}

}  // namespace

// Gives the caller a string of its own. A missing id is not reported as an error, so a caller that
// must notice one asks HasKzString.
std::string LoadKzString(unsigned id)
{
    const Entry* e = Find(id);
    // The empty literal replaces the null case, since a std::string must not be built from a null
    // pointer.
    return e ? e->text : "";
}

bool HasKzString(unsigned id) { return Find(id) != nullptr; }
