/*
 * Reads and writes single values in a sectioned text file by going through its lines. Both
 * functions load the whole file, track whether the current line lies in the wanted section and
 * compare names trimmed and without regard to case. The writer changes or inserts one line, keeps
 * the text of the others, then writes everything to a side file and renames it over the old one.
 */
#include "PrivateProfile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <strings.h>
#include <vector>

namespace {

std::string Trim(const std::string& s)
{
    // Carriage returns are stripped too, so lines ending in CR LF match like the others.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool SameName(const std::string& a, const std::string& b)
{
    return strcasecmp(Trim(a).c_str(), Trim(b).c_str()) == 0;
}

// The section name of a "[name]" line; false for any other line.
bool SectionOf(const std::string& line, std::string& name)
{
    const std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']')
        return false;
    name = t.substr(1, t.size() - 2);
    return true;
}

bool KeyOf(const std::string& line, std::string& key, std::string& value)
{
    // Only the first '=' separates: "a=b=c" gives the key "a" and the value "b=c".
    const auto eq = line.find('=');
    if (eq == std::string::npos)
        return false;
    key = line.substr(0, eq);
    value = line.substr(eq + 1);
    return true;
}

std::vector<std::string> ReadLines(const std::string& file)
{
    // A file that cannot be opened yields no lines, so the reader falls back to its default and
    // the writer starts with an empty list.
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace

BOOL WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file)
{
    std::vector<std::string> lines = ReadLines(file);
    const std::string entry = key + "=" + value;
    bool inSection = false, written = false;
    // Stays at the end of the file when no further header follows the section.
    std::size_t sectionEnd = lines.size();
    for (std::size_t i = 0; i < lines.size() && !written; ++i) {
        std::string name, k, v;
        if (SectionOf(lines[i], name)) {
            // The next header closes the section, so a new key goes into the first section of that
            // name even if another follows.
            if (inSection) {
                sectionEnd = i;
                break;
            }
            inSection = SameName(name, section);
        } else if (inSection && KeyOf(lines[i], k, v) && SameName(k, key)) {
            lines[i] = Trim(k) + "=" + value;  // the key keeps its spelling
            written = true;
        }
    }
    if (!written) {
        if (inSection) {
            // After the section's last non-empty line.
            while (sectionEnd > 0 && Trim(lines[sectionEnd - 1]).empty())
                --sectionEnd;
            // With "[A]", "x=1", "", "[B]" and a new key for A, the end moves back from 3 to 2, so
            // the entry lands before the blank line that separates the sections. The header itself
            // is not empty and stops the walk.
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), entry);
        } else {
            lines.push_back("[" + section + "]");
            lines.push_back(entry);
        }
    }
    // Kept in the same folder, because a rename replaces a file in one step only within one file
    // system.
    const std::string temp = file + ".new";
    {
        std::ofstream out(temp, std::ios::trunc);
        for (const std::string& line : lines)
            out << line << '\n';
        // Buffered output may fail only when flushed, so the check comes here, before the old file
        // is touched.
        if (!out.flush())
            return FALSE;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec)
        std::filesystem::remove(temp, ec);
    return ec ? FALSE : TRUE;
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& file)
{
    bool inSection = false;
    for (const std::string& line : ReadLines(file)) {
        std::string name, k, v;
        // The scan goes on past the section's end, so a later section of the same name is searched
        // as well.
        if (SectionOf(line, name))
            inSection = SameName(name, section);
        else if (inSection && KeyOf(line, k, v) && SameName(k, key))
            return Trim(v);
    }
    return defaultValue;
}
