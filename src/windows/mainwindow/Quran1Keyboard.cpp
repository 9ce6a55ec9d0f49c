// The window without a mouse: the Tab round, the menu bar from the keyboard, the shortcuts of
// the common commands, and what a screen reader says of the controls.
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>
#include <utility>

#include "mainwindow/CopyCommands.h"
#include "mainwindow/ModeSwitch.h"
#include "mainwindow/Quran1.h"
#include "mainwindow/ReadingView.h"
#include "mainwindow/RecordGrid.h"
#include "mainwindow/SearchBar.h"
#include "mainwindow/SurahBox.h"
#include "mainwindow/VersePanes.h"

void Quran1::setUpKeyboard() {
    setUpTabRound();
    // The commands without a menu item. Ctrl+C stays the panes' copy of the selected text.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(File->menuAction()); });
    describeControls();
}

void Quran1::setUpTabRound() {
    // A grid moves its current row with the arrow keys; Tab leaves it.
    for (RecordGrid* grid : {searchBar_->grid(), reading_->grid()})
        grid->setTabKeyNavigation(false);
    // The window opens ready for a search word.
    searchBar_->box()->setFocus();

    // The frames right to left as the window reads: the grids' frame, the verse, the Arabic and
    // the Kurdish explanations, then the English one below; in a frame its rows from the top.
    // Both modes share the round, passing over the controls a mode hides or disables.
    std::vector<QWidget*> round = {
        modeSwitch_->button(),  searchBar_->button(),   searchBar_->box(),  reading_->box(),
        reading_->verseCount(), reading_->copyButton(), searchBar_->grid(), reading_->grid()};
    const auto add = [&round](const auto& stops) {
        round.insert(round.end(), stops.begin(), stops.end());
    };
    add(panes_->paneRound(VersePanes::Verse));
    add(copies_->verseButtons());
    add(panes_->paneRound(VersePanes::Arabic));
    round.push_back(copies_->arabicButton());
    add(panes_->paneRound(VersePanes::Kurdish));
    round.push_back(copies_->kurdishButton());
    add(panes_->paneRound(VersePanes::English));
    round.push_back(copies_->englishButton());
    tabRound_ = TabRound(std::move(round));
}

bool Quran1::focusNextPrevChild(bool next) {
    return tabRound_.step(*this, next) || QMainWindow::focusNextPrevChild(next);
}
