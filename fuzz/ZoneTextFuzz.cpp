// Zone texts and coordinates as the places database stores them: a coordinate read is
// on the globe.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CTimeZone.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string code, inner;
    int hours = 0, minutes = 0;
    CTimeZone::ParseZoneText(text, &code, &inner, &hours, &minutes);
    const long arcSeconds = CTimeZone::ParseCoordinate(text);
    const std::size_t letter = text.find_first_of("NSOW");
    const bool latitude = letter != std::string::npos && (text[letter] == 'N' || text[letter] == 'S');
    if (std::labs(arcSeconds) > (latitude ? 90 : 180) * 3600L)
        std::abort();
    return 0;
}
