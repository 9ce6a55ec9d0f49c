/*
 * Shows the place of the verse in the main window's status bar: its juz, quarter and page, with a
 * sajda mark when the verse has one. The last place given is kept, so that a change of language
 * can write the line again through show.
 */
#include "mainwindow/PlaceLine.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "presentation/CaptionWriter.h"

using namespace Qt::StringLiterals;

PlaceLine::PlaceLine(QMainWindow& window)
    : QObject(&window), window_(window), Place1(new QLabel(&window)) {
    Place1->setObjectName(u"Place1"_s);
    window.statusBar()->setObjectName(u"StatusBar1"_s);
    window.statusBar()->setSizeGripEnabled(false);
    window.statusBar()->addWidget(Place1);
}

void PlaceLine::show(const std::optional<VersePlace>& place) {
    // Kept before the empty check, so that writeCaptions redraws the same place, or the cleared
    // line, in the new language.
    shown_ = place;
    if (!place) {
        Place1->clear();
        return;
    }
    // In Latin digits, as the count line, the match number and the hints have them in every
    // language.
    QString line = tr("Juz %1 · Quarter %2 · Page %3")
                       .arg(QString::number(place->juz), QString::number(place->quarter),
                            QString::number(place->page));
    // For juz 3, quarter 2, page 45 with a sajda, the English line reads "Juz 3 · Quarter 2 · Page
    // 45 · Sajda".
    if (place->sajda)
        line += tr(" · Sajda");
    Place1->setText(line);
}

void PlaceLine::writeCaptions(UiLanguage language) {
    language_ = language;
    show(shown_);
}

void PlaceLine::describe() {
    ::describe(*window_.statusBar(), tr("Place in the mushaf"),
               tr("The juz, quarter and page of the verse shown."));
}
