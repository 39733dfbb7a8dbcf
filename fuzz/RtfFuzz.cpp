// Interpretation texts stored as RTF: read into styled runs and plain text, and what the
// writer makes of the runs reads back to the same runs, also in the form texts are stored.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "GlyphSymbols.h"
#include "RtfReader.h"
#include "RtfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const RtfDocument document = ReadRtf(input);
    if (RtfToPlainText(input) != WithStandardGlyphs(document, RtfCharStyle{}).PlainText())
        std::abort();
    if (ReadRtf(WriteRtf(document)) != document)
        std::abort();
    // A stored text keeps every paragraph, the empty ones at its end too.
    if (ReadStoredRtf(WriteStoredRtf(document)) != document)
        std::abort();
    return 0;
}
