#pragma once

#include <functional>

#include "platform/base/text.h"

namespace oru {

/// The button that ended a message box or a dialog.
enum DialogResult { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

/// A message or a question for the user.
struct MessageBox {
    enum class Icon { None, Information, Question, Exclamation, Stop };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };

    CString text;
    Icon icon = Icon::Exclamation;
    Buttons buttons = Buttons::Ok;
    CString caption;
};

using MessageBoxHandler = std::function<DialogResult(const MessageBox&)>;

/// Shows the box through the current handler and answers the button pressed.
DialogResult showMessageBox(const MessageBox& box);

/// Replaces the handler and answers the previous one. An empty handler, as at the start, writes the
/// text to standard error and declines every question.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);

}  // namespace oru
