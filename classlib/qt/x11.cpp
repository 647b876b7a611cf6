// Everything that is particular to X11 and its window managers.
#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <string>

#include <xcb/xcb.h>

#include "classlib/qt/views.h"

namespace classlib_qt::platform {

// Qt aborts when it cannot open its display, so this is decided before it
// starts: the program runs on X11 (XWayland under a Wayland session), unless
// another Qt platform was asked for explicitly, as the tests do.
bool DisplayAvailable(std::string& reason) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string(platform).rfind("xcb", 0) != 0) return true;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        reason = "DISPLAY is not set";
        return false;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!ok) reason = "cannot open display " + std::string(display);
    return ok;
}

// The frame exists only once the window manager has reparented and
// decorated the window, after it is first shown; until then it is empty.
QMargins FrameMargins(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle && window->isVisible() ? handle->frameMargins() : QMargins();
}

void BringToFront(QWidget* window) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) window->raise();
    window->activateWindow();
}

void QuietPlatformNotes() {
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.startsWith(QLatin1String("This plugin does not support")) ||
            message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
            return;
        if (previous) previous(type, context, message);
    });
}

}  // namespace classlib_qt::platform
