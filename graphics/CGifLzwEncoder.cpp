/*
 * Compresses one image's pixels into GIF LZW codes and sends them to the writer. Encode walks the
 * rows and extends the current string while FindString knows it; on a miss the string's code goes
 * to Output, which packs it into m_bits, and the longer string is recorded. Encode resets the bit
 * buffer, the code width and the table before the first code, so one object can encode several
 * images in turn.
 */
#include "CGifLzwEncoder.h"

#include <algorithm>
#include <new>

#include "CGifWriter.h"

bool CGifLzwEncoder::AllocateTables()
{
    try {
        m_prefixes.assign(kHashSize, 0);
        m_codes.assign(kHashSize, 0);
        m_suffixes.assign(kHashSize, 0);
    } catch (const std::bad_alloc&) {
        m_prefixes = {};
        m_codes = {};
        m_suffixes = {};
        return false;
    }
    return true;
}

// Clearing the codes is enough: zero marks a free slot, and FindString looks at prefix and suffix
// only where the code is not zero. Stored codes start at 6 or above, so none passes for a free
// slot.
void CGifLzwEncoder::ClearTable() { std::fill(m_codes.begin(), m_codes.end(), 0); }

// Looks the string prefix + c up. On a miss, slot is the free slot for it, or -1 in the
// (never met) case that the probe sequence finds no free slot: the probe step grows
// without end, so the walk is bounded and wraps by remainder.
bool CGifLzwEncoder::FindString(int prefix, int c, int& slot, int& code) const
{
    // With c 200 and prefix 4095 this is 6400 ^ 4095 = 5887, so the walk starts at slot 884 and
    // goes on to 885, 888 and 893.
    int h = ((c << 5) ^ prefix) % kHashSize;
    int step = 1;
    for (int probes = 0; probes < kHashSize; ++probes) {
        if (m_codes[h] == 0) {
            slot = h;
            return false;
        }
        if (m_prefixes[h] == prefix && m_suffixes[h] == c) {
            code = m_codes[h];
            return true;
        }
        h = (h + step) % kHashSize;
        step += 2;
    }
    slot = -1;
    return false;
}

// 254 complete bytes or more go out as one sub-block before the next code, so a
// sub-block never exceeds 255 bytes.
void CGifLzwEncoder::Output(int code)
{
    const int full = m_nBitCount / 8;
    if (full >= 254) {
        m_out.PutBlock(m_bits, full);
        const std::uint8_t partial = m_bits[full];
        std::fill(std::begin(m_bits), std::end(m_bits), 0);
        m_bits[0] = partial;
        m_nBitCount &= 7;
    }
    const int byte = m_nBitCount / 8, shift = m_nBitCount % 8;
    // A 12-bit code shifted by up to 7 touches at most three bytes. At width 3, clear code 4
    // followed by code 1 makes the first byte 4 | 1 << 3 = 12.
    const std::uint32_t value = static_cast<std::uint32_t>(code) << shift;
    m_bits[byte] |= static_cast<std::uint8_t>(value);
    m_bits[byte + 1] |= static_cast<std::uint8_t>(value >> 8);
    m_bits[byte + 2] |= static_cast<std::uint8_t>(value >> 16);
    m_nBitCount += m_nWidth;
}

void CGifLzwEncoder::FlushBits()
{
    const int bytes = (m_nBitCount + 7) / 8;
    if (bytes > 0)
        m_out.PutBlock(m_bits, bytes);
    m_out.PutByte(0);
}

int CGifLzwEncoder::Encode(const GifPixels& pixels, int initialCodeSize)
{
    int codeSize = initialCodeSize == 1 ? 2 : initialCodeSize;
    if (codeSize < 2 || codeSize > 9 || pixels.width <= 0 || pixels.height <= 0 || !pixels.topRow)
        return kBadInput;
    if (!AllocateTables())
        return kOutOfMemory;
    m_out.PutByte(static_cast<std::uint8_t>(codeSize));
    const int clearCode = 1 << codeSize, endCode = clearCode + 1;
    int nextCode = clearCode + 2;
    m_nWidth = codeSize + 1;
    int limit = 1 << m_nWidth;
    std::fill(std::begin(m_bits), std::end(m_bits), 0);
    m_nBitCount = 0;
    ClearTable();
    Output(clearCode);

    int prefix = pixels.topRow[0];
    bool first = true;
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* row = pixels.topRow + y * pixels.stride;
        for (int x = 0; x < pixels.width; ++x) {
            if (first) {
                first = false;
                continue;
            }
            const int c = row[x];
            int slot = -1, code = 0;
            if (FindString(prefix, c, slot, code)) {
                prefix = code;
                continue;
            }
            Output(prefix);
            const int assigned = nextCode;
            if (assigned <= kMaxCode) {
                if (slot >= 0) {
                    m_prefixes[slot] = prefix;
                    m_suffixes[slot] = static_cast<std::uint8_t>(c);
                    m_codes[slot] = assigned;
                }
                ++nextCode;  // the decoder counts this code whether or not it was stored
            }
            // Code size 8 starts at 9 bits with 258 as first free code; once 512 is assigned, the
            // next code takes 10 bits. At 4096, which was not stored, the clear code goes out in
            // 12 bits and the numbering restarts.
            if (assigned == limit) {
                if (m_nWidth < kMaxBits) {
                    ++m_nWidth;
                    limit <<= 1;
                } else {
                    Output(clearCode);
                    m_nWidth = codeSize + 1;
                    limit = 1 << m_nWidth;
                    nextCode = clearCode + 2;
                    ClearTable();
                }
            }
            prefix = c;
        }
    }
    Output(prefix);
    Output(endCode);
    FlushBits();
    // Writer errors stick, so one check covers the whole image; bytes still buffered have yet to
    // be written.
    return m_out.Failed() ? kWriteFailed : kOk;
}
