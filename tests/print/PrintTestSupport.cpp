#include "PrintTestSupport.h"

#include <algorithm>
#include <memory>

namespace kztest {

bool FakeChart::IsBodyShown(int, int body) const
{
    return std::find(hiddenBodies.begin(), hiddenBodies.end(), body) == hiddenBodies.end();
}

bool FakeChart::IsAspectShown(int aspect) const
{
    return std::find(hiddenAspects.begin(), hiddenAspects.end(), aspect) == hiddenAspects.end();
}

int FakeChart::GetHouse(int chart, int body) const
{
    if (body == 9)
        return 0;
    return body % 12 + 1 + chart;
}

std::string FakeChart::GetDegreeText(int chart, int body) const
{
    return std::to_string(body + 10 * chart) + "°0" + std::to_string(chart) + "'";
}

bool FakeTexts::Find(int a, int b, int c, std::string& title, std::string& text)
{
    asked.emplace_back(a, b, c);
    const auto found = rows.find({a, b, c});
    if (found == rows.end())
        return false;
    title = found->second.first;
    text = found->second.second;
    return true;
}

TestPrint::TestPrint(FakeHost& host, DWORD options, FakeTexts* ownTexts) : CPrint(&host)
{
    m_dwOptions = options;
    texts = ownTexts ? ownTexts : new FakeTexts;
    SetTextSource(std::unique_ptr<CPrintTexts>(texts));
}

std::vector<std::vector<std::string>> RecordedTexts(const CPrintMetaFile& store)
{
    std::vector<std::vector<std::string>> pages;
    for (int i = 0; i < store.GetPageCount(); ++i) {
        std::vector<std::string> texts;
        for (const PageCommand& c : store.GetAt(i)->Commands())
            if (c.kind == PageCommand::Kind::Text)
                texts.push_back(c.text);
        pages.push_back(texts);
    }
    return pages;
}

}  // namespace kztest
