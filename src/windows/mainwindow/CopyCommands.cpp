/*
 * Builds the copy buttons in the verse and explanation frames and the File menu's Copy items, and
 * sends each one to copy() with its VerseCopy kind. copy() puts the text built from the shown pane
 * texts, the verse lists and the stored options on the clipboard, then announces the verse.
 * copyStyle reads the stored options at each call. When vowel marks are to be dropped, it takes
 * the unvoweled verses from the script's source if that source gives any, and otherwise reads them
 * once from the verse database and keeps them. addToMenu must run before writeCaptions, which
 * dereferences the menu and actions that addToMenu makes. The picture path renders the copied
 * verse in the panes' fonts and page colours, puts it on the clipboard, then offers to save it as
 * PNG.
 */
#include "mainwindow/CopyCommands.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

#include "copying/CopyOptionsDialog.h"
#include "copying/VersePictureDialog.h"
#include "corpus/SurahCatalogue.h"
#include "data/FileSave.h"
#include "data/SettingsStore.h"
#include "engine/QuranEngine.h"
#include "mainwindow/NamedControls.h"
#include "platform/Clipboard.h"
#include "platform/SaveFolder.h"
#include "presentation/Announcement.h"
#include "presentation/CaptionWriter.h"
#include "presentation/PageTheme.h"

using namespace Qt::StringLiterals;

// The buttons are children of their frames and sit at fixed designed geometry. reads_ copies the
// Reads struct, but its members stay references to the caller's objects, so those objects must
// outlive this object. This object lives as long as the window that parents it.
CopyCommands::CopyCommands(QMainWindow& window, const Reads& reads, const Frames& frames)
    : QObject(&window), window_(window), reads_(reads), panes_(frames.panes) {
    verse_ = namedButton(frames.verse, u"Command4"_s, tr("A'ia Copy"), {8, 154, 132, 24});
    verseAll_ = namedButton(frames.verse, u"Command8"_s, tr("A'ia + All "), {144, 154, 132, 24});
    verseArabic_ =
        namedButton(frames.verse, u"Command7"_s, tr("A'ia + Arabic "), {280, 154, 132, 24});
    verseKurdish_ =
        namedButton(frames.verse, u"Command6"_s, tr("A'ia + Kurdish"), {416, 154, 132, 24});
    verseEnglish_ =
        namedButton(frames.verse, u"Command5"_s, tr("A'ia + English"), {552, 154, 132, 24});
    kurdish_ = namedButton(frames.kurdish, u"Command10"_s, tr("A'ia + Kurdish"), {8, 190, 160, 24});
    arabic_ = namedButton(frames.arabic, u"Command9"_s, tr("A'ia+Arabic "), {8, 190, 160, 24});
    english_ =
        namedButton(frames.english, u"Command11"_s, tr("A'ia + English"), {290, 80, 130, 24});
    // Each button is paired with one VerseCopy kind. The init-capture copies the bound kind into
    // its lambda, so each button keeps its own kind after the loop ends.
    const std::pair<QPushButton*, VerseCopy> copies[] = {{verse_, VerseCopy::Verse},
                                                         {verseArabic_, VerseCopy::VerseArabic},
                                                         {verseKurdish_, VerseCopy::VerseKurdish},
                                                         {verseEnglish_, VerseCopy::VerseEnglish},
                                                         {verseAll_, VerseCopy::VerseAll},
                                                         {arabic_, VerseCopy::ArabicOnly},
                                                         {kurdish_, VerseCopy::KurdishOnly},
                                                         {english_, VerseCopy::EnglishOnly}};
    for (const auto& [push, command] : copies)
        connect(push, &QPushButton::clicked, this, [this, command = command] { copy(command); });
    // The copy with all three explanations has no menu item.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), &window),
            &QShortcut::activated, verseAll_, &QPushButton::click);
}

// The order matches the designed x positions 8, 144, 280, 416 and 552, which is left to right
// within the verse frame.
std::array<QPushButton*, 5> CopyCommands::verseButtons() const {
    return {verse_, verseAll_, verseArabic_, verseKurdish_, verseEnglish_};
}

