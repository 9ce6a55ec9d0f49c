// The search box, the search button and the display of search results.
#include <QCoreApplication>
#include <QKeyEvent>

#include "Announcement.h"
#include "LetterFolding.h"
#include "Quran1.h"
#include "RecordGrid.h"
#include "RecordSource.h"
#include "Schema.h"
#include "SettingsStore.h"
#include "Translators.h"
#include "VerseNotesMenu.h"
#include "VersePanes.h"

using namespace Qt::StringLiterals;

void Quran1::showPlace(const std::optional<VersePlace>& place) {
    placeShown_ = place;
    if (!place) {
        Place1->clear();
        return;
    }
    const QLocale locale = localeOf(language_);
    QString line = tr("Juz %1 · Quarter %2 · Page %3")
                       .arg(locale.toString(place->juz), locale.toString(place->quarter),
                            locale.toString(place->page));
    if (place->sajda)
        line += tr(" · Sajda");
    Place1->setText(line);
}

void Quran1::resumeStoredMatch(const QString& stored) {
    if (sources.Data1->refreshWaits())
        matchAtStart_ = stored;
    else
        engine_.resumeMatch(stored);
}

void Quran1::showMatchContextInGrid() {
    if (engine_.searchTable().isEmpty()) {
        DBGrid1->showColumnAs(schema::kGridText, QString(), {});
        return;
    }
    DBGrid1->showColumnAs(schema::kGridText, schema::kSearched, [this](const QString& explanation) {
        return engine_.matchInGrid(explanation);
    });
}

void Quran1::Text_Change() {
    // The line breaks of a paste become the blanks the box shows for them, and all leading
    // blanks go, in one change that runs this procedure again for the rest: that run is the
    // whole search. One run per blank would nest as deep as the paste.
    const QString text = Text->text();
    if (const QString clean = QuranEngine::cleanBoxText(text); clean != text) {
        Text->setText(clean);
        return;
    }
    withdrawSearchHint();
    matchAtStart_.reset();  // the reader's search replaces the stored word's
    engine_.searchFor(text);
    // The panes are emptied, then filled from the first match: only the outcome is shown.
    panes_->show(engine_.searchShown());
    Timer11.arm(intervals.countLine);
}

