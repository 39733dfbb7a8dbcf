#pragma once
// KzMessageBox shown as a real dialog: the program installs this at start.
#include "MessageBox.h"

class wxWindow;

// From now on KzMessageBox shows wxMessageBox and answers with the button pressed.
void InstallWxMessageBoxHandler();

// The window that owns boxes asking for MessageOwner::MainWindow; nullptr for none.
// Only a weak reference is kept: a destroyed window stops being the owner by itself.
void SetMessageBoxOwner(wxWindow* window);

// The parts of the handler, each on its own.
// wx style bits (buttons and icon) for MB_* bits; unknown button sets show OK alone.
long WxMessageStyle(unsigned mbStyle);
// IDOK, IDYES, ... for what wxMessageBox returned.
int AnswerFromWx(int wxAnswer, unsigned mbStyle);
// The dialog's parent for a box with this owner.
wxWindow* MessageBoxParent(MessageOwner owner);
// Shows the box (modal) and returns the answer.
int ShowWxMessageBox(const MessageBoxRequest& request);
