#pragma once
// A device-independent bitmap in one block of memory, as the GIF export passes it on:
// a 40-byte info header (or a 12-byte core header), the colour table (blue, green, red,
// 0 for each entry; three bytes each after a core header) and the pixel rows, bottom
// row first unless the height is negative, each row padded to a multiple of 4 bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

struct PackedDib {
    std::vector<std::uint8_t> bytes;
};

struct DibHeader {
    std::uint32_t size = 0;  // 40, or 12 for a core header
    std::int32_t width = 0;
    std::int32_t height = 0;  // negative: top row first
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::uint32_t clrUsed = 0;
};

constexpr std::uint32_t kDibInfoHeaderSize = 40;
constexpr std::uint32_t kDibCoreHeaderSize = 12;

// False when the block is too short for its header.
bool ReadDibHeader(const PackedDib& dib, DibHeader& header);
// clrUsed when set, else 2, 16 or 256 for 1, 4 or 8 bits per pixel, else 0.
int DibColorCount(const DibHeader& header);
// Bytes of one colour-table entry: 3 after a core header, else 4.
int DibColorEntrySize(const DibHeader& header);
// One pixel row in bytes, padded to a multiple of 4.
std::size_t DibRowSize(int width, int bitCount);
// Where the pixel rows start: after the header and the colour table.
std::size_t DibBitsOffset(const DibHeader& header);

void WriteDibHeader(PackedDib& dib, const DibHeader& header);
