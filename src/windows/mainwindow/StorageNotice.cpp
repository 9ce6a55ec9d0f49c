/*
 * Turns the storage failures a StorageHealth reports into one non-blocking warning and closes it
 * when storage works again. The constructor connects storageFailed to show and storageRecovered to
 * close; show builds the text from noticeText and cause. message_ is a QPointer and the box
 * deletes itself when closed, so message_ reads null again once the box is gone, and the next
 * failure opens a new one. The interface language is read from the settings row each time a
 * message is made.
 */
#include "mainwindow/StorageNotice.h"

#include "data/SettingsRow.h"
#include "data/StorageHealth.h"
#include "presentation/InterfaceLanguage.h"

using namespace Qt::StringLiterals;

namespace {

// The cause fills the middle of a sentence; Verses says the file cannot be read, Settings that
// changes cannot be saved.
QString noticeText(StorageNotice::Subject subject, const QString& cause) {
    return (subject == StorageNotice::Subject::Verses
                ? StorageNotice::tr("The verses cannot be read at the moment: %1.\n\n"
                                    "They are shown as soon as the file can be read again.")
                : StorageNotice::tr(
                      "Your settings cannot be saved at the moment: %1.\n\n"
                      "Your changes stay in effect while Zephyrane runs, and are saved as soon "
                      "as the file can be written again."))
        .arg(cause);
}

}  // namespace

QString StorageNotice::cause(StorageFault fault, Subject subject, const QString& file) {
    switch (fault) {
        case StorageFault::ReadOnly:
            return tr("the file %1 or its folder is read-only").arg(file);
        case StorageFault::InUse:
            return tr("the file %1 is in use by another program").arg(file);
        case StorageFault::DiskFull:
            return tr("the disk that holds the file %1 is full").arg(file);
        case StorageFault::Gone:
            return tr("the file %1 was moved or deleted while Zephyrane was running").arg(file);
        case StorageFault::Other:
            break;
    }
    // Other, and any fault without its own case, falls back on a plain sentence: a read for the
    // verses, a write for the settings.
    return (subject == Subject::Verses ? tr("the file %1 cannot be read")
                                       : tr("the file %1 cannot be written"))
        .arg(file);
}

StorageNotice::StorageNotice(StorageHealth& health, Subject subject, QString file,
                             const SettingsRow& row, QWidget* window)
    : QObject(window), subject_(subject), file_(std::move(file)), row_(row), window_(window) {
    // A read fails while a grid paints its rows: the message waits until the paint is done.
    const Qt::ConnectionType connection =
        subject == Subject::Verses ? Qt::QueuedConnection : Qt::AutoConnection;
    connect(&health, &StorageHealth::storageFailed, this, &StorageNotice::show, connection);
    connect(&health, &StorageHealth::storageRecovered, this, &StorageNotice::close, connection);
}

void StorageNotice::show(StorageFault fault, const QString& reason) {
    // A second failure while the message is up changes nothing: the first cause stays shown until
    // that box closes.
    if (message_)
        return;
    // In the interface language the reader chose, even when that choice is what failed to save.
    const UiLanguage language =
        languageStoredAs(row_.read(settings::kLanguage)).value_or(UiLanguage::English);
    message_ = new QMessageBox(QMessageBox::Warning, u"Zephyrane"_s,
                               noticeText(subject_, cause(fault, subject_, file_)), QMessageBox::Ok,
                               window_);
    // English reads left to right; every other interface language right to left.
    message_->setLayoutDirection(language == UiLanguage::English ? Qt::LeftToRight
                                                                 : Qt::RightToLeft);
    // The reason goes untranslated into the detailed text, behind the box's details button.
    message_->setDetailedText(reason);
    message_->setAttribute(Qt::WA_DeleteOnClose);
    message_->setWindowModality(Qt::NonModal);
    // The reader may be typing: the keys go on reaching the window, not the message.
    message_->setAttribute(Qt::WA_ShowWithoutActivating);
    message_->show();
}

// With WA_DeleteOnClose set, closing also deletes the box, which clears message_.
void StorageNotice::close() {
    if (message_)
        message_->close();
}
