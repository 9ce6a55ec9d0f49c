#pragma once

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "MainWindowFixture.h"
#include "mainwindow/RecordGrid.h"
#include "mainwindow/SurahBox.h"

// What tests read of the main window's controls, and do to them, wherever those controls are
// built: in the window or on a stand of their own.

// The verse of `ordinal` as the shipped lists write it.
inline QString verseOf(qint64 ordinal) {
    return VerseLists::entry(MainWindowFixture::lists().List1, ordinal);
}

// The query that searches the verses for `word`.
inline QString searchQuery(const QString& word) {
    return QStringLiteral(" select * from data where Mum1 like '") + word + QStringLiteral("*'");
}

// Clicks row `row` of `grid` as the mouse does.
inline void clickRow(RecordGrid* grid, int row) {
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// What `window` said last to a screen reader: the name of its shown notification.
inline QString announced(const QWidget& window) {
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(child);
        if (child->isVisible() && said && said->role() == QAccessible::Notification)
            return said->text(QAccessible::Name);
    }
    return {};
}

// Which controls a mode shows and enables, as one comparable text.
inline QString modeState(const QWidget& w) {
    using namespace Qt::StringLiterals;
    QString state;
    for (const QWidget* c : {static_cast<const QWidget*>(control<QLineEdit>(w, u"Text"_s)),
                             static_cast<const QWidget*>(control<RecordGrid>(w, u"DBGrid1"_s)),
                             static_cast<const QWidget*>(control<SurahBox>(w, u"Combo1"_s)),
                             static_cast<const QWidget*>(control<QLineEdit>(w, u"Adad1"_s)),
                             static_cast<const QWidget*>(control<QLineEdit>(w, u"Text8"_s)),
                             static_cast<const QWidget*>(control<QLabel>(w, u"List2"_s)),
                             static_cast<const QWidget*>(control<QPushButton>(w, u"Command14"_s)),
                             static_cast<const QWidget*>(control<RecordGrid>(w, u"DBGrid2"_s))})
        state += c->isHidden() ? u'-' : u'V';
    state += control<QPushButton>(w, u"Command1"_s)->isEnabled() ? u"E"_s : u"d"_s;
    state += control<QPushButton>(w, u"Command2"_s)->isEnabled() ? u"E"_s : u"d"_s;
    return state;
}

// The state of the search mode and of the reading mode.
inline const QString kSearchColumn = QStringLiteral("VV------dE");
inline const QString kReadingColumn = QStringLiteral("--VVVVVVEd");
