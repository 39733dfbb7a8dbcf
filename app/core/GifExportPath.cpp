/*
 * Looks for the dot behind the last slash only: "/a.b/chart" becomes "/a.b/chart.gif",
 * "/a.b/chart.png" stays.
 */
#include "GifExportPath.h"

std::string GifExportPath(const std::string& chosen)
{
    const std::size_t slash = chosen.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (chosen.find('.', nameStart) != std::string::npos)
        return chosen;
    return chosen + ".gif";
}
