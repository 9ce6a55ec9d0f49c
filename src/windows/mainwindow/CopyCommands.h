#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "copying/CopyOptions.h"
#include "copying/VerseCopy.h"
#include "copying/VersePicture.h"
#include "corpus/PaneTexts.h"
#include "presentation/InterfaceLanguage.h"

class QAction;
class QMainWindow;
class QMenu;
class QPushButton;
class QuranEngine;
class SettingsStore;
class SqliteDatabase;
struct VerseLists;

// The copies of the verse in the panes: the verse frame's five copy buttons, one under each
// explanation, the File menu's Copy items, its Copy Options and Save Verse as Picture. Each
// copies the panes' texts as last written, in the copy options stored. Its captions are the
// main window's.
class CopyCommands : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Quran1)

  public:
    // What the copies read: the panes' texts, the verse lists, the stored options and the
    // verses without vowel marks (none: the copies keep the marks).
    struct Reads {
        const PaneTexts& shown;
        const QuranEngine& engine;
        const VerseLists& verseLists;
        SettingsStore& store;
        std::shared_ptr<SqliteDatabase> verseDatabase;
    };
    // The frames the buttons go in, and the panes whose fonts a picture takes.
    struct Frames {
        QWidget* verse;
        QWidget* arabic;
        QWidget* kurdish;
        QWidget* english;
        std::array<const QWidget*, 4> panes;  // verse, Arabic, Kurdish, English
    };
    CopyCommands(QMainWindow& window, const Reads& reads, const Frames& frames);

    // The Copy submenu and the two additions, at the end of `file`; Ctrl+Shift+C copies the
    // verse, Ctrl+Shift+A the verse with all three explanations.
    void addToMenu(QMenu& file);
    void writeCaptions(UiLanguage language, bool startUp);

    // The verse frame's buttons, left to right; the explanations' buttons.
    std::array<QPushButton*, 5> verseButtons() const;
    QPushButton* arabicButton() const { return arabic_; }
    QPushButton* kurdishButton() const { return kurdish_; }
    QPushButton* englishButton() const { return english_; }

    CopyStyle copyStyle();
    // The verses without vowel marks in the script shown, where that script has its own; null
    // for the simple script's, read from the verse database.
    void takeUnvoweledFrom(std::function<const QStringList*()> script) {
        scriptUnvoweled_ = std::move(script);
    }
    // The verse shown as a picture `width` pixels wide with `explanations`, as copied, in the
    // panes' fonts and the verse pane's colours; null without a verse.
    QImage versePicture(int width, const PictureExplanations& explanations);
    // Saves `picture` as a PNG file at `path`, telling the reader why when it cannot.
    void savePicture(const QImage& picture, const QString& path);

  private:
    void connectCopy(QObject* sender, VerseCopy command);
    void copy(VerseCopy command);
    void chooseOptions();
    void saveVersePicture();

    QMainWindow& window_;
    Reads reads_;
    std::array<const QWidget*, 4> panes_;
    UiLanguage language_ = UiLanguage::English;
    // The verses without vowel marks, read when a copy first asks for them.
    std::optional<QStringList> unvoweled_;
    std::function<const QStringList*()> scriptUnvoweled_;

    QPushButton *verse_, *verseAll_, *verseArabic_, *verseKurdish_, *verseEnglish_;
    QPushButton *arabic_, *kurdish_, *english_;
    QMenu* copyMenu_ = nullptr;
    QAction *copyVerse_ = nullptr, *copyArabic_ = nullptr, *copyEnglish_ = nullptr,
            *copyKurdish_ = nullptr;
    QAction *options_ = nullptr, *picture_ = nullptr;
};
