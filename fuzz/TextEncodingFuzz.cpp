// Texts of the earlier program versions' code page, turned into UTF-8.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "TextEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return ToUtf8(std::string_view(reinterpret_cast<const char*>(data), size)).size() == 1;
}
