// Degree texts as the chart texts write them and read them back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CAstroCalc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    return CAstroCalc::ParseDMS(text) == 1;
}
