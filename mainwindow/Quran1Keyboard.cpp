// The window without a mouse: the Tab round, the menu bar from the keyboard, the shortcuts of
// the common commands, and what a screen reader says of the controls.
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>

#include "CopyCommands.h"
#include "Quran1.h"
#include "ReadingView.h"
#include "RecordGrid.h"
#include "SearchBar.h"
#include "SurahBox.h"
#include "VersePanes.h"

void Quran1::setUpKeyboard() {
    setUpTabRound();
    setUpShortcuts();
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
    tabRound_ = {Command2,           searchBar_->button(),   searchBar_->box(),
                 reading_->box(),    reading_->verseCount(), reading_->copyButton(),
                 searchBar_->grid(), reading_->grid()};
    const auto add = [this](const auto& stops) {
        tabRound_.insert(tabRound_.end(), stops.begin(), stops.end());
    };
    add(panes_->paneRound(VersePanes::Verse));
    add(copies_->verseButtons());
    add(panes_->paneRound(VersePanes::Arabic));
    tabRound_.push_back(copies_->arabicButton());
    add(panes_->paneRound(VersePanes::Kurdish));
    tabRound_.push_back(copies_->kurdishButton());
    add(panes_->paneRound(VersePanes::English));
    tabRound_.push_back(copies_->englishButton());
}

// The round is kept here rather than in the focus chain: moving an editable list there leaves
// its typing field behind, and Qt loses the chain's ends.
bool Quran1::focusNextPrevChild(bool next) {
    const QWidget* focus = focusWidget();
    const auto at = std::find_if(tabRound_.begin(), tabRound_.end(), [focus](QWidget* stop) {
        return stop == focus || stop->isAncestorOf(focus);
    });
    if (at == tabRound_.end())
        return QMainWindow::focusNextPrevChild(next);
    const size_t count = tabRound_.size();
    const size_t from = size_t(at - tabRound_.begin());
    for (size_t step = 1; step < count; ++step) {
        QWidget* stop = tabRound_[(from + (next ? step : count - step)) % count];
        if (stop->isVisibleTo(this) && stop->isEnabled()) {
            stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    return true;
}

void Quran1::setUpShortcuts() {
    // On the menu item, which shows it beside its caption.
    Surat->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // The commands without a menu item. Ctrl+C stays the panes' copy of the selected text.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(File->menuAction()); });
}
