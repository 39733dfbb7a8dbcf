/*
 * Turns BMP data into a header, channel masks, a colour table and pixel rows, and writes them back
 * or converts them to RGB bytes. AttachMapFile loads a file and passes it to ReadBytes, which
 * checks the file header; ReadBytes and AttachMemory leave everything behind that to ParseInfo. A
 * refused read ends in Fail, which empties the bitmap, then keeps and shows the message. Rows stay
 * in their stored order, and Row translates a line counted from the top.
 */
#include "CDib.h"

#include <bit>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "MessageBox.h"
#include "StringTable.h"

namespace {

constexpr unsigned IDS_BMP_UNREADABLE = 9950;
constexpr unsigned IDS_BMP_TRUNCATED = 9951;
constexpr unsigned IDS_BMP_BAD_HEADER = 9952;
constexpr unsigned IDS_BMP_BAD_SIZE = 9953;
constexpr unsigned IDS_BMP_BAD_DEPTH = 9954;
constexpr unsigned IDS_BMP_COMPRESSED = 9955;
constexpr unsigned IDS_BMP_BAD_COLORS = 9956;
constexpr unsigned IDS_BMP_BAD_OFFSET = 9957;

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::size_t kFileHeaderSize = 14;
// Larger pictures are no bitmap of this program; the limit keeps row arithmetic small.
constexpr std::int64_t kMaxSide = 1 << 16;
// Stands in for bitsAt when a packed block has no file header to say where its rows begin;
// ParseInfo then puts them right behind the colour table.
constexpr std::size_t kAfterColorTable = static_cast<std::size_t>(-1);

std::uint32_t Get32(const std::uint8_t* p)
{
    // The top byte is cast before its shift because a value of 128 or more shifted by 24 does not
    // fit a signed int.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A channel of a bit-field pixel scaled to 0..255.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const std::uint32_t value = (pixel & mask) >> shift;
    // A field under 8 bits is stretched so that its largest value becomes 255: mask 0x7C00 gives
    // shift 10 and bits 5, so 31 becomes 255 and 16 becomes 131. A wider field loses its low bits
    // instead.
    const int bits = std::bit_width(mask >> shift);
    if (bits >= 8)
        return value >> (bits - 8);
    return value * 255 / ((1u << bits) - 1);
}

std::string Reason(unsigned id) { return LoadKzString(id); }

}  // namespace

CDib::CDib(KzSize size, int bitCount, bool topDown)
{
    m_header.size = kDibInfoHeaderSize;
    m_header.width = size.cx;
    m_header.height = topDown ? -size.cy : size.cy;
    m_header.planes = 1;
    m_header.bitCount = static_cast<std::uint16_t>(bitCount);
    m_header.compression = kBiRgb;
    m_colors.assign(static_cast<std::size_t>(CountColorEntries(bitCount, 0)), 0);
    m_header.clrUsed = static_cast<std::uint32_t>(m_colors.size());
    // RowSize reads the width and bit count from m_header, so those must be set before this. A
    // negative height gets no rows; cast to std::size_t it would ask for a huge buffer.
    m_bits.assign(RowSize() * static_cast<std::size_t>(size.cy > 0 ? size.cy : 0), 0);
    m_header.sizeImage = static_cast<std::uint32_t>(m_bits.size());
}

void CDib::Empty()
{
    // m_strError is left alone here, so the readers clear it themselves when they start.
    m_header = DibHeader{};
    m_masks[0] = m_masks[1] = m_masks[2] = 0;
    m_colors.clear();
    m_bits.clear();
}

