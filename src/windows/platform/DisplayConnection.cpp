/*
 * Asks xcb whether the application's X11 connection is in an error state; other platforms never
 * report a break.
 */
#include "platform/DisplayConnection.h"

#include <xcb/xcb.h>
#include <QGuiApplication>

bool displayConnectionBroke() {
    if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return false;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && xcb_connection_has_error(x11->connection());
}
