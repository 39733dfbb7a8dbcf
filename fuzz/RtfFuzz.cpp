// Interpretation texts stored as RTF, turned into plain text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "RtfPlainText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return RtfToPlainText(std::string_view(reinterpret_cast<const char*>(data), size)).size() == 1;
}
