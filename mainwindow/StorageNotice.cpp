/*
 * Shows a non-modal warning while the storage of verses or settings has failed, and closes it on
 * recovery. The constructor ties a StorageHealth's failure and recovery signals to show and close.
 * show builds the text from the fault, the subject and the file name, in the interface language
 * read from the settings row at that moment. While message_ is set, show does nothing, so one
 * failure's notice stands until it is closed; the box deletes itself on closing.
 */
#include "StorageNotice.h"

#include "CaptionSets.h"
#include "SettingsRow.h"
#include "StorageHealth.h"

using namespace Qt::StringLiterals;

namespace {

// What happened to the file, in one language, as the second half of the notice's first
// sentence; %1 is the file. The file name is kept left to right inside the right-to-left texts.
struct Causes {
    // One clause for each named StorageFault, and two fallbacks for StorageFault::Other: one for a
    // failed write, one for a failed read.
    QString readOnly, inUse, diskFull, gone, cannotWrite, cannotRead;
};

// The tables are function statics, built on the first call. Arabic and Kurdish have their own
// tables; English and any unlisted value get the English one.
const Causes& causesIn(UiLanguage language) {
    static const Causes arabic{u"الملف \u200E%1\u200E أو مجلده للقراءة فقط"_s,
                               u"يستخدم برنامج آخر الملف \u200E%1\u200E"_s,
                               u"القرص الذي يحمل الملف \u200E%1\u200E ممتلئ"_s,
                               u"نُقل الملف \u200E%1\u200E أو حُذف أثناء عمل البرنامج"_s,
                               u"تتعذّر الكتابة في الملف \u200E%1\u200E"_s,
                               u"تتعذّر قراءة الملف \u200E%1\u200E"_s};
    static const Causes kurdish{
        u"فایلی \u200E%1\u200E یان بوخچەکەی تەنها بۆ خوێندنەوەیە"_s,
        u"بەرنامەیەکی تر فایلی \u200E%1\u200E بەکاردەهێنێت"_s,
        u"ئەو دیسکەی فایلی \u200E%1\u200E لەسەرە پڕە"_s,
        u"فایلی \u200E%1\u200E لە کاتی کارکردنی بەرنامەکەدا گوازرایەوە یان سڕایەوە"_s,
        u"ناتوانرێت لە فایلی \u200E%1\u200E بنووسرێت"_s,
        u"ناتوانرێت فایلی \u200E%1\u200E بخوێنرێتەوە"_s};
    static const Causes english{u"the file %1 or its folder is read-only"_s,
                                u"the file %1 is in use by another program"_s,
                                u"the disk that holds the file %1 is full"_s,
                                u"the file %1 was moved or deleted while Zephyrane was running"_s,
                                u"the file %1 cannot be written"_s,
                                u"the file %1 cannot be read"_s};
    switch (language) {
        case UiLanguage::Arabic:
            return arabic;
        case UiLanguage::Kurdish:
            return kurdish;
        case UiLanguage::English:
            break;
    }
    return english;
}

// Only StorageFault::Other looks at the subject: verses are read, so it says the file cannot be
// read, while settings say it cannot be written. E.g. Other, Subject::Verses and file q.db give
// the cannotRead clause with q.db in place of %1.
QString cause(UiLanguage language, StorageFault fault, StorageNotice::Subject subject,
              const QString& file) {
    const Causes& causes = causesIn(language);
    switch (fault) {
        case StorageFault::ReadOnly:
            return causes.readOnly.arg(file);
        case StorageFault::InUse:
            return causes.inUse.arg(file);
        case StorageFault::DiskFull:
            return causes.diskFull.arg(file);
        case StorageFault::Gone:
            return causes.gone.arg(file);
        case StorageFault::Other:
            break;
    }
    return (subject == StorageNotice::Subject::Verses ? causes.cannotRead : causes.cannotWrite)
        .arg(file);
}

// Puts the cause after the colon of the first sentence; the second sentence says what happens
// meanwhile. Verses get the reading text, and any other subject gets the saving text.
QString noticeText(UiLanguage language, StorageNotice::Subject subject, const QString& cause) {
    const bool reading = subject == StorageNotice::Subject::Verses;
    switch (language) {
        case UiLanguage::Arabic:
            return reading ? u"لا يمكن قراءة الآيات الآن: %1.\n\n"
                             "تظهر الآيات حالما تصبح قراءة الملف ممكنة."_s.arg(cause)
                           : u"لا يمكن حفظ إعداداتك الآن: %1.\n\n"
                             "تبقى تغييراتك سارية ما دام البرنامج يعمل، وتُحفظ حالما تصبح "
                             "الكتابة في الملف ممكنة."_s.arg(cause);
        case UiLanguage::Kurdish:
            return reading ? u"ئێستا ناتوانرێت ئایەتەکان بخوێنرێنەوە: %1.\n\n"
                             "هەر کە خوێندنەوەی فایلەکە بکرێت ئایەتەکان دەردەکەون."_s.arg(cause)
                           : u"ئێستا ناتوانرێت ڕێکخستنەکانت پاشەکەوت بکرێن: %1.\n\n"
                             "گۆڕانکارییەکانت تا بەرنامەکە کار بکات دەمێننەوە، و هەر کە نووسین "
                             "لە فایلەکەدا بکرێت پاشەکەوت دەکرێن."_s.arg(cause);
        case UiLanguage::English:
            break;
    }
    return reading ? u"The verses cannot be read at the moment: %1.\n\n"
                     "They are shown as soon as the file can be read again."_s.arg(cause)
                   : u"Your settings cannot be saved at the moment: %1.\n\n"
                     "Your changes stay in effect while Zephyrane runs, and are saved as soon as "
                     "the file can be written again."_s.arg(cause);
}

}  // namespace

