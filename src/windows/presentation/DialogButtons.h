#pragma once

#include <QDialogButtonBox>
#include <QString>

class QDialog;

// A dialog's two buttons: `acceptText`, the default, which accepts `dialog`, and Cancel, which
// rejects it. Cancel is in the interface language; the box follows the dialog's direction.
QDialogButtonBox* acceptOrCancelButtons(QDialog* dialog, const QString& acceptText);