int CDib::CountColorEntries(int bitCount, std::uint32_t clrUsed)
{
    if (clrUsed != 0)
        return static_cast<int>(clrUsed);
    switch (bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

KzSize CDib::GetDimensions() const
{
    if (IsEmpty())
        return {0, 0};
    return {m_header.width, m_header.height < 0 ? -m_header.height : m_header.height};
}

std::size_t CDib::RowSize() const { return DibRowSize(m_header.width, m_header.bitCount); }

std::uint8_t* CDib::Row(int y)
{
    return const_cast<std::uint8_t*>(static_cast<const CDib*>(this)->Row(y));
}

const std::uint8_t* CDib::Row(int y) const
{
    const int height = GetDimensions().cy;
    if (y < 0 || y >= height)
        return nullptr;
    const std::size_t stored = IsTopDown() ? y : height - 1 - y;
    return m_bits.data() + stored * RowSize();
}

std::uint32_t CDib::GetColor(int index) const
{
    return index >= 0 && index < GetColorTableEntries() ? m_colors[index] : 0;
}

void CDib::SetColor(int index, std::uint32_t rgb)
{
    // Clearing the top byte keeps the entry in the form 0x00RRGGBB that GetColor returns.
    if (index >= 0 && index < GetColorTableEntries())
        m_colors[index] = rgb & 0xFFFFFF;
}

BOOL CDib::Fail(const std::string& message, bool german, const std::string& name)
{
    // ParseInfo can refuse a block after it has already set m_masks, so the whole state is reset
    // before the message is stored.
    Empty();
    m_strError = message;
    if (german) {
        std::string text = LoadKzString(IDS_BMP_UNREADABLE);
        // The template holds two places: the first takes the name, and the next one found takes
        // the reason.
        const auto at = text.find("%s");
        text.replace(at, 2, name);
        const auto why = text.find("%s");
        text.replace(why, 2, message);
        m_strError = text;
    }
    KzMessageBox(m_strError, "Kairoscope", MB_OK | (german ? MB_ICONWARNING : 0));
    return FALSE;
}

bool CDib::ParseInfo(const std::uint8_t* info, std::size_t available, std::size_t bitsAt,
                     std::string& why)
{
    // Each length is tested before the bytes it covers are read: first the four bytes of the
    // header size, then the header, the masks, the colour table and the rows.
    if (available < 4) {
        why = Reason(IDS_BMP_TRUNCATED);
        return false;
    }
    const std::uint32_t headerSize = Get32(info);
    // Accepts the core header or anything from the info header's size up; a size in between, such
    // as 16, is refused.
    if (headerSize != kDibCoreHeaderSize && headerSize < kDibInfoHeaderSize) {
        why = Reason(IDS_BMP_BAD_HEADER);
        return false;
    }
    if (headerSize > available) {
        why = Reason(IDS_BMP_TRUNCATED);
        return false;
    }
    PackedDib block;
    block.bytes.assign(info, info + headerSize);
    DibHeader header;
    if (!ReadDibHeader(block, header) || header.planes != 1) {
        why = Reason(IDS_BMP_BAD_HEADER);
        return false;
    }
    // Widened to 64 bits so that the absolute value of the most negative 32-bit height can still
    // be formed.
    const std::int64_t height = header.height;
    if (header.width <= 0 || header.width > kMaxSide || height == 0 || std::llabs(height) > kMaxSide) {
        why = Reason(IDS_BMP_BAD_SIZE);
        return false;
    }
    switch (header.bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: why = Reason(IDS_BMP_BAD_DEPTH); return false;
    }
    const bool fields = header.compression == kBiBitfields;
    if (header.compression != kBiRgb && !(fields && (header.bitCount == 16 || header.bitCount == 32))) {
        why = Reason(IDS_BMP_COMPRESSED);
        return false;
    }
    // Bit-field masks follow a 40-byte header; later headers carry them inside.
    std::size_t tableAt = headerSize;
    // With a 40-byte header the three masks fill bytes 40 to 51 and the table starts at 52. A
    // 124-byte header has the masks at the same place but inside itself, so its table starts at
    // 124.
    if (fields) {
        const std::size_t masksAt = kDibInfoHeaderSize;
        if (headerSize == kDibInfoHeaderSize)
            tableAt += 12;
        if (masksAt + 12 > available) {
            why = Reason(IDS_BMP_TRUNCATED);
            return false;
        }
        for (int i = 0; i < 3; ++i)
            m_masks[i] = Get32(info + masksAt + 4 * i);
    } else if (header.bitCount == 16) {
        m_masks[0] = 0x7C00, m_masks[1] = 0x03E0, m_masks[2] = 0x001F;
    } else if (header.bitCount == 32) {
        m_masks[0] = 0xFF0000, m_masks[1] = 0xFF00, m_masks[2] = 0xFF;
    }
    // The count sizes m_colors and places tableEnd, so it is bounded first. A 4-bit picture with
    // 17 colours is refused; one of more than 8 bits may still carry a table of up to 256 entries.
    if (header.clrUsed > 256 || (header.bitCount <= 8 && header.clrUsed > (1u << header.bitCount))) {
        why = Reason(IDS_BMP_BAD_COLORS);
        return false;
    }
    const int entries = CountColorEntries(header.bitCount, header.clrUsed);
    const std::size_t entrySize = headerSize == kDibCoreHeaderSize ? 3 : 4;
    const std::size_t tableEnd = tableAt + entries * entrySize;
    if (tableEnd > available) {
        why = Reason(IDS_BMP_TRUNCATED);
        return false;
    }
    if (bitsAt == kAfterColorTable)
        bitsAt = tableEnd;
    // A gap between the table and the rows is accepted, but rows that start inside the table are
    // not.
    if (bitsAt < tableEnd) {
        why = Reason(IDS_BMP_BAD_OFFSET);
        return false;
    }
    const std::size_t rowSize = DibRowSize(header.width, header.bitCount);
    const std::size_t imageSize = rowSize * static_cast<std::size_t>(std::llabs(height));
    // The first test keeps available - bitsAt from wrapping below zero, and comparing with that
    // difference avoids a sum that could overflow.
    if (bitsAt > available || imageSize > available - bitsAt) {
        why = Reason(IDS_BMP_TRUNCATED);
        return false;
    }

    m_colors.resize(static_cast<std::size_t>(entries));
    for (int i = 0; i < entries; ++i) {
        const std::uint8_t* e = info + tableAt + i * entrySize;
        // Entries are stored blue, green, red; the fourth byte of a 4-byte entry is ignored.
        m_colors[i] = static_cast<std::uint32_t>(e[2]) << 16 | e[1] << 8 | e[0];
    }
    m_bits.assign(info + bitsAt, info + bitsAt + imageSize);
    m_header = header;
    // The masks and colours now live in their own members, so a longer or shorter source header is
    // recorded as the 40-byte one that FileBytes writes.
    m_header.size = kDibInfoHeaderSize;
    m_header.sizeImage = static_cast<std::uint32_t>(imageSize);
    m_header.clrUsed = static_cast<std::uint32_t>(entries);
    return true;
}

BOOL CDib::AttachMemory(const void* packedDib, std::size_t size)
{
    Empty();
    m_strError.clear();
    std::string why;
    if (!packedDib || !ParseInfo(static_cast<const std::uint8_t*>(packedDib), size,
                                 kAfterColorTable, why))
        return Fail(why.empty() ? Reason(IDS_BMP_TRUNCATED) : why, true, "");
    return TRUE;
}

BOOL CDib::ReadBytes(const std::vector<std::uint8_t>& file, const std::string& name)
{
    Empty();
    m_strError.clear();
    if (file.empty())
        return Fail("Empty bitmap file", false, name);
    if (file.size() < kFileHeaderSize)
        return Fail("read error 1", false, name);
    if (file[0] != 'B' || file[1] != 'M')
        return Fail("Invalid bitmap file", false, name);
    const std::uint32_t offBits = Get32(file.data() + 10);
    // A smaller offset would wrap round in the unsigned subtraction passed to ParseInfo, which
    // counts from the info header: 1078 in the file becomes 1064 there.
    if (offBits < kFileHeaderSize)
        return Fail(Reason(IDS_BMP_BAD_OFFSET), true, name);
    std::string why;
    if (!ParseInfo(file.data() + kFileHeaderSize, file.size() - kFileHeaderSize,
                   offBits - kFileHeaderSize, why))
        return Fail(why, true, name);
    return TRUE;
}

BOOL CDib::AttachMapFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes;
    // A file that cannot be opened leaves bytes empty, and ReadBytes reports it just like an empty
    // file.
    if (in)
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return ReadBytes(bytes, path);
}

std::vector<std::uint8_t> CDib::FileBytes() const
{
    const bool fields = m_header.compression == kBiBitfields;
    // Where the rows start in the file: 14 + 40 + 4 * 256 = 1078 for a full 8-bit table, or 14 +
    // 40 + 12 = 66 with masks and no table.
    const std::uint32_t bitsAt = static_cast<std::uint32_t>(
        kFileHeaderSize + kDibInfoHeaderSize + (fields ? 12 : 0) + 4 * m_colors.size());
    std::vector<std::uint8_t> out{'B', 'M'};
    Put32(out, bitsAt + static_cast<std::uint32_t>(m_bits.size()));
    Put32(out, 0);
    Put32(out, bitsAt);
    PackedDib info;
    DibHeader header = m_header;
    // Both counts are taken from the vectors written below, so the header agrees with the data
    // that follows it.
    header.sizeImage = static_cast<std::uint32_t>(m_bits.size());
    header.clrUsed = static_cast<std::uint32_t>(m_colors.size());
    WriteDibHeader(info, header);
    out.insert(out.end(), info.bytes.begin(), info.bytes.end());
    if (fields)
        for (const std::uint32_t mask : m_masks)
            Put32(out, mask);
    for (const std::uint32_t rgb : m_colors)
        Put32(out, rgb);
    out.insert(out.end(), m_bits.begin(), m_bits.end());
    return out;
}

BOOL CDib::Write(const std::string& path) const
{
    if (IsEmpty())
        return FALSE;
    const std::vector<std::uint8_t> bytes = FileBytes();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing before the test flushes the buffer, so a write that fails only at that point is
    // reported too, as is a file that never opened.
    out.close();
    if (!out) {
        KzMessageBox("write error", "Kairoscope", MB_OK);
        return FALSE;
    }
    return TRUE;
}

BOOL CDib::CopyToMapFile(const std::string& path) { return Write(path); }

std::uint32_t CDib::PixelRgb(const std::uint8_t* row, int x) const
{
    switch (m_header.bitCount) {
    // The leftmost pixel sits in the highest bit: x = 10 reads byte 1, shifted right by 5. In the
    // 4-bit case an even x takes the upper half of the byte.
    case 1: return GetColor(row[x >> 3] >> (7 - (x & 7)) & 1);
    case 4: return GetColor(row[x >> 1] >> ((x & 1) ? 0 : 4) & 0xF);
    case 8: return GetColor(row[x]);
    case 24: return static_cast<std::uint32_t>(row[3 * x + 2]) << 16 | row[3 * x + 1] << 8 | row[3 * x];
    case 16:
    case 32: {
        // Pixels are stored low byte first and split by m_masks, which ParseInfo fills with
        // standard fields when the bitmap brings none.
        const std::uint32_t v = m_header.bitCount == 16 ? row[2 * x] | row[2 * x + 1] << 8 : Get32(row + 4 * x);
        return Channel(v, m_masks[0]) << 16 | Channel(v, m_masks[1]) << 8 | Channel(v, m_masks[2]);
    }
    default: return 0;
    }
}

std::vector<std::uint8_t> CDib::ToRgb() const
{
    const KzSize size = GetDimensions();
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(size.cx) * size.cy * 3);
    for (int y = 0; y < size.cy; ++y) {
        // Going through Row gives the top line first whichever way the rows are stored.
        const std::uint8_t* row = Row(y);
        for (int x = 0; x < size.cx; ++x) {
            const std::uint32_t c = PixelRgb(row, x);
            rgb.push_back(static_cast<std::uint8_t>(c >> 16));
            rgb.push_back(static_cast<std::uint8_t>(c >> 8));
            rgb.push_back(static_cast<std::uint8_t>(c));
        }
    }
    return rgb;
}
