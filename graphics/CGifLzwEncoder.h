#pragma once
// The LZW-coded image data of a GIF file: the minimum code size byte, the codes packed
// least significant bit first into data sub-blocks, and the closing empty block.
// Strings are found through an open-addressed hash of 5003 slots.
#include <cstddef>
#include <cstdint>
#include <vector>

class CGifWriter;

// The pixels of one image, one byte each, rows from the top of the picture; stride is
// negative for a bitmap kept bottom row first.
struct GifPixels {
    const std::uint8_t* topRow = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
};

class CGifLzwEncoder {
public:
    // Result codes.
    static constexpr int kOk = 0;
    static constexpr int kWriteFailed = 1;
    static constexpr int kOutOfMemory = 2;
    static constexpr int kBadInput = 3;  // code size outside 2..9, or no pixels

    static constexpr int kHashSize = 5003;
    static constexpr int kMaxCode = 4095;
    static constexpr int kMaxBits = 12;

    explicit CGifLzwEncoder(CGifWriter& out) : m_out(out) {}

    int Encode(const GifPixels& pixels, int initialCodeSize);

private:
    bool AllocateTables();
    void ClearTable();
    void Output(int code);
    void FlushBits();
    bool FindString(int prefix, int c, int& slot, int& code) const;

    CGifWriter& m_out;
    std::vector<std::int32_t> m_prefixes;
    std::vector<std::int32_t> m_codes;
    std::vector<std::uint8_t> m_suffixes;
    std::uint8_t m_bits[260] = {};
    int m_nBitCount = 0;
    int m_nWidth = 0;
};
