/*
 * Puts the given message into a translated critical message box with a single Ok button and hands
 * it to presentMessage.
 */
#include "platform/StartupFailure.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "platform/MessagePresenter.h"
#include "platform/ProgramEnd.h"

void reportStartupFailure(const QString& message) {
    QMessageBox box(
        QMessageBox::Critical, QCoreApplication::translate("StartupFailure", "Zephyrane"),
        QCoreApplication::translate("StartupFailure", "Zephyrane cannot start: %1").arg(message),
        QMessageBox::Ok);
    presentMessage(box);
    // Runs only once presentMessage returns, and ends the process with status 1.
    endProgramNow(1);
}
