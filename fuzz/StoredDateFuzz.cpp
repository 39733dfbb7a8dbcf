// Birth dates and times as the previous version stored them, and the date and time texts a
// user types into the entry edits.
#include <cstddef>
#include <cstdint>
#include <string>

#include "OldDateText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    COleDateTime value;
    if (ReadOldDateText(text, value))
        (void)value.Format("%d.%m.%Y %H:%M");
    return 0;
}
