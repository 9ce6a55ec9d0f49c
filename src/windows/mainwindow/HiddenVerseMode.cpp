/*
 * Hides the shown verse by drawing it, not by editing it. Character formats make the hidden words'
 * letters transparent and underline where they stand. `reveal_` tracks which word spans are still
 * hidden. `showVerse` resets that tracking only when the ordinal changes. Every path that changes
 * what is hidden (`turn`, `revealWord`, `revealVerse`, `showVerse`) ends in `draw`, which repaints
 * the verse pane and the three explanation panes. `drawnHidden_` lets `draw` skip the panes when
 * nothing was ever hidden.
 */
#include "mainwindow/HiddenVerseMode.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "corpus/VerseLists.h"
#include "mainwindow/VersePanes.h"
#include "presentation/Announcement.h"

using namespace Qt::StringLiterals;

namespace {

// How a hidden word is drawn: no letters, a line where they stand.
QTextCharFormat hiddenFormat(const QPlainTextEdit& pane) {
    QTextCharFormat format;
    // A transparent foreground keeps each glyph's width in the layout, so the line has the word's
    // length and nothing shifts.
    format.setForeground(Qt::transparent);
    format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    format.setUnderlineColor(pane.palette().text().color());
    return format;
}

// Draws `pane`'s text whole, then the `hidden` spans as hidden words.
void drawPane(QPlainTextEdit& pane, const QList<TextSpan>& hidden) {
    QTextCursor cursor(pane.document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    // The whole document is first reset to the default format. Without this, spans hidden by an
    // earlier draw would stay hidden after they are revealed.
    cursor.setCharFormat(QTextCharFormat());
    const QTextCharFormat format = hiddenFormat(pane);
    // Span positions are offsets into the pane's plain text. The hidden format is merged over them
    // one span at a time, inside a single edit block.
    for (const TextSpan& span : hidden) {
        cursor.setPosition(int(span.start));
        cursor.setPosition(int(span.start + span.length), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
}

}  // namespace

HiddenVerseMode::HiddenVerseMode(QMainWindow& window, QMenu& viewMenu, const VersePanes& panes,
                                 const VerseLists& verseLists)
    : QObject(&window),
      window_(window),
      versePane_(*panes.pane(VersePanes::Verse)),
      explanationPanes_{panes.pane(VersePanes::Arabic), panes.pane(VersePanes::Kurdish),
                        panes.pane(VersePanes::English)},
      verseLists_(verseLists),
      hide_(nullptr),
      withExplanations_(nullptr),
      revealWord_(nullptr),
      revealVerse_(nullptr) {
    // The four items follow a separator after whatever the view menu already holds.
    viewMenu.addSeparator();
    hide_ = viewMenu.addAction(QString());
    withExplanations_ = viewMenu.addAction(QString());
    revealWord_ = viewMenu.addAction(QString());
    revealVerse_ = viewMenu.addAction(QString());
    const std::pair<QAction*, QString> names[] = {{hide_, u"HideVerse"_s},
                                                  {withExplanations_, u"HideExplanations"_s},
                                                  {revealWord_, u"RevealWord"_s},
                                                  {revealVerse_, u"RevealVerse"_s}};
    for (const auto& [action, name] : names)
        action->setObjectName(name);
    hide_->setCheckable(true);
    withExplanations_->setCheckable(true);
    hide_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    revealWord_->setShortcut(QKeySequence(Qt::Key_F2));
    revealVerse_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F2));
    // The reveal items stay disabled until `turn` switches hiding on.
    revealWord_->setEnabled(false);
    revealVerse_->setEnabled(false);
    connect(hide_, &QAction::toggled, this, &HiddenVerseMode::turn);
    connect(withExplanations_, &QAction::toggled, this, &HiddenVerseMode::draw);
    connect(revealWord_, &QAction::triggered, this, &HiddenVerseMode::revealWord);
    connect(revealVerse_, &QAction::triggered, this, &HiddenVerseMode::revealVerse);
    // The `language` argument is unused. `tr` follows the translations currently in force.
    writeCaptions(UiLanguage::English);
}

void HiddenVerseMode::writeCaptions(UiLanguage) {
    hide_->setText(tr("Hide the verse"));
    withExplanations_->setText(tr("Hide the explanations with it"));
    revealWord_->setText(tr("Show the next word"));
    revealVerse_->setText(tr("Show the whole verse"));
}

void HiddenVerseMode::showVerse(qint64 ordinal) {
    // Showing the same ordinal again keeps the words already revealed. For example, `showVerse(5)`
    // followed by another `showVerse(5)` does not hide them again.
    if (ordinal != ordinal_) {
        ordinal_ = ordinal;
        hideAgain();
    }
    // A new text in a pane takes the drawing of the text it replaced: drawn again in any case.
    draw();
}

void HiddenVerseMode::hideAgain() {
    // An ordinal of 0 passes an empty entry alongside the pane's text.
    reveal_.hide(versePane_.toPlainText(),
                 ordinal_ > 0 ? VerseLists::entry(verseLists_.List1, ordinal_) : QString());
}

void HiddenVerseMode::turn(bool on) {
    // Runs both ways, so switching on always starts with every word hidden.
    hideAgain();
    revealWord_->setEnabled(on);
    revealVerse_->setEnabled(on);
    draw();
    announce(window_, on ? tr("The verse is hidden") : tr("The verse is shown"));
}

void HiddenVerseMode::revealWord() {
    // Returns when hiding is off or no word is left to reveal. Otherwise it announces the text of
    // the span just shown.
    if (!hide_->isChecked() || !reveal_.revealNext())
        return;
    draw();
    const TextSpan word = *reveal_.lastShown();
    announce(window_, versePane_.toPlainText().mid(word.start, word.length));
}

void HiddenVerseMode::revealVerse() {
    if (!hide_->isChecked())
        return;
    reveal_.revealAll();
    draw();
    announce(window_, tr("The whole verse is shown"));
}

void HiddenVerseMode::draw() {
    const bool hiding = hide_->isChecked();
    // Drawing while hiding is off is needed only once, to undo an earlier hidden drawing.
    if (!hiding && !drawnHidden_)
        return;  // nothing to undo: the panes are left alone
    drawPane(versePane_, hiding ? reveal_.hiddenWords() : QList<TextSpan>());
    // Once the whole verse is shown, the explanations are drawn whole again.
    const bool explanationsHidden =
        hiding && withExplanations_->isChecked() && !reveal_.wholeShown();
    for (QPlainTextEdit* pane : explanationPanes_) {
        QList<TextSpan> hidden;
        if (explanationsHidden)
            hidden.append({0, pane->document()->characterCount() - 1});
        drawPane(*pane, hidden);
    }
    drawnHidden_ = hiding;
}
