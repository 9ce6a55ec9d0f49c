#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <functional>

#include "copying/SurahReader.h"

class CopyCommands;
class QAction;
class QMenu;
class QWidget;
class QuranEngine;
class ReadingView;
class Surat1;
class VersePanes;

// File menu, Surat(s) Copy: the surah copy window, created hidden on first reference, and what it
// asks of the surah reading. Its caption is the main window's.
class SurahCopyCommand : public QObject, public SurahReader {
    Q_DECLARE_TR_FUNCTIONS(Quran1)

  public:
    struct Reads {
        const VerseLists& lists;
        const QuranEngine& engine;
        ReadingView& reading;
        const VersePanes& panes;
        CopyCommands& copies;
        // Whether the window's captions are in an interface language yet.
        std::function<bool()> captionsWritten;
    };

    // The copy window belongs to `window`.
    SurahCopyCommand(QWidget& window, Reads reads);

    // Surat, with its shortcut, at the end of `file`.
    void addToMenu(QMenu& file);
    Surat1* window();
    void writeCaptions();

    const VerseLists& verseLists() const override { return reads_.lists; }
    void chooseSurah(int index) override;
    void showSurahVerses(const QString& surahText) override;
    void stepVerse(int step) override;
    void showVerse(qint64 ordinal) override;
    qint64 currentVerseOrdinal() const override;
    QString verseFontName() const override;
    QString scriptFontFamily() const override;
    CopyStyle copyStyle() override;

  private:
    void Surat_Click();  // reading mode, then the surah copy

    QWidget& owner_;
    Reads reads_;
    QAction* Surat = nullptr;
    QPointer<Surat1> surat1_;
};
