/*
 * Builds the accept and Cancel button pair for a dialog and connects it to the dialog's accept and
 * reject slots.
 */
#include "presentation/DialogButtons.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

QDialogButtonBox* acceptOrCancelButtons(QDialog* dialog, const QString& acceptText) {
    auto* buttons = new QDialogButtonBox(dialog);
    // As the dialog's default button, this one is pressed by Enter.
    buttons->addButton(acceptText, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QCoreApplication::translate("DialogButtons", "Cancel"),
                       QDialogButtonBox::RejectRole);
    // The box is a child of the dialog, so both connections end when the dialog is destroyed.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
