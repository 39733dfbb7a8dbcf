// Zone texts and coordinates as the places database stores them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CTimeZone.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string code, inner;
    int hours = 0, minutes = 0;
    CTimeZone::ParseZoneText(text, &code, &inner, &hours, &minutes);
    return CTimeZone::ParseCoordinate(text) == 1 && hours == minutes;
}
