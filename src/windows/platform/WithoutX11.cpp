// Built instead of the X11 services where there is no xcb: the program then runs on other
// window systems only, which send window changes at once, keep the clipboard themselves and
// bring every close request to the window's close event.
#include "platform/ClipboardHandOff.h"
#include "platform/CloseRequestWatch.h"
#include "platform/DisplayConnection.h"
#include "platform/WindowSystemFlush.h"

void handClipboardToManager() {}

void watchCloseRequests(QWidget*, std::function<void()>) {}

bool displayConnectionBroke() {
    return false;
}

void sendWindowChangesNow() {}
