/*
 * Reads and writes bitmap headers byte by byte with the low byte first, so the host's byte order
 * and alignment don't matter. ReadDibHeader fills a DibHeader from either header form, and the
 * size functions work from its fields: the offset of the pixel rows combines header size, colour
 * count and entry size. WriteDibHeader produces only the 40-byte form.
 */
#include "PackedDib.h"

#include <limits>

namespace {

std::uint32_t Get32(const std::uint8_t* p)
{
    // The top byte is made unsigned before the shift, since 128 or more shifted by 24 does not fit
    // in a signed int.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Get16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

void Put32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void Put16(std::uint8_t* p, std::uint16_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

}  // namespace

bool ReadDibHeader(const PackedDib& dib, DibHeader& header)
{
    const auto& b = dib.bytes;
    if (b.size() < 4)
        return false;
    header = DibHeader{};
    header.size = Get32(b.data());
    // A core header has 16-bit sizes and no colour count, so clrUsed stays 0 and the depth decides
    // the table's length.
    if (header.size == kDibCoreHeaderSize && b.size() >= kDibCoreHeaderSize) {
        header.width = Get16(b.data() + 4);
        header.height = Get16(b.data() + 6);
        header.planes = Get16(b.data() + 8);
        header.bitCount = Get16(b.data() + 10);
        return true;
    }
    // Longer headers are accepted too: their first 40 bytes are read, and DibBitsOffset skips
    // their full size.
    if (header.size < kDibInfoHeaderSize || b.size() < header.size)
        return false;
    header.width = static_cast<std::int32_t>(Get32(b.data() + 4));
    header.height = static_cast<std::int32_t>(Get32(b.data() + 8));
    header.planes = Get16(b.data() + 12);
    header.bitCount = Get16(b.data() + 14);
    header.compression = Get32(b.data() + 16);
    header.sizeImage = Get32(b.data() + 20);
    header.clrUsed = Get32(b.data() + 32);
    return true;
}

int DibColorCount(const DibHeader& header)
{
    // A count read from a file may be any 32-bit number: one beyond int is no table
    // that fits in memory, and must not turn negative.
    if (header.clrUsed > static_cast<std::uint32_t>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (header.clrUsed != 0)
        return static_cast<int>(header.clrUsed);
    switch (header.bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

int DibColorEntrySize(const DibHeader& header) { return header.size == kDibCoreHeaderSize ? 3 : 4; }

std::size_t DibRowSize(int width, int bitCount)
{
    // Rounds the bits up to whole 32-bit units: 5 pixels at 8 bits are 40 bits, hence two units or
    // 8 bytes.
    return (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
}

std::size_t DibBitsOffset(const DibHeader& header)
{
    return header.size + static_cast<std::size_t>(DibColorCount(header)) * DibColorEntrySize(header);
}

void WriteDibHeader(PackedDib& dib, const DibHeader& header)
{
    // Only a block that is too short is resized, so a colour table and pixels already in place are
    // kept.
    if (dib.bytes.size() < kDibInfoHeaderSize)
        dib.bytes.resize(kDibInfoHeaderSize);
    std::uint8_t* p = dib.bytes.data();
    Put32(p, kDibInfoHeaderSize);
    Put32(p + 4, static_cast<std::uint32_t>(header.width));
    Put32(p + 8, static_cast<std::uint32_t>(header.height));
    Put16(p + 12, header.planes);
    Put16(p + 14, header.bitCount);
    Put32(p + 16, header.compression);
    Put32(p + 20, header.sizeImage);
    Put32(p + 24, 0);
    Put32(p + 28, 0);
    Put32(p + 32, header.clrUsed);
    Put32(p + 36, 0);
}
