/*
 * Routes message boxes to one replaceable handler, with an optional waiting list in front of it.
 * KzMessageBox either queues a request or passes it straight on; ShowHeldMessageBoxes later sends
 * the queue through the same handler.
 */
#include "MessageBox.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace {

int WriteToStderr(const MessageBoxRequest& request)
{
    std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
    return DefaultMessageBoxAnswer(request.style);
}

MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler = WriteToStderr;
    return handler;
}

// The boxes waiting while held; no value while nothing is held.
std::optional<std::vector<MessageBoxRequest>>& Held()
{
    static std::optional<std::vector<MessageBoxRequest>> held;
    return held;
}

}  // namespace

int DefaultMessageBoxAnswer(unsigned style)
{
    // Icon and default-button bits are masked off first: MB_YESNO | MB_ICONQUESTION is 0x24, which
    // leaves 0x04 and answers IDNO.
    switch (style & MB_BUTTONS_MASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}

int KzMessageBox(const std::string& text, const std::string& caption, unsigned style,
                 MessageOwner owner)
{
    // A question cannot wait, since its caller needs the real answer; for a lone OK button the
    // answer is known beforehand.
    if (Held() && (style & MB_BUTTONS_MASK) == MB_OK) {
        Held()->push_back(MessageBoxRequest{text, caption, style, owner});
        return IDOK;
    }
    return Handler()(MessageBoxRequest{text, caption, style, owner});
}

void HoldMessageBoxes()
{
    if (!Held())
        Held().emplace();
}

void ShowHeldMessageBoxes()
{
    if (!Held())
        return;
    // The list is taken out and the hold ended before the first box shows, so a box raised
    // meanwhile goes to the handler and not into the list being walked.
    const std::vector<MessageBoxRequest> waiting = std::move(*Held());
    Held().reset();
    for (MessageBoxRequest request : waiting) {
        request.owner = MessageOwner::MainWindow;
        Handler()(request);
    }
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    MessageBoxHandler previous = Handler();
    Handler() = handler ? std::move(handler) : MessageBoxHandler(WriteToStderr);
    return previous;
}
