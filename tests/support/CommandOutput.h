#pragma once
// What a shell command writes to its standard output: how the tests ask the reference
// tools (zdump, the sqlite3 shell) for their answers.
#include <cstdio>
#include <string>

namespace kztest {

inline std::string CommandOutput(const std::string& command)
{
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, p)) > 0)
            out.append(buffer, n);
        pclose(p);
    }
    return out;
}

}  // namespace kztest
