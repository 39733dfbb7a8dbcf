/*
 * Turns a drawn picture into a packed bitmap and a packed 8-bit bitmap into a GIF file.
 * BitmapToDib checks the raster and sends depth 8 to the colour cube and the other depths to
 * DepthDib. SaveDibAsGif goes the other way: ReadImage checks the block and sets pointers into it,
 * WriteHeader puts out everything before the pixels, and the encoder adds the image data. The file
 * is built under a temporary name and renamed at the end. Two small functions store and read
 * numbers in a profile file.
 */
#include "GifExport.h"

#include <cctype>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <sys/stat.h>

#include "CGifLzwEncoder.h"
#include "CGifWriter.h"
#include "PrivateProfile.h"

namespace {

// The levels lie 64 apart, with 255 in place of 256 because an entry is one byte.
constexpr int kCubeLevels[5] = {0, 64, 128, 192, 255};
constexpr int kGifColorBits = 8;

// Adding half a step before dividing by 64 rounds to the nearest level: 31 gives 0, 32 gives 1,
// 223 gives 3 and 224 gives 4. Intensities from 0 to 255 therefore stay within the five levels.
int CubeLevel(int intensity) { return (intensity + 32) >> 6; }

// Must mirror GifCubeIndex: the index is a three-digit number in base 5 with blue as the lowest
// digit. Entry 110 is 4, 2, 0 and so holds red 255, green 128, blue 0.
void PutColorTable(std::vector<std::uint8_t>& bytes, std::size_t at)
{
    for (int i = 0; i < 125; ++i) {
        std::uint8_t* entry = bytes.data() + at + 4 * i;
        entry[0] = static_cast<std::uint8_t>(kCubeLevels[i % 5]);
        entry[1] = static_cast<std::uint8_t>(kCubeLevels[i / 5 % 5]);
        entry[2] = static_cast<std::uint8_t>(kCubeLevels[i / 25]);
        entry[3] = 0;
    }
}

PackedDib CubeDib(const RgbRaster& picture, int lines)
{
    // clrUsed stays 0, which DibColorCount reads as 256 entries at 8 bits. The block therefore
    // needs room for a full table although the cube fills only 125 entries.
    DibHeader header;
    header.width = picture.width;
    header.height = lines;
    header.planes = 1;
    header.bitCount = 8;
    const std::size_t rowSize = DibRowSize(picture.width, 8);
    header.sizeImage = static_cast<std::uint32_t>(rowSize * lines);
    PackedDib dib;
    // The zero fill also supplies the black entries after the cube and the padding at the end of
    // each row.
    dib.bytes.assign(kDibInfoHeaderSize + 256 * 4 + header.sizeImage, 0);
    WriteDibHeader(dib, header);
    PutColorTable(dib.bytes, kDibInfoHeaderSize);
    std::uint8_t* bits = dib.bytes.data() + kDibInfoHeaderSize + 256 * 4;
    for (int row = 0; row < lines; ++row) {
        // DIB row 0 is the picture's bottom row.
        const std::uint8_t* src = picture.rgb.data() + 3 * std::size_t(picture.width) * (picture.height - 1 - row);
        std::uint8_t* dst = bits + rowSize * row;
        for (int x = 0; x < picture.width; ++x, src += 3)
            dst[x] = static_cast<std::uint8_t>(GifCubeIndex(src[0], src[1], src[2]));
    }
    return dib;
}

// The colour table that a 1- or 4-bit bitmap gets: black and white, or the sixteen
// standard colours of such bitmaps.
const std::uint8_t kTwoColours[2][3] = {{0, 0, 0}, {255, 255, 255}};
const std::uint8_t kSixteenColours[16][3] = {
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

// The nearest table entry (red, green, blue); of two equally near the first.
int NearestEntry(const std::uint8_t (*table)[3], int entries, const std::uint8_t* rgb)
{
    int best = 0;
    // A negative value means that nothing has been measured yet, so the first entry is taken
    // whatever its distance.
    long bestDistance = -1;
    for (int i = 0; i < entries; ++i) {
        long d = 0;
        for (int c = 0; c < 3; ++c)
            d += long(rgb[c] - table[i][c]) * (rgb[c] - table[i][c]);
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// Depth 8 is absent because BitmapToDib has already handed it to CubeDib.
bool IsDibDepth(UINT bitCount)
{
    return bitCount == 1 || bitCount == 4 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

// The picture at 1, 4, 16 (5 bits each of red, green and blue), 24 or 32 bits per pixel:
// colours that the depth holds are kept, the palette depths take the nearest entry.
PackedDib DepthDib(const RgbRaster& picture, int lines, int bitCount)
{
    const std::uint8_t(*table)[3] = bitCount == 1 ? kTwoColours : kSixteenColours;
    // With 0 entries no colour table is written and the pixels hold their colours directly, so the
    // table chosen above is not read.
    const int entries = bitCount == 1 ? 2 : bitCount == 4 ? 16 : 0;
    DibHeader header;
    header.width = picture.width;
    header.height = lines;
    header.planes = 1;
    header.bitCount = static_cast<std::uint16_t>(bitCount);
    const std::size_t rowSize = DibRowSize(picture.width, bitCount);
    header.sizeImage = static_cast<std::uint32_t>(rowSize * lines);
    const std::size_t bitsAt = kDibInfoHeaderSize + 4 * std::size_t(entries);
    PackedDib dib;
    dib.bytes.assign(bitsAt + header.sizeImage, 0);
    WriteDibHeader(dib, header);
    for (int i = 0; i < entries; ++i) {
        std::uint8_t* entry = dib.bytes.data() + kDibInfoHeaderSize + 4 * i;
        // The tables here list red first, while a bitmap's colour entries begin with blue.
        entry[0] = table[i][2];
        entry[1] = table[i][1];
        entry[2] = table[i][0];
    }
    for (int row = 0; row < lines; ++row) {
        const std::uint8_t* src = picture.rgb.data() + 3 * std::size_t(picture.width) * (picture.height - 1 - row);
        std::uint8_t* dst = dib.bytes.data() + bitsAt + rowSize * row;
        for (int x = 0; x < picture.width; ++x, src += 3) {
            if (entries > 0) {
                const int index = NearestEntry(table, entries, src);
                const int perByte = 8 / bitCount;
                // At 4 bits, x = 0 is shifted by 4 and x = 1 by 0; at 1 bit, x = 0 is shifted by
                // 7. Combining with OR relies on the block having been filled with zeros.
                const int shift = bitCount * (perByte - 1 - x % perByte);  // leftmost first
                dst[x / perByte] |= static_cast<std::uint8_t>(index << shift);
            } else if (bitCount == 16) {
                // The top five bits of each colour are kept, with red highest: white becomes
                // 0x7FFF. The low byte is stored first.
                const unsigned value = (src[0] >> 3) << 10 | (src[1] >> 3) << 5 | src[2] >> 3;
                dst[2 * x] = static_cast<std::uint8_t>(value);
                dst[2 * x + 1] = static_cast<std::uint8_t>(value >> 8);
            } else {
                // At 32 bits the fourth byte of the pixel keeps its zero.
                std::uint8_t* pixel = dst + std::size_t(x) * (bitCount / 8);
                pixel[0] = src[2];
                pixel[1] = src[1];
                pixel[2] = src[0];
            }
        }
    }
    return dib;
}

// The depth that "the picture's own" stands for: what the display holds, brought to
// one that a bitmap of this kind can have.
UINT DepthOfDisplay(int displayBits)
{
    if (displayBits < 2)
        return 1;
    // An 8-bit display also gives 24, so depth 0 does not lead to the colour cube; only an
    // explicit 8 does.
    return displayBits > 4 ? 24 : 4;
}

// ---- writing ----------------------------------------------------------------------

struct GifImage {
    DibHeader header;
    // Points into the bitmap's own bytes, as the pixel rows do, so the bitmap must outlive this
    // struct and stay unchanged while it is in use.
    const std::uint8_t* table = nullptr;
    int tableEntries = 0;
    int entrySize = 4;
    GifPixels pixels;
};

bool ReadImage(const PackedDib& dib, GifImage& image)
{
    if (!ReadDibHeader(dib, image.header) || image.header.bitCount != kGifColorBits)
        return false;
    const DibHeader& h = image.header;
    // A table of more entries than 8 bits can index is a damaged header; checked before
    // the count becomes a size.
    if (h.clrUsed > (1u << kGifColorBits))
        return false;
    image.entrySize = DibColorEntrySize(h);
    image.tableEntries = DibColorCount(h);
    const std::size_t bitsAt = DibBitsOffset(h);
    // Widened before the sign is changed, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    const std::int64_t height = h.height < 0 ? -std::int64_t(h.height) : h.height;
    // A GIF stores its width and height as 16-bit words, and the rows are read below as
    // uncompressed bytes.
    if (h.width < 0 || h.width > 0xFFFF || height > 0xFFFF || h.compression != 0)
        return false;
    const std::size_t rowSize = DibRowSize(h.width, 8);
    // The first test keeps the unsigned subtraction in the second from wrapping round.
    if (dib.bytes.size() < bitsAt || dib.bytes.size() - bitsAt < rowSize * height)
        return false;
    image.table = dib.bytes.data() + h.size;
    const std::uint8_t* bits = dib.bytes.data() + bitsAt;
    image.pixels.width = h.width;
    image.pixels.height = static_cast<int>(height);
    if (h.height < 0) {
        image.pixels.topRow = bits;
        image.pixels.stride = static_cast<std::ptrdiff_t>(rowSize);
    } else {
        // In a bottom-up bitmap the top row is stored last, and a negative stride walks back from
        // it. With width 5 and height 3 a row takes 8 bytes, so the top row is at offset 16 and
        // the stride is -8. A height of 0 must not step before the first row.
        image.pixels.topRow = height > 0 ? bits + rowSize * std::size_t(height - 1) : bits;
        image.pixels.stride = -static_cast<std::ptrdiff_t>(rowSize);
    }
    return true;
}

// Red, green, blue of entry i; entries the bitmap's table does not hold are black.
void TableColour(const GifImage& image, int i, std::uint8_t rgb[3])
{
    rgb[0] = rgb[1] = rgb[2] = 0;
    if (i >= image.tableEntries)
        return;
    // Blue, green and red come first in entries of three and of four bytes, so only the step
    // between entries differs.
    const std::uint8_t* entry = image.table + i * image.entrySize;
    rgb[0] = entry[2];
    rgb[1] = entry[1];
    rgb[2] = entry[0];
}

// Takes the first pure white entry; in the table that CubeDib makes, that is 124.
int TransparentIndex(const GifImage& image)
{
    for (int i = 0; i < image.tableEntries && i < (1 << kGifColorBits); ++i) {
        std::uint8_t rgb[3];
        TableColour(image, i, rgb);
        if (rgb[0] == 255 && rgb[1] == 255 && rgb[2] == 255)
            return i;
    }
    return 0;
}

void WriteHeader(CGifWriter& out, const GifImage& image)
{
    const std::uint8_t signature[] = {'G', 'I', 'F', '8', '7', 'a'};
    out.PutBytes(signature, sizeof signature);
    out.PutWord(static_cast<std::uint16_t>(image.pixels.width));
    out.PutWord(static_cast<std::uint16_t>(image.pixels.height));
    // This gives 0xF7: a global colour table is present, and its size field of 7 stands for 256
    // entries.
    out.PutByte(0x80 | (kGifColorBits - 1) << 4 | ((kGifColorBits - 1) & 7));
    out.PutByte(0);  // background colour index
    out.PutByte(0);  // pixel aspect ratio
    // The size field promises all 256 entries, so a shorter table is filled up with black.
    for (int i = 0; i < (1 << kGifColorBits); ++i) {
        std::uint8_t rgb[3];
        TableColour(image, i, rgb);
        out.PutBytes(rgb, 3);
    }
    // White becomes transparent, so the picture sits on any page background.
    const std::uint8_t control[] = {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00,
                                    static_cast<std::uint8_t>(TransparentIndex(image)), 0x00};
    out.PutBytes(control, sizeof control);
    out.PutByte(0x2C);
    out.PutWord(0);
    out.PutWord(0);
    out.PutWord(static_cast<std::uint16_t>(image.pixels.width));
    out.PutWord(static_cast<std::uint16_t>(image.pixels.height));
    // The high bits are clear, so no local colour table follows and the rows are not interlaced.
    out.PutByte(kGifColorBits - 1);
}

// A fresh file beside the target, so that a failed export leaves neither a partial
// file nor a damaged older one.
int CreateSiblingTemp(const std::string& path, std::string& tempPath)
{
    tempPath = path + ".XXXXXX";
    // mkstemp replaces the six X characters in place, so it needs a writable, null-terminated copy
    // of the name.
    std::vector<char> name(tempPath.begin(), tempPath.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return -1;
    tempPath = name.data();
    // mkstemp makes a file that only its owner can use. The mask can only be read by setting it,
    // so it is put back at once; a mask of 022 then gives the file mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    return fd;
}

}  // namespace

// Red 255, green 128 and blue 0 give 25 * 4 + 5 * 2 + 0 = 110.
int GifCubeIndex(int red, int green, int blue)
{
    return 25 * CubeLevel(red) + 5 * CubeLevel(green) + CubeLevel(blue);
}

std::optional<PackedDib> BitmapToDib(const RgbRaster& picture, UINT lines, UINT bitCount)
{
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgb.size() < 3 * std::size_t(picture.width) * picture.height)
        return std::nullopt;
    // A request for more lines than the picture has gives the whole picture. Zero lines give a
    // bitmap without rows, which SaveDibAsGif refuses.
    const int rows = static_cast<int>(std::min<UINT>(lines, static_cast<UINT>(picture.height)));
    if (bitCount == 8)
        return CubeDib(picture, rows);
    const UINT depth = bitCount == 0 ? DepthOfDisplay(picture.bitsPerPixel) : bitCount;
    if (!IsDibDepth(depth))
        return std::nullopt;
    return DepthDib(picture, rows, static_cast<int>(depth));
}

BOOL SaveDibAsGif(const std::string& path, const PackedDib& dib)
{
    GifImage image;
    // Checked before the temporary file is made, so a bitmap that can't be written leaves nothing
    // to remove.
    if (!ReadImage(dib, image) || image.pixels.width == 0 || image.pixels.height == 0)
        return FALSE;
    std::string tempPath;
    const int fd = CreateSiblingTemp(path, tempPath);
    if (fd < 0)
        return FALSE;
    CGifWriter out;
    out.Attach(fd);
    WriteHeader(out, image);
    CGifLzwEncoder encoder(out);
    int result = encoder.Encode(image.pixels, kGifColorBits);
    // The trailer byte ends a GIF and is added only after a complete image.
    if (result == CGifLzwEncoder::kOk)
        out.PutByte(0x3B);
    // Close stands first so that it also runs after a failed encoding, before the temporary file
    // is removed.
    const bool written = out.Close() && result == CGifLzwEncoder::kOk;
    // The rename replaces an older file in one step, which is why it waits until everything has
    // been written and closed.
    if (written && std::rename(tempPath.c_str(), path.c_str()) == 0)
        return TRUE;
    std::remove(tempPath.c_str());
    return FALSE;
}

BOOL WriteProfileLong(const std::string& section, const std::string& key, long value, BOOL hex,
                      const std::string& file)
{
    char text[32];
    // Hex values are padded to six digits, so 255 becomes 0x0000ff. A value above 0xFFFFFF takes
    // more digits, and ReadProfileHex then returns its default.
    std::snprintf(text, sizeof text, hex ? "0x%06lx" : "%ld", value);
    return WritePrivateProfileString(section, key, text, file);
}

long ReadProfileHex(const std::string& section, const std::string& key, long defaultValue,
                    const std::string& file)
{
    // The value is read as into a buffer of 20 bytes: longer texts are cut.
    const std::string text = GetPrivateProfileString(section, key, "", file).substr(0, 19);
    if (text.size() != 8 || text.compare(0, 2, "0x") != 0)
        return defaultValue;
    // strtol would stop quietly at the first wrong character and would accept a sign or leading
    // spaces, so each digit is checked first.
    for (std::size_t i = 2; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return defaultValue;
    return std::strtol(text.c_str() + 2, nullptr, 16);
}
