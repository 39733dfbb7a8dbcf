#include "EscapedError.h"

#include <algorithm>
#include <cctype>

#include "CDaoException.h"
#include "DaoErrorReason.h"
#include "FormatText.h"
#include "StringTable.h"

namespace {

constexpr unsigned IDS_DATABASE_ERROR_IN_FILE = 9451;
constexpr unsigned IDS_DATABASE_ERROR = 9452;
constexpr unsigned IDS_UNEXPECTED_ERROR = 9453;
constexpr unsigned IDS_UNKNOWN_ERROR = 9454;
constexpr unsigned IDS_PROGRAM_MUST_END = 9455;

bool EndsWithMdb(const std::string& text)
{
    if (text.size() < 4)
        return false;
    std::string tail = text.substr(text.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".mdb";
}

// The file the error concerns, as the data-access layer gives it or names it in quotes.
std::string FileOf(const CDaoException& e)
{
    return e.GetFile().empty() ? DatabaseFileOf(e.GetDescription()) : e.GetFile();
}

// The layer's own description is English: the user reads why in German.
std::string MessageOf(const CDaoException& e)
{
    const std::string file = FileOf(e);
    if (file.empty())
        return FormatText(LoadKzString(IDS_DATABASE_ERROR), GermanDaoReason(e));
    return FormatText(LoadKzString(IDS_DATABASE_ERROR_IN_FILE), file, GermanDaoReason(e));
}

}  // namespace

std::string DatabaseFileOf(const std::string& description)
{
    // Every quote may open the name: an apostrophe ("Couldn't") is a quote as well.
    for (size_t open = description.find('\''); open != std::string::npos;) {
        const size_t close = description.find('\'', open + 1);
        if (close == std::string::npos)
            break;
        const std::string quoted = description.substr(open + 1, close - open - 1);
        if (EndsWithMdb(quoted))
            return quoted;
        open = close;
    }
    return {};
}

std::string EscapedErrorMessage(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const CDaoException& e) {
        return MessageOf(e);
    } catch (const std::exception& e) {
        return FormatText(LoadKzString(IDS_UNEXPECTED_ERROR), std::string(e.what()));
    } catch (...) {
    }
    return LoadKzString(IDS_UNKNOWN_ERROR);
}

// What the user hears before the program ends: why, and as much of the error as is known.
std::string FatalErrorMessage(std::exception_ptr error)
{
    std::string text = LoadKzString(IDS_PROGRAM_MUST_END);
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const CDaoException& e) {
        const std::string file = FileOf(e);
        text += "\n" + (file.empty() ? std::string() : file + ":\n") + GermanDaoReason(e);
    } catch (const std::exception& e) {
        text += "\n" + std::string(e.what());
    } catch (...) {
    }
    return text;
}
