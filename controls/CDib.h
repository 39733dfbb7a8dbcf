#pragma once
// One device-independent bitmap: info header, colour table and pixel rows, read from and
// written to BMP files. The reader checks every size and offset against the file and
// refuses, with a message, what it cannot read; nothing reads or writes past a buffer.
//
// Reading understands the 12-byte core header and info headers of 40 bytes and more
// (the V4 and V5 headers included: the colour table follows the header's own size),
// 1, 4, 8, 16, 24 and 32 bits per pixel, uncompressed or with bit-field masks, rows
// bottom-up or top-down (negative height). Writing gives the standard layout: 14-byte
// file header, 40-byte info header, colour table, rows.
//
// Drawing lives with the windows (DibBitmap.h); this class needs no display.
#include <cstdint>
#include <string>
#include <vector>

#include "KzRect.h"
#include "KzTypes.h"
#include "PackedDib.h"

class CDib {
public:
    CDib() = default;
    // A bitmap of the size and bit count, every pixel 0 and every colour black; topDown
    // stores the rows top row first (a negative height in the header).
    CDib(KzSize size, int bitCount, bool topDown = false);

    void Empty();
    bool IsEmpty() const { return m_bits.empty() && m_header.bitCount == 0; }

    // A packed bitmap (header, colour table, rows in one block), copied.
    BOOL AttachMemory(const void* packedDib, std::size_t size);
    // A BMP file, read whole. A missing or empty file: "Empty bitmap file"; a file that
    // does not start with "BM": "Invalid bitmap file"; damage: a German message naming it.
    BOOL AttachMapFile(const std::string& path);
    // Writes the bitmap as a BMP file and keeps it.
    BOOL CopyToMapFile(const std::string& path);
    BOOL Read(const std::string& path) { return AttachMapFile(path); }
    BOOL Write(const std::string& path) const;
    // The file's bytes, for a reader that has them in memory; name is for messages.
    BOOL ReadBytes(const std::vector<std::uint8_t>& file, const std::string& name);
    std::vector<std::uint8_t> FileBytes() const;

    // (width, height), height positive also for a top-down bitmap; (0, 0) when empty.
    KzSize GetDimensions() const;
    int GetBitCount() const { return m_header.bitCount; }
    bool IsTopDown() const { return m_header.height < 0; }
    // Palettes do not exist on a true-colour display: there is nothing to realize.
    UINT UsePalette() const { return 0; }

    int GetColorTableEntries() const { return static_cast<int>(m_colors.size()); }
    std::uint32_t GetImageSize() const { return static_cast<std::uint32_t>(m_bits.size()); }
    // Colour-table entry as 0x00RRGGBB.
    std::uint32_t GetColor(int index) const;
    void SetColor(int index, std::uint32_t rgb);
    // The bytes of pixel row y, counted from the top of the picture.
    std::uint8_t* Row(int y);
    const std::uint8_t* Row(int y) const;
    // Bytes of one stored row (padded to 4).
    std::size_t RowSize() const;

    // The picture as RGB bytes, top row first, 3 bytes a pixel. An index beyond the
    // colour table reads black.
    std::vector<std::uint8_t> ToRgb() const;

    // Why the last read failed, empty after a success.
    const std::string& LastError() const { return m_strError; }

    // Colour-entry count for a bit count: clrUsed when set, else 2, 16, 256 for 1, 4, 8.
    static int CountColorEntries(int bitCount, std::uint32_t clrUsed);

private:
    BOOL Fail(const std::string& message, bool german, const std::string& name);
    // The info header, colour table and rows from a block of `available` bytes whose
    // rows start bitsAt bytes in; false with the reason in why.
    bool ParseInfo(const std::uint8_t* info, std::size_t available, std::size_t bitsAt,
                   std::string& why);
    std::uint32_t PixelRgb(const std::uint8_t* row, int x) const;

    DibHeader m_header;
    std::uint32_t m_masks[3] = {0, 0, 0};     // bit fields of 16 and 32 bits, red green blue
    std::vector<std::uint32_t> m_colors;      // 0x00RRGGBB
    std::vector<std::uint8_t> m_bits;
    std::string m_strError;
};
