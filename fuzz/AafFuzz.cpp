// Lines of an AAF file, as the import reads them one after another.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "CAAF.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    CAAF aaf;
    std::string line;
    while (std::getline(in, line))
        aaf.ParseLine(line);
    return static_cast<int>(aaf.GetRecords().size()) < 0;
}