StorageNotice::StorageNotice(StorageHealth& health, Subject subject, QString file,
                             const SettingsRow& row, QWidget* window)
    : QObject(window), subject_(subject), file_(std::move(file)), row_(row), window_(window) {
    // A read fails while a grid paints its rows: the message waits until the paint is done.
    const Qt::ConnectionType connection =
        subject == Subject::Verses ? Qt::QueuedConnection : Qt::AutoConnection;
    // With AutoConnection, the settings notice is built at once when the signal comes from this
    // thread; the verses notice always waits for the event loop.
    connect(&health, &StorageHealth::storageFailed, this, &StorageNotice::show, connection);
    connect(&health, &StorageHealth::storageRecovered, this, &StorageNotice::close, connection);
}

// A later failure while the message is open is not shown; the first cause stays.
void StorageNotice::show(StorageFault fault, const QString& reason) {
    if (message_)
        return;
    // In the interface language the reader chose, even when that choice is what failed to save.
    const UiLanguage language =
        languageStoredAs(row_.read(settings::kLanguage)).value_or(UiLanguage::English);
    message_ =
        new QMessageBox(QMessageBox::Warning, u"Zephyrane"_s,
                        noticeText(language, subject_, cause(language, fault, subject_, file_)),
                        QMessageBox::Ok, window_);
    // Right to left for the Arabic and Kurdish texts.
    message_->setLayoutDirection(language == UiLanguage::English ? Qt::LeftToRight
                                                                 : Qt::RightToLeft);
    // The system's own reason, kept behind the box's details button.
    message_->setDetailedText(reason);
    // Deleted when it closes, whether the reader closes it or close() does, so the message
    // outlives this call.
    message_->setAttribute(Qt::WA_DeleteOnClose);
    message_->setWindowModality(Qt::NonModal);
    // The reader may be typing: the keys go on reaching the window, not the message.
    message_->setAttribute(Qt::WA_ShowWithoutActivating);
    message_->show();
}

// Recovery closes an open notice; with none open, it does nothing.
void StorageNotice::close() {
    if (message_)
        message_->close();
}
