/*
 * Switches the main window between search and reading mode. setMode tells the engine, shows the
 * new mode's controls, moves the focus out of any control about to be hidden to its counterpart,
 * hides the old mode's controls, and enables only the button that leads to the other mode. search_
 * and reading_ start null, so join must run before setMode is called or Command2 is clicked.
 */
#include "mainwindow/ModeSwitch.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <utility>
#include <vector>

#include "engine/QuranEngine.h"
#include "mainwindow/NamedControls.h"
#include "mainwindow/ReadingView.h"
#include "mainwindow/RecordGrid.h"
#include "mainwindow/SearchBar.h"
#include "mainwindow/SurahBox.h"
#include "presentation/CaptionWriter.h"

using namespace Qt::StringLiterals;

ModeSwitch::ModeSwitch(QWidget& frame, QuranEngine& engine)
    : QObject(&frame),
      engine_(engine),
      Command2(namedButton(&frame, u"Command2"_s, tr("القرآن الكريم"), {8, 18, 122, 26})) {}

void ModeSwitch::join(SearchBar& search, ReadingView& reading) {
    search_ = &search;
    reading_ = &reading;
    // Command2's click only enters reading mode through the reading view; this does not call
    // setMode.
    connect(Command2, &QPushButton::clicked, this, [this] { reading_->enter(); });
}

void ModeSwitch::setMode(MainWindowMode mode) {
    engine_.setMode(mode);
    const bool search = mode == MainWindowMode::Search;
    const std::vector<QWidget*> searching = {search_->box(), search_->grid()};
    const std::vector<QWidget*> reading = reading_->controls();
    // The new mode's controls are shown before the focus moves and before the old ones hide, so
    // the counterparts below are visible when they take the focus.
    for (QWidget* shown : search ? searching : reading)
        shown->show();
    // The focus in a control about to be hidden goes to its counterpart, not on through the
    // window to a pane: a screen reader follows it.
    const QWidget* focused = QApplication::focusWidget();
    const std::pair<QWidget*, QWidget*> counterparts[] = {{search_->box(), reading_->box()},
                                                          {search_->grid(), reading_->grid()}};
    for (const auto& [inSearch, inReading] : counterparts) {
        // In Search mode the controls left are the reading side's, in Reading mode the search
        // side's.
        const QWidget* leaving = search ? inReading : inSearch;
        // isAncestorOf also catches focus held by a child of the control, not only by the control
        // itself.
        if (focused && (focused == leaving || leaving->isAncestorOf(focused)))
            (search ? inSearch : inReading)->setFocus();
    }
    for (QWidget* hidden : search ? reading : searching)
        hidden->hide();
    // Each mode's own button is disabled: in Search mode Command2, which enters reading, is
    // enabled and the search button is disabled, and the reverse in Reading mode.
    search_->button()->setEnabled(!search);
    Command2->setEnabled(search);
}

void ModeSwitch::writeCaptions() {
    // Only Command2's caption is written here.
    writeCaption(*Command2, tr("The Vire Vozov"));
}
