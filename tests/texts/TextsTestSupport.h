#pragma once
// Texts handed to the export and the HTML pages without a database, and a folder of its
// own per test for the text databases the tests make.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "CAstroDataBase.h"
#include "CDaoException.h"
#include "DaoConstants.h"
#include "TextSource.h"

namespace kztexts {

class MapTextSource : public TextSource {
public:
    void Add(int kind, const std::string& id, std::string title, std::string text)
    {
        m_texts[{kind, id}] = {std::move(title), std::move(text)};
    }
    std::optional<TextRecord> Find(int kind, const std::string& id) override
    {
        if (failing)
            throw CDaoException(DaoError::kLocked, "locked");
        const auto it = m_texts.find({kind, id});
        if (it == m_texts.end())
            return std::nullopt;
        return it->second;
    }
    std::string Describe() const override { return "/daten/kz40ger.adb"; }

    bool failing = false;

private:
    std::map<std::pair<int, std::string>, TextRecord> m_texts;
};

// A fresh empty folder named after the running test, removed afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = std::filesystem::path(::testing::TempDir()) / "kz_texts" /
                   (std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }
    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
};

// A fresh text database with its eight empty text tables at m_path, in the test's folder.
class TextDatabaseTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        CAstroDataBase creator;
        creator.m_strFilePath = m_path = PathOf("kz40ger.adb");
        ASSERT_TRUE(creator.CreateTextTables());
    }

    std::string m_path;
};

}  // namespace kztexts