// Appends to the end of `file` in this order: the Copy submenu with four items, then Copy Options,
// then Save Verse as Picture. The captions set here are replaced by writeCaptions.
void CopyCommands::addToMenu(QMenu& file) {
    copyMenu_ = file.addMenu(tr("Copy   "));
    copyMenu_->setObjectName(u"Copy"_s);
    copyVerse_ = namedItem(copyMenu_, u"CopyA"_s, tr("                 Copy A'ia"));
    copyArabic_ = namedItem(copyMenu_, u"CopyAA"_s, tr("  Copy A'ia + Arabic"));
    copyEnglish_ = namedItem(copyMenu_, u"CopyAE"_s, tr(" Copy A'ia + English"));
    copyKurdish_ = namedItem(copyMenu_, u"CopyAK"_s, tr("Copy A'ia + Kurdish"));
    // On the menu item, which shows it beside its caption.
    copyVerse_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // Additions, captioned in the interface language as the Search menu.
    options_ = namedItem(&file, u"CopyOptions"_s, tr("Copy Options…"));
    picture_ = namedItem(&file, u"VersePicture"_s, tr("Save Verse as Picture…"));
    // The menu items reach the same copy() as the buttons, with the same kinds.
    const std::pair<QAction*, VerseCopy> copies[] = {{copyVerse_, VerseCopy::Verse},
                                                     {copyArabic_, VerseCopy::VerseArabic},
                                                     {copyKurdish_, VerseCopy::VerseKurdish},
                                                     {copyEnglish_, VerseCopy::VerseEnglish}};
    for (const auto& [action, command] : copies)
        connect(action, &QAction::triggered, this, [this, command = command] { copy(command); });
    connect(options_, &QAction::triggered, this, [this] { chooseOptions(); });
    connect(picture_, &QAction::triggered, this, [this] { saveVersePicture(); });
}

// Stores language_, which later announcements and copy styles use, then rewrites every caption.
// The menu items get longer captions than addToMenu gave them. startUp chooses, for the three
// explanation buttons, captions translated under the "start-up" context instead of the later ones.
void CopyCommands::writeCaptions(UiLanguage language, bool startUp) {
    language_ = language;
    writeCaption(*copyMenu_, tr("Copy   "));
    writeCaption(*copyVerse_, tr("A'ia Copy"));
    writeCaption(*copyArabic_, tr("A'ia Copy + Explanation Arabic"));
    writeCaption(*copyEnglish_, tr("A'ia Copy + Explanation English"));
    writeCaption(*copyKurdish_, tr("A'ia Copy + Explanation Kurdish"));
    writeCaption(*verse_, tr("A'ia Copy"));
    writeCaption(*verseAll_, tr("A'ia + All"));
    writeCaption(*verseArabic_, tr("A'ia + Arabic "));
    writeCaption(*verseKurdish_, tr("A'ia + Kurdish"));
    writeCaption(*verseEnglish_, tr("A'ia + English"));
    writeCaption(*arabic_, startUp ? tr("Copy Arabic ", "start-up") : tr("Arabic Copy"));
    writeCaption(*kurdish_, startUp ? tr("Copy Kurdish", "start-up") : tr("Kurdish Copy"));
    writeCaption(*english_, startUp ? tr("Copy English", "start-up") : tr("English Copy"));
    options_->setText(tr("Copy Options…"));
    picture_->setText(tr("Save Verse as Picture…"));
}

// The clipboard always gets the text. Only the announcement depends on verseInPanesName returning
// a non-empty name in the current language.
void CopyCommands::copy(VerseCopy command) {
    putOnClipboard(verseCopyText(command, reads_.shown, reads_.verseLists, copyStyle()));
    if (const QString verse = reads_.engine.verseInPanesName(language_); !verse.isEmpty())
        announce(window_, tr("%1 copied").arg(verse));
}

