// A BMP file, as the bitmap class reads it: refused with a message or read whole; the
// picture of a file that was read is converted to pixels.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CDib.h"
#include "MessageBox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; });
        return true;
    }();
    (void)quiet;
    CDib dib;
    if (dib.ReadBytes(std::vector<std::uint8_t>(data, data + size), "fuzz.bmp"))
        return static_cast<int>(dib.ToRgb().size() % 2) < 0;
    return 0;
}
