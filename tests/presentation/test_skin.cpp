/*
 * Checks that Skin gives each kind and page theme its own window colours, keeps text legible and
 * follows later theme changes. Each test sets the page theme with PageThemes::setInForce and
 * builds a SkinnedWindow. It then applies Skin(kind).SkinWindow, grabs widgets into images and
 * samples pixel colours, which the WCAG luminance and contrast helpers measure. The theme in force
 * outlives every window, so cleanup sets Day again after each test function. The data-driven tests
 * draw their kind and theme rows from addKindsAndThemes.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

#include "mainwindow/GridCellDelegate.h"
#include "presentation/PageTheme.h"
#include "presentation/Skin.h"

using namespace Qt::StringLiterals;

namespace {

// A window shaped like the program's: a caption, a button, a field and a text pane.
struct SkinnedWindow {
    // The window owns every control below through its central widget and layout, so the raw
    // pointers stay valid for as long as this struct lives.
    QMainWindow window;
    QLabel* caption = nullptr;
    QPushButton* button = nullptr;
    QLineEdit* field = nullptr;
    QPlainTextEdit* pane = nullptr;

    SkinnedWindow() {
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        caption = new QLabel(u"Caption"_s);
        button = new QPushButton(u"Button"_s);
        field = new QLineEdit;
        pane = new QPlainTextEdit;
        layout->addWidget(caption);
        layout->addWidget(button);
        layout->addWidget(field);
        layout->addWidget(pane);
        window.setCentralWidget(central);
        window.resize(300, 200);
    }

    QColor windowColour() {
        // Polishing first lets the skin's style take effect before the grab, even for a window
        // that was never shown.
        window.ensurePolished();
        // Pixel (2, 2) lies near the corner, inside the layout margin and away from every control,
        // so it shows the window's own ground.
        return window.grab().toImage().pixelColor(2, 2);
    }
};

// The colour a widget is filled with, taken left of any text it shows.
QColor groundColour(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    // The sample is taken at x = 6 and half the height, so a button 30 pixels tall is read at (6,
    // 15).
    return image.pixelColor(6, image.height() / 2);
}

// WCAG relative luminance and contrast ratio.
double luminance(const QColor& colour) {
    const auto channel = [](double c) {
        // Turns an sRGB channel in 0..1 into linear light. Values up to 0.03928 are divided by
        // 12.92. The value 0.5 gives ((0.5 + 0.055) / 1.055)^2.4, about 0.214.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights favour green, so white gives 1 and black gives 0.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The lighter luminance plus 0.05 is divided by the darker plus 0.05, which gives a ratio from
    // 1 to 21. White on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ground of `area` in `image` against the colour that stands out most from it there: the
// text drawn on it.
double textContrast(const QImage& image, const QRect& cell) {
    // Clipping keeps the pixel scan inside the grabbed image when a row or menu item reaches past
    // its edge.
    const QRect area = cell.intersected(image.rect());
    // The ground is read one pixel in from the left edge at mid-height, where no text is expected.
    const QColor ground = image.pixelColor(area.left() + 1, area.center().y());
    // Starting at 1, the lowest ratio there is, means a cell of a single colour reports 1.
    double most = 1;
    // Anti-aliased edges fall between ground and text, so the maximum over all pixels comes from
    // the text's solid strokes.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            most = std::max(most, contrast(ground, image.pixelColor(x, y)));
    return most;
}

// Every skinned kind in every page theme.
void addKindsAndThemes() {
    // The column names must match the names that QFETCH uses in the tests.
    QTest::addColumn<SkinKind>("kind");
    QTest::addColumn<PageTheme>("theme");
    // Two kinds times three themes give six rows, named like "green, night". SettingsOnly is not
    // among them.
    for (const auto& [kind, kindName] :
         {std::pair{SkinKind::Green, "green"}, std::pair{SkinKind::SurahCopy, "surah copy"}}) {
        for (const auto& [theme, themeName] :
             {std::pair{PageTheme::Day, "day"}, std::pair{PageTheme::Night, "night"},
              std::pair{PageTheme::Sepia, "sepia"}})
            QTest::addRow("%s, %s", kindName, themeName) << kind << theme;
    }
}

}  // namespace

class TestSkin : public QObject {
    Q_OBJECT

  private slots:
    // Runs after each test function, so a theme set by one test never reaches the next.
    void cleanup() { PageThemes::setInForce(PageTheme::Day); }

    void kindsLookDistinct() {
        QList<QColor> colours;
        for (SkinKind kind : {SkinKind::Green, SkinKind::SurahCopy, SkinKind::SettingsOnly}) {
            // Each kind gets a fresh window, so one skin's look cannot carry over to the next.
            SkinnedWindow skinned;
            Skin(kind).SkinWindow(&skinned.window);
            colours.append(skinned.windowColour());
        }
        // The three kinds under Day must differ pairwise.
        QVERIFY(colours[0] != colours[1]);
        QVERIFY(colours[0] != colours[2]);
        QVERIFY(colours[1] != colours[2]);

        for (PageTheme theme : {PageTheme::Night, PageTheme::Sepia}) {
            PageThemes::setInForce(theme);
            SkinnedWindow skinned;
            Skin(SkinKind::Green).SkinWindow(&skinned.window);
            // Each new colour is checked against all colours so far, including Night's when Sepia
            // comes, so all five window colours must differ.
            QVERIFY(!colours.contains(skinned.windowColour()));
            colours.append(skinned.windowColour());
        }
    }

    void repeatedCallKeepsTheLookAndReachesNewControls() {
        SkinnedWindow skinned;
        const Skin skin(SkinKind::Green);
        skin.SkinWindow(&skinned.window);
        const QColor before = skinned.windowColour();
        const QColor buttonBefore = groundColour(skinned.button);

        auto* added = new QPushButton(u"Added"_s);
        skinned.window.centralWidget()->layout()->addWidget(added);
        // Between the two calls a button is added and the caption changes. The second call must
        // leave the window and the old button as they were and give the new button the same fill.
        skinned.caption->setText(u"Another caption"_s);
        skin.SkinWindow(&skinned.window);
        QCOMPARE(skinned.windowColour(), before);
        QCOMPARE(groundColour(skinned.button), buttonBefore);
        QCOMPARE(groundColour(added), buttonBefore);

        // A new theme reaches the windows skinned before it, and leaves them as they were when
        // it is undone.
        PageThemes::setInForce(PageTheme::Night);
        // reskinOpenWindows carries the theme in force to windows skinned earlier, with no new
        // SkinWindow call. Going back to Day must restore the exact earlier colours.
        Skin::reskinOpenWindows();
        QCOMPARE_NE(skinned.windowColour(), before);
        QCOMPARE_NE(groundColour(added), buttonBefore);
        PageThemes::setInForce(PageTheme::Day);
        Skin::reskinOpenWindows();
        QCOMPARE(skinned.windowColour(), before);
        QCOMPARE(groundColour(added), buttonBefore);
    }

    void textStaysLegibleAndPanesKeepTheirColours_data() { addKindsAndThemes(); }
    void textStaysLegibleAndPanesKeepTheirColours() {
        QFETCH(SkinKind, kind);
        QFETCH(PageTheme, theme);
        // The theme is set before the window is skinned, since SkinWindow takes the theme in force
        // at that moment.
        PageThemes::setInForce(theme);
        SkinnedWindow skinned;
        skinned.pane->setStyleSheet(u"QPlainTextEdit { background-color: #ffffcc; }"_s);

        Skin(kind).SkinWindow(&skinned.window);
        skinned.window.ensurePolished();
        for (QWidget* control :
             {static_cast<QWidget*>(skinned.caption), static_cast<QWidget*>(skinned.button),
              static_cast<QWidget*>(skinned.field)}) {
            control->ensurePolished();
            const QPalette palette = control->palette();
            const QColor text = palette.color(control->foregroundRole());
            // The caption has no fill of its own, so its text is measured against the window
            // colour. The button and the field are measured against their own fill.
            const QColor ground =
                control == skinned.caption ? skinned.windowColour() : groundColour(control);
            // 4.5 is the WCAG minimum for normal text. The control's class name tells which one
            // failed.
            QVERIFY2(contrast(text, ground) >= 4.5, control->metaObject()->className());
            // The night page has no bright ground to glare.
            if (control != skinned.button)
                QCOMPARE(luminance(ground) < 0.1, theme == PageTheme::Night);
        }
        // The plain text edit paints its ground on its viewport, so the colour is read there.
        QCOMPARE(groundColour(skinned.pane->viewport()), QColor(0xff, 0xff, 0xcc));

        // The frame of the focused control stands out from the window around it.
        skinned.window.show();
        // Focus only reaches a window that is active, so the test waits for activation before it
        // sets focus.
        QVERIFY(QTest::qWaitForWindowActive(&skinned.window));
        skinned.button->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(skinned.button->hasFocus(), 60000);
        const QImage button = skinned.button->grab().toImage();
        // The leftmost pixel at mid-height falls on the button's focus frame. 3 is the WCAG
        // minimum for interface parts against the colour beside them.
        QVERIFY(contrast(button.pixelColor(0, button.height() / 2), skinned.windowColour()) >= 3);
    }

    void selectedRowsAndMenuItemsStayLegible_data() {
        QTest::addColumn<PageTheme>("theme");
        QTest::newRow("day") << PageTheme::Day;
        QTest::newRow("night") << PageTheme::Night;
        QTest::newRow("sepia") << PageTheme::Sepia;
    }
    void selectedRowsAndMenuItemsStayLegible() {
        QFETCH(PageTheme, theme);
        PageThemes::setInForce(theme);
        SkinnedWindow skinned;
        // A plain table is put in the window before skinning, so the skin reaches it.
        auto* grid = new QTableWidget(2, 1);
        grid->setItem(0, 0, new QTableWidgetItem(u"Selected row"_s));
        grid->setItem(1, 0, new QTableWidgetItem(u"Other row"_s));
        skinned.window.centralWidget()->layout()->addWidget(grid);
        // As the result grid draws its cells, its selected row out of the keyboard's way.
        auto* results = new QTableWidget(2, 1);
        // The delegate and the NoFocus policy make this table draw its cells as the result grid
        // does.
        results->setItemDelegate(new GridCellDelegate(results));
        results->setItem(0, 0, new QTableWidgetItem(u"الرحمن الرحيم"_s));
        results->setItem(1, 0, new QTableWidgetItem(u"مالك يوم الدين"_s));
        results->setFocusPolicy(Qt::NoFocus);
        skinned.window.centralWidget()->layout()->addWidget(results);
        auto* menu = new QMenu(&skinned.window);
        QAction* item = menu->addAction(u"Selected item"_s);
        QAction* plain = menu->addAction(u"Other item"_s);
        QAction* disabled = menu->addAction(u"Disabled item"_s);
        disabled->setEnabled(false);
        Skin(SkinKind::Green).SkinWindow(&skinned.window);
        skinned.window.show();
        // The window only needs to be painted for the grabs, not to be active.
        QVERIFY(QTest::qWaitForWindowExposed(&skinned.window));

        grid->selectRow(0);
        const QImage rows = grid->viewport()->grab().toImage();
        // Both the selected and the unselected row must reach 4.5 against their own ground.
        for (int row : {0, 1})
            QVERIFY(textContrast(rows, grid->visualRect(grid->model()->index(row, 0))) >= 4.5);
        results->selectRow(0);
        const QImage found = results->viewport()->grab().toImage();
        for (int row : {0, 1}) {
            const double seen =
                textContrast(found, results->visualRect(results->model()->index(row, 0)));
            QVERIFY2(seen >= 4.5, qPrintable(QString::number(seen)));
        }
        const QRect other = grid->visualRect(grid->model()->index(1, 0));
        // The unselected row's ground is read as in textContrast. It must be dark exactly when the
        // theme is Night.
        QCOMPARE(luminance(rows.pixelColor(other.left() + 1, other.center().y())) < 0.1,
                 theme == PageTheme::Night);
        menu->popup(skinned.window.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Making `item` active paints it highlighted, so the next check measures highlighted text.
        menu->setActiveAction(item);
        const QImage items = menu->grab().toImage();
        QVERIFY(textContrast(items, menu->actionGeometry(item)) >= 4.5);
        // A disabled item is plainly fainter than the others, yet still readable.
        const double enabled = textContrast(items, menu->actionGeometry(plain));
        const double faint = textContrast(items, menu->actionGeometry(disabled));
        // The disabled item's ratio must be under half the plain item's and at least 2. For
        // example, when the plain item reaches 14, the disabled one must fall in [2, 7).
        QVERIFY2(faint < enabled / 2 && faint >= 2,
                 qPrintable(u"%1 against %2"_s.arg(faint).arg(enabled)));
    }

    void selectedListItemsStayLegible_data() { addKindsAndThemes(); }
    void selectedListItemsStayLegible() {
        QFETCH(SkinKind, kind);
        QFETCH(PageTheme, theme);
        PageThemes::setInForce(theme);
        SkinnedWindow skinned;
        auto* list = new QComboBox;
        list->addItems({u"First"_s, u"Second"_s});
        skinned.window.centralWidget()->layout()->addWidget(list);
        Skin(kind).SkinWindow(&skinned.window);
        skinned.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&skinned.window));
        list->showPopup();
        QAbstractItemView* items = list->view();
        // The popup's list becomes visible only after the event loop turns, hence the retry with a
        // long timeout.
        QTRY_VERIFY_WITH_TIMEOUT(items->isVisible(), 60000);
        const QPalette palette = items->palette();
        // The check uses palette roles rather than pixels, so it covers the colours of any
        // highlighted item.
        QVERIFY(contrast(palette.color(QPalette::Highlight),
                         palette.color(QPalette::HighlightedText)) >= 4.5);
        QVERIFY(contrast(palette.color(QPalette::Base), palette.color(QPalette::Text)) >= 4.5);
    }

    // The panes' letters on their ground, on a search match's mark and in a selection; Night
    // is dark and Sepia light. A stored name that is no theme's is Day.
    void pageColoursStayLegible() {
        // No window is built here; each theme's colour tables are checked directly.
        for (PageTheme theme : {PageTheme::Day, PageTheme::Night, PageTheme::Sepia}) {
            for (const PageColours& pane :
                 {PageThemes::verseColours(theme), PageThemes::explanationColours(theme)}) {
                QVERIFY(contrast(pane.text, pane.background) >= 4.5);
                QVERIFY(contrast(pane.text, pane.mark) >= 4.5);
                // The grounds of both panes must have a luminance below 0.1 under Day and Night,
                // and at least 0.1 under Sepia.
                QCOMPARE(luminance(pane.background) < 0.1, theme != PageTheme::Sepia);
            }
            const PageColours selection = PageThemes::selectionColours(theme);
            // The selection contrast is checked only when the theme gives a valid selection
            // background.
            if (selection.background.isValid())
                QVERIFY(contrast(selection.text, selection.background) >= 4.5);
            // A theme must survive the round trip through its stored name.
            QCOMPARE(PageThemes::fromStoredName(PageThemes::storedName(theme)), theme);
        }
        // The round trip proves the stored name for Night is not "Night", so this string falls
        // back to Day.
        QCOMPARE(PageThemes::fromStoredName(u"Night"), PageTheme::Day);
    }
};

// QTEST_MAIN creates the application and runs each private slot. The .moc include supplies the
// Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(TestSkin)
#include "test_skin.moc"
