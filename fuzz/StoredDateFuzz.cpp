// Birth dates and times as the previous version stored them, the date and time texts a
// user types into the entry edits, and dates stored as text in the databases.
#include <cstddef>
#include <cstdint>
#include <string>

#include "COleVariant.h"
#include "OldDateText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    COleDateTime value;
    if (ReadOldDateText(text, value))
        (void)value.Format("%d.%m.%Y %H:%M");
    COleDateTime stored;
    if (COleVariant::ParseIsoDate(text, stored))
        (void)stored.Format("%d.%m.%Y %H:%M");
    return 0;
}
