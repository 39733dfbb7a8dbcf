#include "RtfDocument.h"

void RtfDocument::Append(std::string_view text, const RtfCharStyle& style, RtfAlignment alignment)
{
    if (text.empty())
        return;
    if (!runs.empty() && runs.back().alignment == alignment && runs.back().style == style) {
        runs.back().text += text;
        return;
    }
    runs.push_back(RtfRun{std::string(text), style, alignment});
}

std::string RtfDocument::PlainText(std::string_view lineEnd) const
{
    std::string out;
    for (const auto& run : runs) {
        for (const char c : run.text) {
            if (c == '\n')
                out += lineEnd;
            else
                out += c;
        }
    }
    if (!runs.empty() && !runs.back().text.empty() && runs.back().text.back() == '\n')
        out.resize(out.size() - lineEnd.size());
    return out;
}
