#pragma once

// What a template's source file includes: the vocabulary, and the rows that many dialogs end with.

#include "platform/windows/message_box.h"
#include "platform/windows/resources.h"

namespace oru::res {

using namespace ui;

inline Item cancelButton() {
    return button(IDCANCEL, "ｷｬﾝｾﾙ");
}

inline Item okCancelRow() {
    return buttonRow({button(IDOK, "OK"), cancelButton()});
}

/// The only button of a dialog that changes nothing.
inline Item closeRow() {
    return buttonRow({button(IDOK, "閉じる")});
}

}  // namespace oru::res
