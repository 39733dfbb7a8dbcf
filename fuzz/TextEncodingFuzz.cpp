// Texts of the earlier program versions' code page, turned into UTF-8: whatever comes
// in, what goes out holds only shortest forms of Unicode scalar values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "TextEncoding.h"

namespace {

// Decoded here without the reader's own tables: the scalar value each sequence stands
// for must need exactly that many bytes.
bool IsStrictUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                            : (lead >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > text.size())
            return false;
        char32_t c = n == 1 ? lead : lead & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = c << 6 | (next & 0x3F);
        }
        const std::size_t shortest = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (n != shortest || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    if (!IsStrictUtf8(ToUtf8(in)))
        std::abort();
    // A text that is strict UTF-8 already passes unchanged.
    if (IsStrictUtf8(std::string(in)) && ToUtf8(in) != in)
        std::abort();
    return 0;
}
