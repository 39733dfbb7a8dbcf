/*
 * Formats dates and times in the user's LC_TIME locale and can switch the process to it. The two
 * formatting functions open a locale object of their own, format through it and free it, so the
 * process's locale stays untouched; a null object leads to fixed German texts. UseUserTimeLocale
 * instead changes the global locale.
 */
#include "LocaleProbe.h"

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <langinfo.h>
#include <locale.h>

namespace {

std::string UserTimeLocaleName()
{
    // An empty variable counts as unset: LC_ALL="" with LANG=fr_FR.UTF-8 gives fr_FR.UTF-8.
    for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value)
            return value;
    }
    return "C";
}

bool IsCLocale(const std::string& name)
{
    // The prefix test also takes in names such as C.UTF-8.
    return name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

std::string FormatWith(locale_t loc, nl_item item, const std::tm& t)
{
    char buffer[128];
    const char* format = nl_langinfo_l(item, loc);
    // strftime_l returns 0 when the text does not fit, which gives an empty string.
    const size_t n = strftime_l(buffer, sizeof buffer, format, &t, loc);
    return std::string(buffer, n);
}

std::tm MakeTm(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so January 1998 is stored as 98 and 0.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return t;
}

// The locale object of the user's LC_TIME, or 0 for the German default.
locale_t OpenUserLocale()
{
    const std::string name = UserTimeLocaleName();
    if (IsCLocale(name))
        return nullptr;
    return newlocale(LC_TIME_MASK, name.c_str(), nullptr);
}

std::string GermanTime(int hour, int minute, int second)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hour, minute, second);
    return buffer;
}

}  // namespace

LocaleProbeTexts ProbeUserLocale()
{
    locale_t loc = OpenUserLocale();
    if (!loc)
        return {"31.01.1998", "23:00:00"};
    LocaleProbeTexts texts{FormatWith(loc, D_FMT, MakeTm(1998, 1, 31, 0, 0, 0)),
                           FormatWith(loc, T_FMT, MakeTm(1899, 12, 30, 23, 0, 0))};
    freelocale(loc);
    return texts;
}

std::string FormatLocaleTime(int hour, int minute, int second)
{
    locale_t loc = OpenUserLocale();
    if (!loc)
        return GermanTime(hour, minute, second);
    std::string text = FormatWith(loc, T_FMT, MakeTm(1899, 12, 30, hour, minute, second));
    freelocale(loc);
    return text;
}

bool UseUserTimeLocale()
{
    // The names come in the locale's character set: the toolkit can only show them when
    // the process reads that set too ("März" is no ASCII).
    const auto use = [](const char* name) {
        // A refused name leaves the locale as it was, so the German one can still be tried after
        // it.
        if (!std::setlocale(LC_TIME, name))
            return false;
        std::setlocale(LC_CTYPE, name);
        return true;
    };
    const std::string name = UserTimeLocaleName();
    return (!IsCLocale(name) && use(name.c_str())) || use("de_DE.UTF-8");
}
