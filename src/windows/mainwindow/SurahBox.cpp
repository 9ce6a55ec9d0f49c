#include "mainwindow/SurahBox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "corpus/SurahCatalogue.h"
#include "data/OneLineText.h"
#include "mainwindow/TypedListText.h"

SurahBox::SurahBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion would rewrite what the user types; the box takes the text as typed.
    setCompleter(nullptr);
    keepTypedText(this);
    setMaxVisibleItems(20);
    // The names read from the right, in the box and in its list alike.
    lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    view()->setLayoutDirection(Qt::RightToLeft);
    addItems(SurahCatalogue::instance().itemTexts());
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentIndexChanged, this, &SurahBox::surahChanged);
    connect(lineEdit(), &QLineEdit::textEdited, this, &SurahBox::takeTypedText);
}

void SurahBox::setTypedText(const QString& text) {
    if (text == currentText() && currentIndex() < 0)
        return;
    takeTypedText(text);
}

void SurahBox::takeTypedText(const QString& typed) {
    // A paste's line breaks as the blanks the box shows for them.
    const QString text = oneLineText(typed);
    const int cursor = std::max(0, lineEdit()->cursorPosition() - int(typed.size() - text.size()));
    {
        // Deselecting clears the text; put the typed text back without a second notice.
        const QSignalBlocker blocker(this);
        setCurrentIndex(-1);
        lineEdit()->setText(text);
    }
    lineEdit()->setCursorPosition(cursor);
    emit surahChanged();
}
