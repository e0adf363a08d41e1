/*
 * Message boxes go to one replaceable handler shared by the whole program, or to standard error
 * while none is set.
 */
#include "platform/windows/message_box.h"

#include <cstdio>
#include <utility>

namespace oru {
namespace {

MessageBoxHandler& currentHandler() {
    static MessageBoxHandler handler;
    return handler;
}

DialogResult writeToStandardError(const MessageBox& box) {
    std::fprintf(stderr, "%s\n", box.text.c_str());
    // Nobody can answer here, so YesNo gets IDNO and the kinds with a Cancel button get IDCANCEL.
    switch (box.buttons) {
        case MessageBox::Buttons::Ok: return IDOK;
        case MessageBox::Buttons::YesNo: return IDNO;
        default: return IDCANCEL;
    }
}

}  // namespace

DialogResult showMessageBox(const MessageBox& box) {
    const MessageBoxHandler handler = currentHandler();  // a copy: the handler may replace itself
    return handler ? handler(box) : writeToStandardError(box);
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler) {
    return std::exchange(currentHandler(), std::move(handler));
}

}  // namespace oru
