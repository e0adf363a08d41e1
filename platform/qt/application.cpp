#include "platform/qt/application.h"

#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>

namespace oru::qt {
namespace {

/// Qt's own choice of a runtime directory for a process that has none.
QByteArray defaultRuntimeDirectory() {
    const passwd* user = getpwuid(geteuid());
    const QByteArray name = user ? QByteArray(user->pw_name) : QByteArray::number(geteuid());
    return QFile::encodeName(QDir::tempPath()) + "/runtime-" + name;
}

}  // namespace

void ensureApplication() {
    if (QCoreApplication::instance()) return;

    const auto unset = qEnvironmentVariableIsEmpty;
    if (unset("DISPLAY") && unset("WAYLAND_DISPLAY")) {
        if (unset("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Without a display there is no login session to provide a runtime directory, and Qt, which
        // looks into one at start, would say so on standard error. Its checks of the directory stay.
        if (unset("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", defaultRuntimeDirectory());
    }
    static char name[] = "ORUcalc";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    // Never destroyed: at exit Qt's own statics may be gone before it.
    new QApplication(count, arguments);
}

}  // namespace oru::qt
