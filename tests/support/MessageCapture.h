#pragma once
// Records the message boxes a test causes and answers them as the test says.
#include <string>
#include <vector>

#include "MessageBox.h"

namespace kztest {

class MessageCapture {
public:
    explicit MessageCapture(int answer = IDOK);
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    const std::vector<MessageBoxRequest>& Messages() const { return m_messages; }
    std::size_t Count() const { return m_messages.size(); }
    std::size_t CountOf(const std::string& text) const;
    void Clear() { m_messages.clear(); }

private:
    std::vector<MessageBoxRequest> m_messages;
    int m_answer;
    MessageBoxHandler m_previous;
};

// Outside a MessageCapture a box fails the running test: nothing may ask silently.
void InstallDefaultCapture();

// A fresh folder below the process's temporary directory.
std::string MakeTempDir(const std::string& name);

}  // namespace kztest
