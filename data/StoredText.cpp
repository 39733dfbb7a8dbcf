/*
 * Converts plain text to its stored form and back; FromPlain and Plain are a pair, and Shown picks
 * the reading by the RTF test.
 */
#include "StoredText.h"

#include "RtfReader.h"
#include "TextEncoding.h"

namespace {
constexpr std::string_view kPlainMark = "\xEF\xBB\xBF";  // U+FEFF in UTF-8
}  // namespace

std::string StoredText::FromPlain(std::string_view text)
{
    if (IsRtfText(text) || text.starts_with(kPlainMark))
        return std::string(kPlainMark) + std::string(text);
    return std::string(text);
}

std::string StoredText::Plain(std::string_view value)
{
    // One mark at most comes off, so a text that began with its own keeps it.
    if (value.starts_with(kPlainMark))
        value.remove_prefix(kPlainMark.size());
    return ToUtf8(value);
}

std::string StoredText::Shown(std::string_view value)
{
    return IsRtfText(value) ? RtfToPlainText(value) : Plain(value);
}
