#pragma once
// Message boxes go through one function: the program shows them as dialogs, tests
// capture them, and a headless run writes them to standard error.
#include <functional>
#include <string>

constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_OKCANCEL = 0x01;
constexpr unsigned MB_YESNOCANCEL = 0x03;
constexpr unsigned MB_YESNO = 0x04;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_DEFBUTTON2 = 0x100;  // the second button (Nein, Abbrechen) is the default
constexpr unsigned MB_BUTTONS_MASK = 0x0F;
constexpr unsigned MB_ICON_MASK = 0xF0;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Who owns the box: the main window (when there is one) or nobody.
enum class MessageOwner { None, MainWindow };

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    unsigned style = MB_OK;
    MessageOwner owner = MessageOwner::MainWindow;
};

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// Shows the box and returns the button pressed (IDOK, IDYES, ...).
int KzMessageBox(const std::string& text, const std::string& caption = "Kairoscope",
                 unsigned style = MB_OK, MessageOwner owner = MessageOwner::MainWindow);

// While boxes are held, one that only informs (an OK button alone) waits instead of
// showing, so that the start-up shows nothing before its main window is on the screen
// (a box then would lie under the splash picture, over a window not yet drawn); a question
// shows at once. ShowHeldMessageBoxes ends the hold and shows the waiting boxes in their
// order, owned by the main window.
void HoldMessageBoxes();
void ShowHeldMessageBoxes();

// Replaces the handler; returns the previous one. An empty handler restores the default.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// What the headless default answers: the button that changes nothing.
int DefaultMessageBoxAnswer(unsigned style);
