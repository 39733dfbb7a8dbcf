/*
 * Builds the path of the tutorial's start page and finds out whether a page can be opened for
 * reading.
 */
#include "TutorialPages.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "AppStringIds.h"
#include "FormatText.h"
#include "StringTable.h"
#include "SystemReason.h"

namespace fs = std::filesystem;

std::string TutorialStartPagePath(const std::string& dataFolder)
{
    // The page's place is kept with Windows separators.
    std::string relative = LoadKzString(IDS_TUTORIAL_START_PAGE);
    for (char& c : relative)
        if (c == '\\')
            c = '/';
    // A leading slash would make the right side of the path join absolute and drop dataFolder:
    // "/a/b.htm" has to become "a/b.htm".
    while (!relative.empty() && relative.front() == '/')
        relative.erase(0, 1);
    return (fs::path(dataFolder) / relative).lexically_normal().string();
}

std::string HtmlPageProblem(const std::string& path)
{
    // With the error code, status does not throw; a failed query then reads as a missing page.
    // Permission problems of an existing file show up in the fopen attempt, whose errno gives the
    // reason.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    std::string reason;
    if (!fs::exists(status))
        reason = LoadKzString(IDS_HTML_PAGE_MISSING);
    else if (fs::is_directory(status))
        reason = LoadKzString(IDS_HTML_PAGE_IS_FOLDER);
    else if (std::FILE* f = std::fopen(path.c_str(), "rb"))
        std::fclose(f);
    else
        reason = GermanSystemReason(std::error_code(errno, std::generic_category()));
    return reason.empty() ? std::string()
                          : FormatText(LoadKzString(IDS_HTML_PAGE_UNUSABLE), path, reason);
}
