#include "mainwindow/SearchBar.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

#include "data/RecordSource.h"
#include "data/SettingsRow.h"
#include "data/SettingsStore.h"
#include "database/Schema.h"
#include "fonts/FontSubstitutions.h"
#include "mainwindow/NamedControls.h"
#include "mainwindow/RecordGrid.h"
#include "mainwindow/UndoLimit.h"
#include "presentation/Announcement.h"
#include "presentation/CaptionWriter.h"
#include "search/LetterFolding.h"

using namespace Qt::StringLiterals;

SearchBar::SearchBar(QMainWindow& window, QWidget& frame, const Reads& reads, Tells tells)
    : QObject(&window), window_(window), reads_(reads), tells_(std::move(tells)) {
    button_ = namedButton(&frame, u"Command1"_s, tr("البحث"), {135, 18, 122, 26});
    button_->setEnabled(false);
    box_ = namedControl<QLineEdit>(&frame, u"Text"_s, {8, 50, 249, 28});
    // At the right edge whatever the text's direction, as the panes are.
    box_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    // Undo reaches back over about two thousand typed words.
    limitUndo(box_, 20000);

    for (const auto& [timer, name] : {std::pair{&Timer1, u"Timer1"_s}, {&Timer11, u"Timer11"_s}}) {
        timer->setParent(this);
        timer->setObjectName(name);
    }
    connect(&Timer1, &QTimer::timeout, this, &SearchBar::showMatch);
    connect(&Timer11, &QTimer::timeout, this, &SearchBar::showCount);
    connect(button_, &QPushButton::clicked, this, &SearchBar::pressButton);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), &window), &QShortcut::activated, this,
            &SearchBar::focusBox);
    for (const Qt::Key key : {Qt::Key_F8, Qt::Key_F9}) {
        connect(new QShortcut(QKeySequence(key), &window), &QShortcut::activated, this,
                [this, key] { takeHint(key); });
    }
}

void SearchBar::addResults(QWidget& frame) {
    countFrame_ = namedControl<QFrame>(&frame, u"Picture1"_s, {8, 134, 249, 22});
    countFrame_->setFrameShape(QFrame::StyledPanel);
    countLine_ = namedControl<QLabel>(countFrame_, u"Text3"_s, {4, 1, 241, 20});
    hint_ = namedControl<QLabel>(countFrame_, u"SearchHint"_s, {4, 1, 241, 20});
    hint_->hide();
    grid_ = new RecordGrid(&reads_.results, {schema::kGridText, schema::kReference}, &frame);
    grid_->setObjectName(u"DBGrid1"_s);
    connect(grid_, &RecordGrid::rowClicked, this, [this] { Timer1.arm(1); });
    connect(grid_, &RecordGrid::cellMoved, this, [this] { Timer1.arm(1); });
    watchResults();
}

void SearchBar::watchResults() {
    connect(&reads_.results.health(), &StorageHealth::storageRecovered, this, [this] {
        if (reads_.engine.mode() == MainWindowMode::Search)
            Timer1.arm(1);
    });
    // A search that waited for what it looks through to be read shows as a keystroke's does.
    connect(&reads_.results, &RecordSource::refreshedLate, this, [this] {
        if (matchAtStart_)
            reads_.engine.resumeMatch(*std::exchange(matchAtStart_, std::nullopt));
        if (reads_.engine.mode() != MainWindowMode::Search)
            return;
        tells_.showPanes(reads_.engine.searchShown());
        Timer11.arm(reads_.countLineWait);
    });
}

