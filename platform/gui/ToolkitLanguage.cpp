#include "ToolkitLanguage.h"

#include "ToolkitCall.h"

#include <clocale>
#include <cstdlib>

#include <wx/fontdlg.h>
#include <wx/intl.h>
#include <wx/translation.h>

namespace {

// GTK looks its texts up with gettext, which follows LC_MESSAGES and, ahead of it, the
// LANGUAGE list. Only the message category changes: LC_TIME and LC_CTYPE stay as the
// user's locale set them.
bool UseGermanMessages()
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if (std::setlocale(LC_MESSAGES, name)) {
            // A session's LANGUAGE=en would win over the German LC_MESSAGES. Dropping it
            // rather than setting it leaves programs started from here their user's language.
            unsetenv("LANGUAGE");
            return true;
        }
    // Without a German locale gettext still honours LANGUAGE, as long as the message
    // locale is not plain "C".
    setenv("LANGUAGE", "de_DE:de", 1);
    std::setlocale(LC_MESSAGES, "C.UTF-8");
    return false;
}

// wxWidgets reads its own catalog (wxstd) itself, independent of the process locale.
bool UseGermanWxCatalog()
{
    auto* translations = new wxTranslations;
    translations->SetLanguage(wxLANGUAGE_GERMAN);
    const bool loaded = translations->AddStdCatalog();
    wxTranslations::Set(translations);
    return loaded;
}

}  // namespace

bool UseGermanToolkitTexts()
{
    const bool messages = UseGermanMessages();
    const bool catalog = UseGermanWxCatalog();
    return messages && catalog;
}

void UseGermanFontSample(wxFontDialog& dialog)
{
#ifdef __WXGTK__
    static const auto language = ToolkitCall<void* (*)(const char*)>("pango_language_from_string");
    static const auto sample = ToolkitCall<const char* (*)(void*)>("pango_language_get_sample_string");
    static const auto setPreview = ToolkitCall<void (*)(void*, const char*)>("gtk_font_chooser_set_preview_text");
    if (language && sample && setPreview && dialog.GetHandle())
        setPreview(dialog.GetHandle(), sample(language("de")));
#else
    (void)dialog;
#endif
}
