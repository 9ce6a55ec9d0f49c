// The main window's additions to the copies: their options and the verse as a picture.
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

#include "CopyOptionsDialog.h"
#include "FileSave.h"
#include "PageTheme.h"
#include "Quran1.h"
#include "SaveFolder.h"
#include "SettingsStore.h"
#include "SurahCatalogue.h"
#include "VersePicture.h"
#include "VersePictureDialog.h"
#include "VerseScriptMenu.h"

using namespace Qt::StringLiterals;

CopyStyle Quran1::copyStyle() {
    CopyStyle style{CopyOptions::read(*sources.store), nullptr, language_};
    if (!style.options.vowels && scriptMenu_->uthmaniShown()) {
        style.unvoweled = &scriptMenu_->uthmaniUnvoweled();
    } else if (!style.options.vowels) {
        // Read on first need: most readers never copy without the marks.
        // Read once: a database without the text is not asked again at every copy.
        if (!unvoweled_)
            unvoweled_ =
                sources.verseDatabase ? readUnvoweledVerses(*sources.verseDatabase) : QStringList();
        style.unvoweled = &*unvoweled_;
    }
    return style;
}

void Quran1::captionCopyItems() {
    copyOptions_->setText(tr("Copy Options…"));
    versePicture_->setText(tr("Save Verse as Picture…"));
}

void Quran1::CopyOptions_Click() {
    CopyOptionsDialog ask(CopyOptions::read(*sources.store), this);
    if (ask.exec() == QDialog::Accepted)
        ask.options().write(*sources.store);
}

QImage Quran1::versePicture(int width, const PictureExplanations& explanations) {
    if (shown_.ordinal == 0)
        return {};
    PaneTexts texts = shown_;
    texts.verse = copiedVerse(shown_, verseLists(), copyStyle());
    const std::array<QFont, 4> fonts{Text4->font(), Te1->font(), TE2->font(), TE3->font()};
    // The page the reader reads the verse on, in the theme in force.
    const PageColours page = currentPageColours();
    const PictureColours colours{page.background, page.text};
    return renderVersePicture(versePictureParagraphs(texts, fonts, explanations), colours, width);
}

void Quran1::VersePicture_Click() {
    const Surah* surah = SurahCatalogue::instance().findByOrdinal(shown_.ordinal);
    if (!surah) {
        QMessageBox::information(this, windowTitle(),
                                 tr("No verse is shown to make a picture of."));
        return;
    }
    VersePictureDialog ask(this);
    if (ask.exec() != QDialog::Accepted)
        return;
    const QImage picture = versePicture(ask.pictureWidth(), ask.explanations());
    QGuiApplication::clipboard()->setImage(picture);

    const int verse = SurahCatalogue::instance().verseNumber(*surah, shown_.ordinal);
    const QString suggested = saveFolder(QStandardPaths::PicturesLocation) +
                              u"/%1-%2.png"_s.arg(surah->number).arg(verse);
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Verse as Picture"), suggested,
                                                      tr("PNG pictures (*.png)"));
    if (path.isEmpty())
        return;
    savePicture(picture, path);
}

void Quran1::savePicture(const QImage& picture, const QString& path) {
    // Encoded in memory first: the PNG writer leaks its image when the disk refuses a write.
    QByteArray png;
    QBuffer buffer(&png);
    const bool encoded = picture.save(&buffer, "PNG");
    QString why;
    if (!FileSave::save(
            path, [&](QIODevice& file) { return encoded && file.write(png) == png.size(); },
            &why)) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The picture could not be saved to:\n%1\n%2")
                                 .arg(QDir::toNativeSeparators(path), why));
    }
}
