#include "presentation/Translators.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

QLocale localeOf(UiLanguage language) {
    switch (language) {
        case UiLanguage::Arabic:
            return QLocale(QLocale::Arabic);
        case UiLanguage::Kurdish:
            return QLocale(QLocale::CentralKurdish);
        case UiLanguage::English:
            break;
    }
    return QLocale(QLocale::English);
}

namespace {

void replace(QTranslator& translator, const QLocale& locale, const QString& name,
             const QString& folder) {
    QCoreApplication::removeTranslator(&translator);
    if (translator.load(locale, name, u"_"_s, folder))
        QCoreApplication::installTranslator(&translator);
}

}  // namespace

void useTranslationsOf(UiLanguage language) {
    static QTranslator qtTexts;
    static QTranslator ownTexts;
    // Arabic and Kurdish readers read the menus, dialogs and messages from the right; Qt's
    // Arabic translation would ask for it too, Kurdish has none to ask.
    QGuiApplication::setLayoutDirection(language == UiLanguage::English ? Qt::LeftToRight
                                                                        : Qt::RightToLeft);
    const QLocale locale = localeOf(language);
    replace(qtTexts, locale, u"qt"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The texts are written in English: its file holds only their singular forms.
    replace(ownTexts, locale, u"zephyrane"_s, u":/translations"_s);
}