void SearchBar::addMenu() {
    QuranEngine& engine = reads_.engine;
    SettingsStore& store = reads_.store;
    menu_ = window_.menuBar()->addMenu(QString());
    menu_->setObjectName(u"SearchMenu"_s);
    const std::tuple<QAction*&, QString, settings::Setting<settings::OnOff>,
                     void (QuranEngine::*)(bool)>
        readings[] = {
            {tolerant_, u"TolerantSearch"_s, settings::kTolerantSearch, &QuranEngine::setTolerant},
            {attachedLetters_, u"AttachedLetters"_s, settings::kAttachedLetters,
             &QuranEngine::setAttachedLetters},
            {wordsInAnyOrder_, u"WordsInAnyOrder"_s, settings::kWordsInAnyOrder,
             &QuranEngine::setWordsInAnyOrder}};
    for (const auto& [reading, name, setting, apply] : readings) {
        reading = namedItem(menu_, name, QString());
        reading->setCheckable(true);
        reading->setChecked(store.read(setting));
        connect(reading, &QAction::triggered, this,
                [this, item = reading, setting, apply] { chooseReading(*item, setting, apply); });
        // Set before the stored word runs its first search.
        (engine.*apply)(reading->isChecked());
    }
    menu_->addSeparator();
    auto* searchIn = new QActionGroup(this);
    const QString stored = store.read(settings::kSearchIn);
    const std::pair<QString, QString> choices[] = {{u"SearchVerses"_s, QString()},
                                                   {u"SearchArabic"_s, schema::kArabicTable},
                                                   {u"SearchKurdish"_s, schema::kKurdishTable},
                                                   {u"SearchEnglish"_s, schema::kEnglishTable}};
    for (const auto& [name, table] : choices) {
        QAction* choice = namedItem(menu_, name, QString());
        choice->setCheckable(true);
        choice->setActionGroup(searchIn);
        choice->setChecked(table == stored);
        searchIn_.emplace_back(choice, table);
        connect(choice, &QAction::triggered, this, &SearchBar::chooseSearchIn);
    }
    if (!searchIn->checkedAction())
        searchIn_.front().first->setChecked(true);
    engine.setSearchTable(searchIn_.front().first->isChecked() ? QString() : stored);
    showMatchContextInGrid();
    menu_->addSeparator();
    createScopeChoices();
    menu_->addSeparator();
    goToVerse_ = namedItem(menu_, u"GoToVerse"_s, QString());
    goToVerse_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(goToVerse_, &QAction::triggered, this, [this] { tells_.goToVerse(); });
    captionMenu();
}

void SearchBar::createScopeChoices() {
    auto* scopes = new QActionGroup(this);
    const QString stored = reads_.store.read(settings::kSearchScope);
    using Scope = QuranEngine::Scope;
    const std::tuple<QString, Scope, QString> choices[] = {
        {u"SearchEverywhere"_s, Scope::Everywhere, u"all"_s},
        {u"SearchInSurah"_s, Scope::Surah, u"surah"_s},
        {u"SearchInJuz"_s, Scope::Juz, u"juz"_s}};
    for (const auto& [name, scope, storedAs] : choices) {
        QAction* choice = namedItem(menu_, name, QString());
        choice->setCheckable(true);
        choice->setActionGroup(scopes);
        choice->setChecked(storedAs == stored);
        scopes_.push_back({choice, scope, storedAs});
        connect(choice, &QAction::triggered, this, &SearchBar::chooseScope);
    }
    scopes_.back().choice->setEnabled(reads_.placesKnown);
    if (!scopes->checkedAction() || !scopes->checkedAction()->isEnabled())
        scopes_.front().choice->setChecked(true);
    for (const ScopeChoice& choice : scopes_) {
        if (choice.choice->isChecked())
            reads_.engine.setScope(choice.scope);
    }
    // Before a verse is shown, the stored word's first search keeps to where reading stopped.
    reads_.engine.anchorScopeToStoredVerse(reads_.store.read(settings::kLastSurah),
                                           reads_.store.read(settings::kLastVerse));
}

void SearchBar::bindToSettingsRow() {
    SettingsRow& row = reads_.row;
    // The search results start empty: the table the source opened on is no search's result,
    // and a stored word the query cannot take leaves the results as they were.
    reads_.results.clearRecordSet();
    // The stored word runs the search once, as any change of the box does.
    connect(box_, &QLineEdit::textChanged, this, &SearchBar::boxChanged);
    box_->setText(row.read(settings::kSearchWord));
    // A change whose procedure changed the box again (leading blanks) is stale by now: the
    // nested change stored the text the box holds. A burst of keystrokes is synced at once.
    connect(box_, &QLineEdit::textChanged, this, [this, &row](const QString& text) {
        if (text == box_->text())
            row.writeSoon(settings::kSearchWord, text);
    });
    box_->installEventFilter(this);
}

void SearchBar::searchStoredWord() {
    // Read before the search, which stores its own first match.
    const QString match = reads_.store.read(settings::kSearchMatch);
    // The search comes back to the match reached, at the next start. Kept from here on only: a
    // first search that waited for what it reads may come in before this step, and would store
    // its first match over the one to resume.
    connect(&reads_.results, &RecordSource::currentChanged, this, [this] {
        reads_.store.write(settings::kSearchMatch, reads_.engine.matchToRemember());
    });
    reads_.engine.searchStoredWord(box_->text());
    // The count line waits from here, not from the stored word set into the box while the
    // window was built: on a slow machine that wait could end before the match display's, which
    // then wrote the match number over the count for good.
    Timer11.arm(reads_.countLineWait);
    // The match stored at the last run made current again, once the stored word's search is in.
    if (reads_.results.refreshWaits())
        matchAtStart_ = match;
    else
        reads_.engine.resumeMatch(match);
    tells_.showPanes(reads_.engine.matchShown());
}

