#include "presentation/LineEditAccessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCompleter>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QValidator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The offsets where the items of `text` (its characters, words and the blanks between them, or
// its sentences) begin and end, from 0 to its length; only 0 for an empty text.
QList<int> itemEdges(const QString& text, QTextBoundaryFinder::BoundaryType type) {
    QList<int> edges{0};
    QTextBoundaryFinder finder(type, text);
    // Each step moves on, and past the end it answers -1: the walk ends.
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        if (finder.boundaryReasons() &
            (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem))
            edges.append(int(at));
    }
    if (edges.last() != text.size())
        edges.append(int(text.size()));
    return edges;
}

// Where the item `step` items away from the one at `offset` lies (step -1: the one before, 0:
// the one at it, 1: the one after); {-1, -1} where there is none. At the end of the text lies
// the last word or sentence, and no character.
std::pair<int, int> itemNear(const QString& text, QAccessible::TextBoundaryType boundary,
                             int offset, int step) {
    const int length = int(text.size());
    if (offset < 0 || offset > length || length == 0)
        return {-1, -1};
    QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
    if (boundary == QAccessible::WordBoundary) {
        type = QTextBoundaryFinder::Word;
    } else if (boundary == QAccessible::SentenceBoundary) {
        type = QTextBoundaryFinder::Sentence;
    } else if (boundary != QAccessible::CharBoundary) {
        // One line is also the only paragraph, and the whole text.
        return step == 0 ? std::pair{0, length} : std::pair{-1, -1};
    }
    const QList<int> edges = itemEdges(text, type);
    const int items = int(edges.size()) - 1;
    int item = int(std::upper_bound(edges.begin(), edges.end(), offset) - edges.begin()) - 1;
    if (offset == length && boundary != QAccessible::CharBoundary)
        item = items - 1;
    item += step;
    if (item < 0 || item >= items)
        return {-1, -1};
    return {edges[item], edges[item + 1]};
}

// A line edit as Qt's own account tells it, except for the items of its text near an offset.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
  public:
    explicit LineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(u"textChanged(const QString&)"_s);
        addControllingSignal(u"returnPressed()"_s);
    }

    QString text(QAccessible::Text t) const override {
        QString said = t == QAccessible::Value ? edit()->displayText() : QString();
        if (said.isEmpty())
            said = QAccessibleWidget::text(t);
        if (said.isEmpty() && t == QAccessible::Description)
            said = edit()->placeholderText();
        return said;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        QString typed = text;
        int at = 0;
        if (edit()->validator() &&
            edit()->validator()->validate(typed, at) != QValidator::Acceptable)
            return;
        edit()->setText(typed);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = edit()->isReadOnly();
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        state.supportsAutoCompletion = edit()->completer() != nullptr;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        return itemText(offset, boundary, -1, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        return itemText(offset, boundary, 0, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        return itemText(offset, boundary, 1, start, end);
    }

    QString text(int start, int end) const override {
        return start > end ? QString() : edit()->displayText().mid(start, end - start);
    }
    int characterCount() const override { return int(edit()->displayText().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !edit()->hasSelectedText())
            return;
        *start = edit()->selectionStart();
        *end = edit()->selectionEnd();
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            edit()->setSelection(start, end - start);
    }
    QString attributes(int offset, int* start, int* end) const override {
        // A line edit's text is all in one font and colour: one run, which a screen reader
        // reads (and splits by language) whole.
        const int length = characterCount();
        if (offset < 0 || offset > length) {
            *start = *end = -1;
            return {};
        }
        *start = 0;
        *end = length;
        return {};
    }
    // Where a character is drawn, as Qt tells it: on the line of the text as laid out in the
    // edit's font and direction, from the edit's top left corner.
    QRect characterRect(int offset) const override {
        const QString shown = edit()->displayText();
        if (offset < 0 || offset >= shown.size())
            return {};
        QTextLayout layout(shown, edit()->font());
        QTextOption option;
        option.setTextDirection(edit()->layoutDirection());
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const qreal from = line.cursorToX(offset);
        const qreal to = line.cursorToX(offset + 1);
        const QRect drawn(int(std::min(from, to)), edit()->textMargins().top(),
                          int(std::abs(to - from)), QFontMetrics(edit()->font()).height());
        return drawn.translated(edit()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        edit()->setCursorPosition(end);
        edit()->setCursorPosition(start);
    }

    void deleteText(int start, int end) override {
        edit()->setText(edit()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString& text) override {
        edit()->setText(edit()->text().insert(offset, text));
    }
    void replaceText(int start, int end, const QString& text) override {
        edit()->setText(edit()->text().replace(start, end - start, text));
    }

  private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    // Offset -2 is the caret's, -1 the end of the text.
    QString itemText(int offset, QAccessible::TextBoundaryType boundary, int step, int* start,
                     int* end) const {
        const QString shown = edit()->displayText();
        if (offset == -2)
            offset = edit()->cursorPosition();
        else if (offset == -1)
            offset = int(shown.size());
        std::tie(*start, *end) = itemNear(shown, boundary, offset, step);
        return *start < 0 ? QString() : shown.mid(*start, *end - *start);
    }
};

// Whether `object` is a line edit heard through LineEditAccessible: a spin box's edit is heard
// as the spin box itself, as Qt has it.
bool isHeardLineEdit(const QObject* object) {
    return qobject_cast<const QLineEdit*>(object) &&
           object->objectName() != QLatin1StringView("qt_spinbox_lineedit");
}

QAccessibleInterface* lineEdits(const QString& className, QObject* object) {
    if (className != QLatin1StringView("QLineEdit") || !isHeardLineEdit(object))
        return nullptr;
    return new LineEditAccessible(static_cast<QLineEdit*>(object));
}

// Holds a line edit's focus-in event back until Qt has told a screen reader that the edit has
// the focus: the edit tells where its caret went as the event reaches it, and told before the
// focus, the caret's move made the screen reader take the edit as focused already, and leave a
// field reached by Tab unnamed.
class FocusFirst : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || watched == passing_ || !QAccessible::isActive() ||
            !isHeardLineEdit(watched))
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QMetaObject::invokeMethod(
            this,
            [this, edit = QPointer(static_cast<QLineEdit*>(watched)), reason] {
                if (!edit || !edit->hasFocus())
                    return;
                QFocusEvent focusIn(QEvent::FocusIn, reason);
                passing_ = edit;
                QCoreApplication::sendEvent(edit, &focusIn);
                passing_ = nullptr;
            },
            Qt::QueuedConnection);
        return true;
    }

  private:
    QObject* passing_ = nullptr;  // the event held back, now let through
};

}  // namespace

void hearLineEditsToTheirEnd() {
    static const bool installed = [] {
        QAccessible::installFactory(lineEdits);
        qApp->installEventFilter(new FocusFirst(qApp));
        return true;
    }();
    Q_UNUSED(installed);
}
