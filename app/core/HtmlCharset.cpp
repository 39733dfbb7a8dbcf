/*
 * Searches a lower-case copy of the page's first 4096 bytes, so that upper-case tags and names
 * match too, and reads the name behind the first "charset=".
 */
#include "HtmlCharset.h"

#include <algorithm>
#include <cctype>

std::string HtmlPageCharset(std::string_view page)
{
    std::string lower(page.substr(0, std::min<std::size_t>(page.size(), 4096)));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Only the head counts: a text that speaks of a charset is not the page's.
    const std::size_t body = lower.find("<body");
    const std::size_t at = lower.find("charset=");
    if (at == std::string::npos || (body != std::string::npos && at > body))
        return {};
    // Skips the 8 characters of "charset=" and then quotes and blanks: CHARSET="UTF-8" gives
    // "utf-8".
    std::size_t i = at + 8;
    while (i < lower.size() && (lower[i] == '"' || lower[i] == '\'' || lower[i] == ' '))
        ++i;
    std::string name;
    for (; i < lower.size() && (std::isalnum(static_cast<unsigned char>(lower[i])) || lower[i] == '-' || lower[i] == '_');
         ++i)
        name += lower[i];
    return name;
}
