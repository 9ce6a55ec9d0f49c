#pragma once

#include <QCoreApplication>
#include <QObject>

#include "engine/MainWindowMode.h"

class QPushButton;
class QWidget;
class QuranEngine;
class ReadingView;
class SearchBar;

// Command2 and the mode: which of the search's and the reading's controls show, and which of
// their buttons leads to the other mode. Its caption is the main window's.
class ModeSwitch : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Quran1)

  public:
    // Command2 goes at the head of `frame`, before the search and reading controls beside it.
    ModeSwitch(QWidget& frame, QuranEngine& engine);
    // The two sides, once they exist: Command2 enters reading mode.
    void join(SearchBar& search, ReadingView& reading);

    QPushButton* button() const { return Command2; }
    void setMode(MainWindowMode mode);
    void writeCaptions();

  private:
    QuranEngine& engine_;
    QPushButton* Command2;
    SearchBar* search_ = nullptr;
    ReadingView* reading_ = nullptr;
};