void SearchBar::showMatchContextInGrid() {
    const QuranEngine& engine = reads_.engine;
    const bool explanations = !engine.searchTable().isEmpty();
    const bool uthmani = !explanations && engine.showsUthmani();
    grid_->writeFirstIn(uthmani ? kMushafFontFamily.toString() : QString());
    if (explanations) {
        grid_->showColumnAs(
            schema::kGridText, {schema::kSearched},
            [&engine](const QStringList& row) { return engine.matchInGrid(row[0]); });
    } else if (uthmani) {
        grid_->showColumnAs(schema::kGridText, {schema::kOrdinal, schema::kSearched},
                            [&engine](const QStringList& row) {
                                return engine.uthmaniMatchInGrid(row[0].toLongLong(), row[1]);
                            });
    } else {
        grid_->showColumnAs(schema::kGridText, {}, {});
    }
}

void SearchBar::boxChanged() {
    // The line breaks of a paste become the blanks the box shows for them, and all leading
    // blanks go, in one change that runs this procedure again for the rest: that run is the
    // whole search. One run per blank would nest as deep as the paste.
    const QString text = box_->text();
    if (const QString clean = QuranEngine::cleanBoxText(text); clean != text) {
        box_->setText(clean);
        return;
    }
    withdrawHint();
    matchAtStart_.reset();  // the reader's search replaces the stored word's
    reads_.engine.searchFor(text);
    // The panes are emptied, then filled from the first match: only the outcome is shown.
    tells_.showPanes(reads_.engine.searchShown());
    Timer11.arm(reads_.countLineWait);
}

