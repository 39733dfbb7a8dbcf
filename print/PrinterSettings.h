#pragma once
// The settings of printing that outlive a print job: the printer font, the paper
// margins and the options word of the last confirmed print-option dialog. Font and
// margins are kept in the settings file as the 60-byte font record and the 16-byte
// rectangle the program has always written.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "KzTypes.h"
#include "PageCanvas.h"

// The stored printer font, field for field as it is written.
struct PrinterLogFont {
    std::int32_t lfHeight = -16;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 400;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 1;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    std::array<char, 32> lfFaceName{'A', 'r', 'i', 'a', 'l'};

    static constexpr std::size_t kStoredSize = 60;
    // The heights (either sign) a printout takes: 6 to 128 units, 4.5 to 96 points, the
    // sizes a font dialog offers.
    static constexpr std::int32_t kMinHeight = 6, kMaxHeight = 128;
    bool HasPrintableHeight() const;
    std::vector<std::uint8_t> ToBytes() const;
    // False (and nothing changed) unless the bytes are a whole record.
    bool FromBytes(const std::vector<std::uint8_t>& bytes);
    std::string FaceName() const;
    void SetFaceName(const std::string& face);
    // The font of this record at the given height.
    PageFont ToPageFont(int height) const;
};

extern DWORD g_dwPrintOptions;
extern PrinterLogFont g_lfPrinterFont;
// Hundredths of a millimetre: left, top, right, bottom margin.
extern PageRect g_rcPaperMargins;
extern PageRect g_rcPrintable;
// The colour choice and the line-width slider (1..3) of the last print-option dialog.
extern BOOL g_bDialogColour;
extern int g_nChartScale;

inline void SetPrintOptions(DWORD options) { g_dwPrintOptions = options; }
inline DWORD GetPrintOptions() { return g_dwPrintOptions; }

// Reads "PrinterFont" and "PaperMargins"; a value that is missing or of the wrong size
// leaves its global as it is. A font height outside the printable ones reads as the
// default font's, margins and weight are taken within what a page can use.
void LoadPrinterSettings();
// Writes both values; false when the settings file could not be written.
bool SavePrinterSettings();

// The options word an option dialog keeps under its own value name
// ("PrintRadixDialogOptions" ...); the default word when it has none yet.
DWORD LoadDialogOptions(const std::string& valueName);
bool SaveDialogOptions(const std::string& valueName, DWORD options);
