#include "platform/qt/application.h"

#include <QApplication>

namespace oru::qt {

void ensureApplication() {
    if (QCoreApplication::instance()) return;

    const auto unset = qEnvironmentVariableIsEmpty;
    if (unset("QT_QPA_PLATFORM") && unset("DISPLAY") && unset("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static char name[] = "ORUcalc";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    // Never destroyed: at exit Qt's own statics may be gone before it.
    new QApplication(count, arguments);
}

}  // namespace oru::qt
