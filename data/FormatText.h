#pragma once
// printf-style formatting into a std::string, for texts of the string table that carry
// %s and %d places. std::string arguments are passed as their characters.
#include <cstdio>
#include <string>
#include <type_traits>

namespace kzdetail {

template <typename T>
auto FormatArg(const T& value)
{
    if constexpr (std::is_same_v<T, std::string>)
        return value.c_str();
    else
        return value;
}

}  // namespace kzdetail

template <typename... Args>
std::string FormatText(const std::string& format, const Args&... args)
{
    const int n = std::snprintf(nullptr, 0, format.c_str(), kzdetail::FormatArg(args)...);
    if (n <= 0)
        return n == 0 ? std::string() : format;
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), format.c_str(), kzdetail::FormatArg(args)...);
    out.resize(static_cast<size_t>(n));
    return out;
}