bool SearchBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (step(key->key()))
            return true;
        // Typed text enters as the corpus's letters; pasted text is left alone.
        const QString typed = foldKeyboardLetters(key->text());
        if (typed != key->text()) {
            box_->insert(typed);
            return true;
        }
    } else if (event->type() == QEvent::InputMethod) {
        auto* input = static_cast<QInputMethodEvent*>(event);
        const QString typed = foldKeyboardLetters(input->commitString());
        if (typed != input->commitString()) {
            QInputMethodEvent replaced(input->preeditString(), input->attributes());
            replaced.setCommitString(typed, input->replacementStart(), input->replacementLength());
            QCoreApplication::sendEvent(box_, &replaced);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool SearchBar::step(int key) {
    if (key != Qt::Key_Down && key != Qt::Key_Up)
        return false;
    Timer1.arm(1);
    reads_.engine.stepMatch(key == Qt::Key_Down ? QuranEngine::Step::Next
                                                : QuranEngine::Step::Previous);
    // The panes change out of the box's sight: the match reached is said.
    if (const std::optional<MatchReached> reached = reads_.engine.matchReached(language_))
        announce(window_,
                 tr("%1, %2 of %3").arg(reached->verse, reached->number).arg(reached->count));
    return true;
}

void SearchBar::pressButton() {
    reads_.engine.searchOnPress(box_->text());
    tells_.showPanes(reads_.engine.matchShown());
    tells_.backToSearch();
    Timer1.arm(1);
}

void SearchBar::focusBox() {
    if (reads_.engine.mode() == MainWindowMode::Reading)
        pressButton();
    box_->setFocus(Qt::ShortcutFocusReason);
    box_->selectAll();
}

void SearchBar::showMatch() {
    const PanesShown shown = reads_.engine.searchShown();
    tells_.showPanes(shown);
    countLine_->setText(shown.matchNumber);
    Timer1.arm(0);
}

void SearchBar::showCount() {
    Timer11.arm(0);
    // A search still waiting for what it reads has no count yet: "0 matches" would be false.
    // Its rows' arrival arms the count line again (watchResults).
    const std::optional<QuranEngine::CountShown> count = reads_.engine.countShown(countWord_);
    if (!count)
        return;
    countLine_->setText(count->line);
    // The count line is out of the focus's way: it is said as it appears.
    announce(window_, tr("%n matches", nullptr, count->matches));
    offer(count->offer);
}

void SearchBar::offer(const std::optional<QuranEngine::Offer>& offer) {
    withdrawHint();
    if (!offer)
        return;
    switch (offer->reading) {
        case QuranEngine::OtherReading::Tolerant:
            offered_ = tolerant_;
            hint_->setText(tr("%1 ignoring letter forms (F8)").arg(offer->found));
            break;
        case QuranEngine::OtherReading::AttachedLetters:
            offered_ = attachedLetters_;
            hint_->setText(tr("%1 with attached letters (F8)").arg(offer->found));
            break;
        case QuranEngine::OtherReading::WordsInAnyOrder:
            offered_ = wordsInAnyOrder_;
            hint_->setText(tr("%n verses hold all these words (F9)", nullptr, offer->found));
            break;
    }
    // At the end of the line the count leaves free: a right-to-left count is at the right.
    hint_->setAlignment((countLine_->text().isRightToLeft() ? Qt::AlignLeft : Qt::AlignRight) |
                        Qt::AlignVCenter | Qt::AlignAbsolute);
    fitHint();
    hint_->show();
}

void SearchBar::fitHint() {
    // A hint longer than the room the count leaves takes smaller letters, down to a readable
    // size, rather than run into the count.
    constexpr int kSmallestPixels = 9;
    constexpr int kGap = 6;
    QFont font = countLine_->font();
    const int room = hint_->contentsRect().width() - kGap -
                     QFontMetrics(font).horizontalAdvance(countLine_->text());
    for (int pixels = QFontInfo(font).pixelSize();
         QFontMetrics(font).horizontalAdvance(hint_->text()) > room && pixels > kSmallestPixels;)
        font.setPixelSize(--pixels);
    hint_->setFont(font);
}

void SearchBar::withdrawHint() {
    offered_ = nullptr;
    hint_->hide();
}

void SearchBar::takeHint(Qt::Key key) {
    // Turned on as its menu item would be: stored, and the word searched again.
    if (offered_ && (offered_ == wordsInAnyOrder_) == (key == Qt::Key_F9))
        offered_->trigger();
}

void SearchBar::chooseReading(const QAction& reading,
                              const settings::Setting<settings::OnOff>& setting,
                              void (QuranEngine::*apply)(bool)) {
    const bool on = reading.isChecked();
    reads_.store.write(setting, on);
    (reads_.engine.*apply)(on);
    searchAgain();
}

void SearchBar::chooseSearchIn() {
    for (const auto& [choice, table] : searchIn_) {
        if (choice->isChecked())
            reads_.engine.setSearchTable(table);
    }
    reads_.store.write(settings::kSearchIn, reads_.engine.searchTable());
    showMatchContextInGrid();
    searchAgain();
}

void SearchBar::chooseScope() {
    for (const ScopeChoice& choice : scopes_) {
        if (choice.choice->isChecked()) {
            reads_.engine.setScope(choice.scope);
            reads_.store.write(settings::kSearchScope, choice.stored);
        }
    }
    reads_.engine.anchorScopeToVerseShown();
    searchAgain();
}

void SearchBar::searchAgain() {
    withdrawHint();
    // In reading mode the panes stay on the surah.
    if (reads_.engine.mode() == MainWindowMode::Search)
        boxChanged();
    else
        reads_.engine.requery();
}

void SearchBar::writeCaptions(UiLanguage language) {
    language_ = language;
    writeCaption(*button_, tr("Serch"));
    writeCaption(*grid_, tr("Leg Zephyrane"));
    countWord_ = tr("Number");
    captionMenu();
}

void SearchBar::describe() {
    ::describe(*box_, tr("Search word"),
               tr("Type a word of a verse; the matching verses are listed below, the Up and Down "
                  "arrows step through them."));
    ::describe(*countFrame_, tr("Count line"),
               tr("How many verses hold the search word, or what another search would find."));
    ::describe(*grid_, tr("Search results"),
               tr("The verses that hold the search word; the arrow keys choose the verse the "
                  "panes show."));
    grid_->nameColumns({tr("Match"), tr("Surah and verse")});
}

void SearchBar::captionMenu() {
    writeCaption(*menu_, tr("Search"));
    tolerant_->setText(tr("Ignore letter forms and vowels"));
    attachedLetters_->setText(tr("Also find words with attached letters"));
    wordsInAnyOrder_->setText(tr("Find all the words, in any order"));
    const QString inCaptions[] = {tr("Search the verses"), tr("Search the Arabic explanation"),
                                  tr("Search the Kurdish explanation"),
                                  tr("Search the English explanation")};
    for (size_t i = 0; i < searchIn_.size(); ++i)
        searchIn_[i].first->setText(inCaptions[i]);
    const QString scopeCaptions[] = {tr("Search everywhere"), tr("Search in this surah"),
                                     tr("Search in this juz")};
    for (size_t i = 0; i < scopes_.size(); ++i)
        scopes_[i].choice->setText(scopeCaptions[i]);
    goToVerse_->setText(tr("Go to Verse…"));
}
