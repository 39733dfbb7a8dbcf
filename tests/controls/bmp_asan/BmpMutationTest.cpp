// The BMP reader over a few hundred damaged files, built with AddressSanitizer: every
// file is refused with a message or read into a picture of exactly its stated size, and
// no byte outside a buffer is touched.
#include <random>

#include <gtest/gtest.h>

#include "../BmpTestSupport.h"
#include "MessageCapture.h"

namespace {

using namespace kztest;

std::vector<std::uint8_t> Mutate(std::vector<std::uint8_t> bytes, std::mt19937& random)
{
    std::uniform_int_distribution<int> kind(0, 4);
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
        // Headers are where a reader goes wrong: most edits land in the first 70 bytes.
        const std::size_t span = random() % 4 ? std::min<std::size_t>(70, bytes.size()) : bytes.size();
        const std::size_t at = random() % span;
        switch (kind(random)) {
        case 0: bytes[at] = static_cast<std::uint8_t>(random()); break;
        case 1: bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8)); break;
        case 2: bytes.resize(at); break;
        case 3:  // a 32-bit field set to an extreme
            for (std::size_t i = at; i < at + 4 && i < bytes.size(); ++i)
                bytes[i] = random() % 2 ? 0xFF : 0x00;
            break;
        default: bytes.insert(bytes.begin() + static_cast<long>(at), static_cast<std::uint8_t>(random())); break;
        }
    }
    return bytes;
}

TEST(BmpMutation, DamagedFilesAreReadWholeOrRefusedNeverOverrun)
{
    std::vector<std::vector<std::uint8_t>> seeds;
    for (const int bits : {1, 4, 8, 24, 32})
        for (const bool topDown : {false, true})
            seeds.push_back(PatternedDib(bits, topDown).FileBytes());
    std::mt19937 random(20240613);
    int read = 0, refused = 0;
    for (int round = 0; round < 600; ++round) {
        const std::vector<std::uint8_t> bytes = Mutate(seeds[round % seeds.size()], random);
        MessageCapture boxes;
        CDib dib;
        if (dib.ReadBytes(bytes, "mutiert.bmp")) {
            ++read;
            EXPECT_EQ(boxes.Count(), 0u);
            const KzSize size = dib.GetDimensions();
            EXPECT_EQ(dib.ToRgb().size(), 3u * size.cx * size.cy);
            EXPECT_EQ(dib.GetImageSize(), dib.RowSize() * size.cy);
        } else {
            ++refused;
            EXPECT_EQ(boxes.Count(), 1u);
            EXPECT_TRUE(dib.IsEmpty());
        }
    }
    // Both outcomes must occur, or the mutations test nothing.
    EXPECT_GT(read, 50);
    EXPECT_GT(refused, 50);
}

}  // namespace
