#include "MessageBox.h"

#include <cstdio>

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

}  // namespace

int DefaultMessageBoxAnswer(unsigned style)
{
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
    return Handler()(MessageBoxRequest{text, caption, style, owner});
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    MessageBoxHandler previous = Handler();
    Handler() = handler ? std::move(handler) : MessageBoxHandler(WriteToStderr);
    return previous;
}
