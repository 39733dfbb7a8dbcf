#pragma once
// What the RTF tests share: character styles in a line, and an independent reader of
// RTF (unrtf writes Latin-1 text after a header of its own).
#include <fstream>
#include <string>

#include "CommandOutput.h"
#include "MessageCapture.h"
#include "RtfDocument.h"

namespace kztest {

inline RtfCharStyle RtfFace(const char* face, int halfPoints = 24)
{
    RtfCharStyle style;
    style.faceName = face;
    style.halfPoints = halfPoints;
    return style;
}

// The text unrtf reads from the document, in UTF-8 without trailing line ends, or
// "<no unrtf>" when the tool gave no answer.
inline std::string UnrtfText(const std::string& rtf)
{
    const std::string path = MakeTempDir("unrtf") + "/t.rtf";
    std::ofstream(path, std::ios::binary) << rtf;
    const std::string raw = CommandOutput("unrtf --text '" + path + "' 2>/dev/null");
    const std::string rule = "-----------------\n";
    if (raw.find("UnRTF") == std::string::npos)
        return "<no unrtf>";
    const size_t body = raw.find(rule);
    if (body == std::string::npos)
        return "";  // a document without text gets no rule under the header
    std::string text;
    for (const unsigned char c : raw.substr(body + rule.size())) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

}  // namespace kztest
