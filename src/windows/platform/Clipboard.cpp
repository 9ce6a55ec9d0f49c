/*
 * Goes through Qt's application clipboard, clearing it before the new text is set.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void putOnClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}
