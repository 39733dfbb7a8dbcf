#pragma once
// What the RTF tests share: character styles in a line, and an independent reader of
// RTF (unrtf writes Latin-1 text after a header of its own).
#include <fstream>
#include <string>

#include "CommandOutput.h"
#include "MessageCapture.h"
#include "RtfDocument.h"
#include "TextEncoding.h"

namespace kztest {

inline RtfCharStyle RtfFace(const char* face, int halfPoints = 24)
{
    RtfCharStyle style;
    style.faceName = face;
    style.halfPoints = halfPoints;
    return style;
}

// unrtf's output after its header, its Latin-1 bytes and "&#N;" character numbers as
// UTF-8, without trailing line ends; "<no unrtf>" when the tool gave no answer.
inline std::string UnrtfOutputText(const std::string& raw)
{
    const std::string rule = "-----------------\n";
    if (raw.find("UnRTF") == std::string::npos)
        return "<no unrtf>";
    const size_t body = raw.find(rule);
    if (body == std::string::npos)
        return "";  // a document without text gets no rule under the header
    std::string text;
    const std::string out = raw.substr(body + rule.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        const size_t end = out.compare(i, 2, "&#") == 0 ? out.find(';', i) : std::string::npos;
        if (end != std::string::npos && end > i + 2 && end - i < 10) {
            AppendUtf8(text, static_cast<char32_t>(std::stoul(out.substr(i + 2, end - i - 2))));
            i = end;
        } else if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            AppendUtf8(text, c);
        }
    }
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

inline std::string UnrtfFile(const std::string& rtf)
{
    const std::string path = MakeTempDir("unrtf") + "/t.rtf";
    std::ofstream(path, std::ios::binary) << rtf;
    return path;
}

// The text unrtf reads from the document, in UTF-8 without trailing line ends, or
// "<no unrtf>" when the tool gave no answer. Characters beyond Latin-1 come out as "?".
inline std::string UnrtfText(const std::string& rtf)
{
    return UnrtfOutputText(CommandOutput("unrtf --text '" + UnrtfFile(rtf) + "' 2>/dev/null"));
}

// The same with every character unrtf reads, symbols too: its text output told to write
// the characters beyond ASCII as their numbers.
inline std::string UnrtfCharacters(const std::string& rtf)
{
    const std::string folder = MakeTempDir("unrtfconf");
    {
        std::ofstream conf(folder + "/numbered.conf", std::ios::binary);
        conf << std::ifstream("/usr/share/unrtf/text.conf", std::ios::binary).rdbuf() << "\nunisymbol_print\n\t&#%;\n";
    }
    return UnrtfOutputText(CommandOutput("unrtf -P '" + folder + ":/usr/share/unrtf' -t numbered '" + UnrtfFile(rtf) + "' 2>/dev/null"));
}

}  // namespace kztest