bool Quran1::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Text)
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (Text_KeyDown(key->key()))
            return true;
        // Typed text enters as the corpus's letters; pasted text is left alone.
        const QString typed = foldKeyboardLetters(key->text());
        if (typed != key->text()) {
            Text->insert(typed);
            return true;
        }
    } else if (event->type() == QEvent::InputMethod) {
        auto* input = static_cast<QInputMethodEvent*>(event);
        const QString typed = foldKeyboardLetters(input->commitString());
        if (typed != input->commitString()) {
            QInputMethodEvent replaced(input->preeditString(), input->attributes());
            replaced.setCommitString(typed, input->replacementStart(), input->replacementLength());
            QCoreApplication::sendEvent(Text, &replaced);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Quran1::Text_KeyDown(int key) {
    if (key != Qt::Key_Down && key != Qt::Key_Up)
        return false;
    Timer1.arm(1);
    engine_.stepMatch(key == Qt::Key_Down ? QuranEngine::Step::Next : QuranEngine::Step::Previous);
    // The panes change out of the box's sight: the match reached is said.
    if (const std::optional<MatchReached> reached = engine_.matchReached(language_))
        announce(*this,
                 tr("%1, %2 of %3").arg(reached->verse, reached->number).arg(reached->count));
    return true;
}

void Quran1::SearchAndShow() {
    engine_.searchOnPress(Text->text());
    panes_->show(engine_.matchShown());
}

void Quran1::Command1_Click() {
    SearchAndShow();
    setMode(MainWindowMode::Search);
    Timer1.arm(1);
}

void Quran1::Timer1_Timer() {
    const PanesShown shown = engine_.searchShown();
    panes_->show(shown);
    Text3->setText(shown.matchNumber);
    Timer1.arm(0);
}

void Quran1::Timer11_Timer() {
    const QuranEngine::CountShown count = engine_.countShown(Text6);
    Text3->setText(count.line);
    // The count line is out of the focus's way: it is said as it appears.
    announce(*this, count.matches == 1 ? tr("1 match") : tr("%n matches", nullptr, count.matches));
    offerOtherSearch(count.offer);
    Timer11.arm(0);
}

void Quran1::offerOtherSearch(const std::optional<QuranEngine::Offer>& offer) {
    withdrawSearchHint();
    if (!offer)
        return;
    switch (offer->reading) {
        case QuranEngine::OtherReading::Tolerant:
            offered_ = tolerantSearch_;
            searchHint_->setText(tr("%1 ignoring letter forms (F8)").arg(offer->found));
            break;
        case QuranEngine::OtherReading::AttachedLetters:
            offered_ = attachedLetters_;
            searchHint_->setText(tr("%1 with attached letters (F8)").arg(offer->found));
            break;
        case QuranEngine::OtherReading::WordsInAnyOrder:
            offered_ = wordsInAnyOrder_;
            searchHint_->setText(offer->found == 1 ? tr("1 verse holds all these words (F9)")
                                                   : tr("%n verses hold all these words (F9)",
                                                        nullptr, offer->found));
            break;
    }
    // At the end of the line the count leaves free: a right-to-left count is at the right.
    searchHint_->setAlignment((Text3->text().isRightToLeft() ? Qt::AlignLeft : Qt::AlignRight) |
                              Qt::AlignVCenter | Qt::AlignAbsolute);
    fitSearchHint();
    searchHint_->show();
}

void Quran1::fitSearchHint() {
    // A hint longer than the room the count leaves takes smaller letters, down to a readable
    // size, rather than run into the count.
    constexpr int kSmallestPixels = 9;
    constexpr int kGap = 6;
    QFont font = Text3->font();
    const int room = searchHint_->contentsRect().width() - kGap -
                     QFontMetrics(font).horizontalAdvance(Text3->text());
    for (int pixels = QFontInfo(font).pixelSize();
         QFontMetrics(font).horizontalAdvance(searchHint_->text()) > room &&
         pixels > kSmallestPixels;)
        font.setPixelSize(--pixels);
    searchHint_->setFont(font);
}

void Quran1::withdrawSearchHint() {
    offered_ = nullptr;
    searchHint_->hide();
}

void Quran1::SearchHint_Take(Qt::Key key) {
    // Turned on as its menu item would be: stored, and the word searched again.
    if (offered_ && (offered_ == wordsInAnyOrder_) == (key == Qt::Key_F9))
        offered_->trigger();
}

void Quran1::TolerantSearch_Click() {
    const bool tolerant = tolerantSearch_->isChecked();
    sources.store->write(settings::kTolerantSearch, tolerant);
    engine_.setTolerant(tolerant);
    searchAgain();
}

void Quran1::AttachedLetters_Click() {
    const bool attached = attachedLetters_->isChecked();
    sources.store->write(settings::kAttachedLetters, attached);
    engine_.setAttachedLetters(attached);
    searchAgain();
}

void Quran1::WordsInAnyOrder_Click() {
    const bool anyOrder = wordsInAnyOrder_->isChecked();
    sources.store->write(settings::kWordsInAnyOrder, anyOrder);
    engine_.setWordsInAnyOrder(anyOrder);
    searchAgain();
}

void Quran1::SearchIn_Click() {
    for (const auto& [choice, table] : searchIn_) {
        if (choice->isChecked())
            engine_.setSearchTable(table);
    }
    sources.store->write(settings::kSearchIn, engine_.searchTable());
    showMatchContextInGrid();
    searchAgain();
}

void Quran1::SearchScope_Click() {
    for (const ScopeChoice& choice : searchScope_) {
        if (choice.choice->isChecked()) {
            engine_.setScope(choice.scope);
            sources.store->write(settings::kSearchScope, choice.stored);
        }
    }
    engine_.anchorScopeToVerseShown();
    searchAgain();
}

void Quran1::searchAgain() {
    withdrawSearchHint();
    // In reading mode the panes stay on the surah.
    if (engine_.mode() == MainWindowMode::Search)
        Text_Change();
    else
        engine_.requery();
}
