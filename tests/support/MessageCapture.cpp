/*
 * Swaps the message box handler for one that records each request and returns a fixed answer, then
 * puts the former handler back; also hands out numbered temporary folders.
 */
#include "MessageCapture.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace kztest {

MessageCapture::MessageCapture(int answer) : m_answer(answer)
{
    m_previous = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
        m_messages.push_back(request);
        return m_answer;
    });
}

// Captures may nest as long as they end in reverse order, since each puts back the handler it
// found.
MessageCapture::~MessageCapture() { SetMessageBoxHandler(m_previous); }

std::size_t MessageCapture::CountOf(const std::string& text) const
{
    std::size_t n = 0;
    for (const auto& m : m_messages)
        n += m.text == text ? 1 : 0;
    return n;
}

void InstallDefaultCapture()
{
    SetMessageBoxHandler([](const MessageBoxRequest& request) {
        ADD_FAILURE() << "unexpected message box [" << request.caption << "] " << request.text;
        return DefaultMessageBoxAnswer(request.style);
    });
}

std::string MakeTempDir(const std::string& name)
{
    // One count serves all names: calls for "a" and then "b" give a-0 and b-1.
    static std::atomic<int> counter{0};
    const char* root = std::getenv("KZ_TEST_TMP");
    std::filesystem::path dir = std::filesystem::path(root ? root : "/tmp") /
                                (name + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace kztest