// The options are read from the store at every call, so a change saved in the options dialog
// applies to the next copy. When the options keep the vowels, unvoweled stays null.
CopyStyle CopyCommands::copyStyle() {
    CopyStyle style{CopyOptions::read(reads_.store), nullptr, language_};
    // A script source wins only when it is set and returns a non-null list. Otherwise the database
    // list below is used.
    if (!style.options.vowels && scriptUnvoweled_ && scriptUnvoweled_()) {
        style.unvoweled = scriptUnvoweled_();
    } else if (!style.options.vowels) {
        // Read on first need: most readers never copy without the marks.
        // Read once: a database without the text is not asked again at every copy.
        if (!unvoweled_)
            unvoweled_ =
                reads_.verseDatabase ? readUnvoweledVerses(*reads_.verseDatabase) : QStringList();
        // The pointer refers into the optional held by this object, so it stays valid while this
        // object lives. With no database it points at an empty list, not at null.
        style.unvoweled = &*unvoweled_;
    }
    return style;
}

// Opens the dialog on the stored options and writes them back only on accept, so cancelling leaves
// the store untouched.
void CopyCommands::chooseOptions() {
    CopyOptionsDialog ask(CopyOptions::read(reads_.store), &window_);
    if (ask.exec() == QDialog::Accepted)
        ask.options().write(reads_.store);
}

// An ordinal of 0 means no verse is shown and gives a null image. Only the verse text is swapped
// for its copied form, with or without marks as the options say; the explanations are taken as
// shown.
QImage CopyCommands::versePicture(int width, const PictureExplanations& explanations) {
    if (reads_.shown.ordinal == 0)
        return {};
    PaneTexts texts = reads_.shown;
    texts.verse = copiedVerse(reads_.shown, reads_.verseLists, copyStyle());
    const std::array<QFont, 4> fonts{panes_[0]->font(), panes_[1]->font(), panes_[2]->font(),
                                     panes_[3]->font()};
    // The page the reader reads the verse on, in the theme in force.
    const PageColours page = currentPageColours();
    const PictureColours colours{page.background, page.text};
    return renderVersePicture(versePictureParagraphs(texts, fonts, explanations), colours, width);
}

// When no surah is found for the shown ordinal, the function stops before any dialog opens.
void CopyCommands::saveVersePicture() {
    const qint64 ordinal = reads_.shown.ordinal;
    const Surah* surah = SurahCatalogue::instance().findByOrdinal(ordinal);
    if (!surah) {
        QMessageBox::information(&window_, window_.windowTitle(),
                                 tr("No verse is shown to make a picture of."));
        return;
    }
    VersePictureDialog ask(&window_);
    if (ask.exec() != QDialog::Accepted)
        return;
    const QImage picture = versePicture(ask.pictureWidth(), ask.explanations());
    // The picture reaches the clipboard as soon as the width dialog is accepted, so cancelling the
    // file dialog still leaves it copied.
    QGuiApplication::clipboard()->setImage(picture);

    // The suggested name joins the surah and verse numbers; for example, surah 2 verse 255 gives
    // "2-255.png" in the save folder for pictures.
    const int verse = SurahCatalogue::instance().verseNumber(*surah, ordinal);
    const QString suggested = saveFolder(QStandardPaths::PicturesLocation) +
                              u"/%1-%2.png"_s.arg(surah->number).arg(verse);
    const QString path = QFileDialog::getSaveFileName(&window_, tr("Save Verse as Picture"),
                                                      suggested, tr("PNG pictures (*.png)"));
    if (path.isEmpty())
        return;
    savePicture(picture, path);
}

// The writer returns false when encoding failed or fewer bytes were written than encoded. A false
// result from FileSave::save shows the warning with the native path and the reason it filled in.
void CopyCommands::savePicture(const QImage& picture, const QString& path) {
    // Encoded in memory first: the PNG writer leaks its image when the disk refuses a write.
    QByteArray png;
    QBuffer buffer(&png);
    const bool encoded = picture.save(&buffer, "PNG");
    QString why;
    if (!FileSave::save(
            path, [&](QIODevice& file) { return encoded && file.write(png) == png.size(); },
            &why)) {
        QMessageBox::warning(&window_, window_.windowTitle(),
                             tr("The picture could not be saved to:\n%1\n%2")
                                 .arg(QDir::toNativeSeparators(path), why));
    }
}
