#include "ChartNames.h"

#include "StringTable.h"

namespace {

// Only indexes within a list read a text; any other reads empty rather than a text of
// some neighbouring list.
std::string Named(unsigned base, int index, int first, int last)
{
    if (index < first || index > last)
        return {};
    return LoadKzString(base + static_cast<unsigned>(index));
}

}  // namespace

std::string GetAspectName(int aspect) { return Named(606, aspect, 0, 10); }
std::string GetAspectGlyph(int aspect) { return Named(617, aspect, 0, 10); }
std::string GetBodyName(int body) { return Named(164, body, 0, 15); }
std::string GetBodyName2(int body) { return Named(193, body, 0, 15); }
std::string GetSignName(int sign) { return Named(152, sign, 0, 11); }
std::string GetHouseName(int house) { return Named(139, house, 1, 12); }
