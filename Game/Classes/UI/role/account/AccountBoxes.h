#pragma once

#include <functional>

/// The account dialogs' boxes: a message with the plain confirm button. The action, when given, runs only on confirm.
void showAccountBox(const char* textId, std::function<void()> onConfirm = {});

/// Every change of account starts from a connection that waits for no answer.
void switchToDeviceAccount();
