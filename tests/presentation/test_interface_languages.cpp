// The interface languages on the real windows: the Lang menu, the start-up step, the reset,
// the surah copy window and the panes' reading order.
#include <QAccessible>
#include <QActionGroup>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>

#include "ExpectedCaptions.h"
#include "MainWindowFixture.h"
#include "copying/Copy1.h"
#include "copying/Surat1.h"
#include "corpus/SurahCatalogue.h"
#include "data/NoteExchange.h"
#include "mainwindow/RecordGrid.h"
#include "presentation/WebSites.h"

using namespace Qt::StringLiterals;

namespace {

const QString kArabic = u"عربي"_s;
const QString kKurdish = u"كوردى"_s;

enum class Action { None, Ar, En, Ku, Reset };

// The captions a language column gives, with a variant's rows in place of its own.
std::map<QString, QString> expectedCaptions(int column, const QString& variant) {
    std::map<QString, QString> expected;
    for (const ExpectedCaption& row : kExpectedCaptions) {
        const char16_t* texts[] = {row.arabic, row.english, row.kurdish};
        expected[QString::fromUtf16(row.window) + u'.' + QString::fromUtf16(row.control)] =
            QString::fromUtf16(texts[column]);
    }
    for (const ExpectedVariantRow& row : kExpectedVariantRows) {
        if (QLatin1StringView(row.variant) == variant)
            expected[u"Quran1."_s + QString::fromUtf16(row.control)] = QString::fromUtf16(row.text);
    }
    expected[u"Quran1.Web1"_s] = u" < "_s + WebSites::kIslamicSiteHost + u" > "_s;
    expected[u"Quran1.Web2"_s] = u" < "_s + WebSites::kProgramPageName + u" > "_s;
    return expected;
}

QObject* surat1Control(Surat1& s, const QString& control) {
    const std::pair<const char16_t*, QObject*> controls[] = {
        {u"Surat1", &s},           {u"Frame1", s.Frame1},     {u"Frame2", s.Frame2},
        {u"Check11", s.Check11},   {u"Check12", s.Check12},   {u"Check13", s.Check13},
        {u"Check14", s.Check14},   {u"Check15", s.Check15},   {u"La1", s.La1},
        {u"La2", s.La2},           {u"Command4", s.Command4}, {u"Command5", s.Command5},
        {u"Command1", s.Command1},
    };
    for (const auto& [name, object] : controls) {
        if (control == QStringView(name))
            return object;
    }
    return nullptr;
}

// What the user sees of a control: a window's title, a grid's caption, a menu's or frame's
// title, or the text of anything else.
QString shownCaption(const QObject* object) {
    if (object->property("title").isValid())
        return object->property("title").toString();
    if (const auto* grid = qobject_cast<const RecordGrid*>(object))
        return grid->caption();
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (widget && widget->isWindow())
        return widget->windowTitle();
    return object->property("text").toString();
}

// "window.control" of the main window or the surah copy window.
QString captionOf(Quran1& w, const QString& target) {
    const QString window = target.section(u'.', 0, 0);
    const QString control = target.section(u'.', 1);
    if (window == u"Surat1")
        return shownCaption(surat1Control(*w.surat1(), control));
    if (control == u"Quran1")
        return w.windowTitle();
    if (control == u"Text6")
        return w.Text6();
    // Outside the surah copy window, which is a child of the main window too.
    for (QObject* root :
         {static_cast<QObject*>(w.centralWidget()), static_cast<QObject*>(w.menuBar())}) {
        if (QObject* found = root->findChild<QObject*>(control))
            return shownCaption(found);
    }
    return u"<no control>"_s;
}

const QString kSurat1Controls[] = {u"Surat1"_s,  u"Frame1"_s,  u"Frame2"_s,   u"Check11"_s,
                                   u"Check12"_s, u"Check13"_s, u"Check14"_s,  u"Check15"_s,
                                   u"La1"_s,     u"La2"_s,     u"Command4"_s, u"Command5"_s,
                                   u"Command1"_s};

QStringList surat1Captions(Quran1& w) {
    QStringList captions;
    for (const QString& control : kSurat1Controls)
        captions.append(captionOf(w, u"Surat1."_s + control));
    return captions;
}

// Closes the surah copy window as the user would and waits until it is gone.
void closeSurat1(Quran1& w) {
    QPointer<Surat1> window = w.surat1();
    window->show();
    window->close();
    QVERIFY(QTest::qWaitFor([&] { return window.isNull(); }, MainWindowFixture::kPatience));
}

QStringList mismatches(Quran1& w, const std::map<QString, QString>& expected) {
    QStringList wrong;
    for (const auto& [target, text] : expected) {
        const QString shown = captionOf(w, target);
        if (shown != text)
            wrong.append(u"%1: \"%2\" instead of \"%3\""_s.arg(target, shown, text));
    }
    return wrong;
}

QString checkedItems(const Quran1& w) {
    QString marks;
    for (const QAction* item :
         {control<QAction>(w, u"Ar"_s), control<QAction>(w, u"En"_s), control<QAction>(w, u"Ku"_s)})
        marks += item->isChecked() ? item->objectName() : QString();
    return marks;
}

void run(Quran1& w, Action action) {
    const std::pair<Action, QAction*> items[] = {{Action::Ar, control<QAction>(w, u"Ar"_s)},
                                                 {Action::En, control<QAction>(w, u"En"_s)},
                                                 {Action::Ku, control<QAction>(w, u"Ku"_s)},
                                                 {Action::Reset, control<QAction>(w, u"Reset1"_s)}};
    for (const auto& [which, item] : items) {
        if (which == action)
            item->trigger();
    }
}

QString okButtonText() {
    const QDialogButtonBox box(QDialogButtonBox::Ok);
    return box.button(QDialogButtonBox::Ok)->text();
}

// What a screen reader hears as the name of `widget`: a list is named by the label it is
// labelled by (Qt names it by its value), anything else by its own name.
QString heardName(QWidget* widget) {
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(widget);
    if (heard->role() == QAccessible::ComboBox) {
        const auto labels = heard->relations(QAccessible::Label);
        // The first label a screen reader takes; an enclosing frame is no label of its own.
        for (const auto& [label, relation] : labels) {
            if (label->role() == QAccessible::StaticText)
                return label->text(QAccessible::Name);
        }
        return u"<no label>"_s;
    }
    return heard->text(QAccessible::Name);
}

bool startedUp(const Quran1& w) {
    return QTest::qWaitFor([&] { return !control<QTimer>(w, u"Timer3"_s)->isActive(); },
                           MainWindowFixture::kPatience);
}

}  // namespace

class TestInterfaceLanguages : public QObject {
    Q_OBJECT

  private slots:
    void everyCaptionOfEachOccasion_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("checked");
        QTest::newRow("Arabic menu") << u"English"_s << Action::Ar << 0 << QString() << u"Ar"_s;
        QTest::newRow("English menu") << kArabic << Action::En << 1 << QString() << u"En"_s;
        QTest::newRow("Kurdish menu") << u"English"_s << Action::Ku << 2 << QString() << u"Ku"_s;
        QTest::newRow("Arabic start-up")
            << kArabic << Action::None << 0 << u"Arabic start-up"_s << u"Ar"_s;
        QTest::newRow("English start-up")
            << u"English"_s << Action::None << 1 << u"English start-up"_s << u"En"_s;
        QTest::newRow("Kurdish start-up")
            << kKurdish << Action::None << 2 << u"Kurdish start-up"_s << u"Ku"_s;
        QTest::newRow("English reset")
            << kKurdish << Action::Reset << 1 << u"English reset"_s << u"En"_s;
    }
    void everyCaptionOfEachOccasion() {
        QFETCH(QString, stored);
        QFETCH(Action, action);
        QFETCH(int, column);
        QFETCH(QString, variant);
        QFETCH(QString, checked);
        MainWindowFixture fx(Stored{{u"Lang"_s, stored}});
        Quran1& w = *fx.window;
        QVERIFY(startedUp(w));
        run(w, action);
        // The windows retranslate themselves on the language change: the occasion's captions
        // stay.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

        const std::map<QString, QString> expected = expectedCaptions(column, variant);
        QCOMPARE(expected.size(), size_t(53));
        const QStringList wrong = mismatches(w, expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        QCOMPARE(checkedItems(w), checked);
        const QString names[] = {kArabic, u"English"_s, kKurdish};
        QCOMPARE(w.Text2(), names[column]);
        QCOMPARE(fx.storedValue(u"Lang"_s), names[column]);
        QVERIFY(w.findChild<Surat1*>()->isHidden());
        // At the factory fonts and the designed size, the frames stand where they were designed,
        // their panes showing a line each, also once the panes hold their verse.
        QVERIFY(fx.settle());
        QWidget* client = w.centralWidget();
        w.resize(w.size() + client->sizeHint() - client->size());
        QVERIFY(QTest::qWaitFor([&] { return client->size() == client->sizeHint(); },
                                MainWindowFixture::kPatience));
        const std::pair<QString, QRect> frames[] = {{u"Frame1"_s, {5, 0, 689, 185}},
                                                    {u"Frame4"_s, {5, 187, 345, 222}},
                                                    {u"Frame5"_s, {349, 187, 345, 222}},
                                                    {u"Frame3"_s, {5, 411, 689, 110}}};
        for (const auto& [frame, designed] : frames)
            QCOMPARE(control<QWidget>(w, frame)->geometry(), designed);
    }

    // Qt's own texts follow the language where the system has a translation (Arabic, not
    // Kurdish). Arabic and Kurdish readers have the menu bar, the menus and the other windows
    // from the right; the main window's controls keep their places in every language.
    void qtOwnTextsFollowTheLanguage() {
        MainWindowFixture fx(Stored{{u"Lang"_s, kArabic}});
        Quran1& w = *fx.window;
        QVERIFY(startedUp(w));
        QCOMPARE(okButtonText(), u"حسنًا"_s);
        // So are the reasons the plain library gives, shown inside the windows' messages.
        QString why;
        QVERIFY(!NoteExchange::fromJson("[1, 2]", &why));
        QCOMPARE(why, u"لا توجد فيه قائمة ملاحظات"_s);
        const auto* file = control<QMenu>(w, u"File"_s);
        const auto* lang = control<QMenu>(w, u"Lang"_s);
        const auto* grids = control<QWidget>(w, u"Frame2"_s);
        const int gridsLeft = grids->x();
        const auto checkDirection = [&](Qt::LayoutDirection direction) {
            QCoreApplication::processEvents();
            const QRect fileAt = w.menuBar()->actionGeometry(file->menuAction());
            const QRect langAt = w.menuBar()->actionGeometry(lang->menuAction());
            QCOMPARE(fileAt.left() > langAt.left(), direction == Qt::RightToLeft);
            QCOMPARE(fileAt.right() > w.menuBar()->width() / 2, direction == Qt::RightToLeft);
            QCOMPARE(file->layoutDirection(), direction);
            QCOMPARE(w.surat1()->layoutDirection(), direction);
            // Made once, out of sight: it turns with the languages chosen after it.
            const Copy1* copy = w.surat1()->copy1();
            QCOMPARE(copy->layoutDirection(), direction);
            QCOMPARE(copy->Combo1->layoutDirection(), direction);
            // Its title stays as made; a screen reader hears its name in the language.
            QCOMPARE(copy->windowTitle(), u"Copy"_s);
            QCOMPARE(copy->accessibleName(), QCoreApplication::translate("Copy1", "Copy"));
            QCOMPARE(grids->layoutDirection(), Qt::LeftToRight);
            QCOMPARE(grids->x(), gridsLeft);
            QCOMPARE(control<QWidget>(w, u"DBGrid1"_s)->layoutDirection(), Qt::RightToLeft);
            // The note that a surah has fewer verses than asked for.
            w.goToVerse(SurahCatalogue::instance().rows()[0], 99);
            QMessageBox* note = nullptr;
            QVERIFY(QTest::qWaitFor([&] { return (note = w.findChild<QMessageBox*>()); },
                                    MainWindowFixture::kPatience));
            QCOMPARE(note->layoutDirection(), direction);
            note->close();
            QVERIFY(QTest::qWaitFor([&] { return !w.findChild<QMessageBox*>(); },
                                    MainWindowFixture::kPatience));
            // The status bar writes its numbers in the digits of the count line and the hints.
            const auto* place = control<QLabel>(w, u"Place1"_s);
            QTRY_VERIFY_WITH_TIMEOUT(!place->text().isEmpty(), MainWindowFixture::kPatience);
            QVERIFY2(!place->text().contains(QRegularExpression(u"[\u0660-\u0669\u06F0-\u06F9]"_s)),
                     qPrintable(place->text()));
        };
        checkDirection(Qt::RightToLeft);
        control<QAction>(w, u"Ku"_s)->trigger();
        QCOMPARE(okButtonText(), u"OK"_s);
        checkDirection(Qt::RightToLeft);
        control<QAction>(w, u"En"_s)->trigger();
        checkDirection(Qt::LeftToRight);
        // English counts one thing in the singular.
        QCOMPARE(QCoreApplication::translate("Quran1", "%n matches", nullptr, 1), u"1 match"_s);
        control<QAction>(w, u"Ar"_s)->trigger();
        QCOMPARE(okButtonText(), u"حسنًا"_s);
        control<QAction>(w, u"Reset1"_s)->trigger();
        QCOMPARE(okButtonText(), u"OK"_s);
        checkDirection(Qt::LeftToRight);
    }

    // A name that is no language as written shows English, and stays stored until the user
    // chooses a language.
    void storedNameThatIsNoLanguageShowsEnglish_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("lower case") << u"english"_s;
        QTest::newRow("trailing blank") << u"English "_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("menu caption") << u"كوردى "_s;
    }
    void storedNameThatIsNoLanguageShowsEnglish() {
        QFETCH(QString, stored);
        MainWindowFixture fx(Stored{{u"Lang"_s, stored}});
        Quran1& w = *fx.window;
        QVERIFY(startedUp(w));
        const QStringList wrong = mismatches(w, expectedCaptions(1, u"English start-up"_s));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        QCOMPARE(checkedItems(w), u"En"_s);
        QCOMPARE(fx.storedValue(u"Lang"_s), stored);
        QVERIFY(w.findChild<Surat1*>()->isHidden());
        QVERIFY(control<QTimer>(w, u"Timer5"_s)
                    ->isActive());  // the reading order is fixed whatever the language
    }

    // The start-up variant shows until the menu applies the language, which also rebuilds the
    // count line with the language's count word.
    void startUpVariantThenMenu_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("atStartUp");
        QTest::addColumn<QString>("afterMenu");
        QTest::addColumn<QString>("countWord");
        QTest::addColumn<QString>("item");
        QTest::newRow("Kurdish Lang")
            << kKurdish << Action::Ku << u"Lang"_s << u"  <<  زمان  >>  "_s
            << u"   <<  زمان  >>   "_s << u"ژمــاره"_s << u"Ku"_s;
        QTest::newRow("English Command9")
            << u"English"_s << Action::En << u"Command9"_s << u"Copy Arabic "_s << u"Arabic Copy"_s
            << u"Number"_s << u"En"_s;
        QTest::newRow("Arabic Command14")
            << kArabic << Action::Ar << u"Command14"_s << u"نسخ سورة"_s << u"نسخ السورة"_s
            << u"عـــدد "_s << u"Ar"_s;
    }
    void startUpVariantThenMenu() {
        QFETCH(QString, stored);
        QFETCH(Action, action);
        QFETCH(QString, control);
        QFETCH(QString, atStartUp);
        QFETCH(QString, afterMenu);
        QFETCH(QString, countWord);
        QFETCH(QString, item);
        MainWindowFixture fx(Stored{{u"Lang"_s, stored}});
        Quran1& w = *fx.window;
        QVERIFY(startedUp(w));
        QCOMPARE(captionOf(w, u"Quran1."_s + control), atStartUp);

        run(w, action);
        QCOMPARE(captionOf(w, u"Quran1."_s + control), afterMenu);
        QVERIFY(::control<QTimer>(w, u"Timer11"_s)->isActive());
        QVERIFY(QTest::qWaitFor([&] { return !::control<QTimer>(w, u"Timer11"_s)->isActive(); },
                                MainWindowFixture::kPatience));
        QVERIFY(::control<QLabel>(w, u"Text3"_s)->text().endsWith(u' ' + countWord));

        // The same language again changes no caption.
        run(w, action);
        QCOMPARE(captionOf(w, u"Quran1."_s + control), afterMenu);
        QCOMPARE(checkedItems(w), item);
    }

    void surahCopyWindowSpeaksTheLanguageInForce() {
        MainWindowFixture fx(Stored{{u"Lang"_s, u"none"_s}});
        Quran1& w = *fx.window;
        QVERIFY(startedUp(w));
        // No language stored as written: English, in the window created hidden and anew.
        QVERIFY(w.findChild<Surat1*>()->isHidden());
        const QStringList english = surat1Captions(w);
        QCOMPARE(english.first(), u"Surat(s) Copy List"_s);
        closeSurat1(w);
        QCOMPARE(surat1Captions(w), english);
        closeSurat1(w);

        // A switch before the window was ever opened creates it hidden, in the language.
        control<QAction>(w, u"Ku"_s)->trigger();
        QVERIFY(w.findChild<Surat1*>()->isHidden());
        const QStringList kurdish = surat1Captions(w);
        QCOMPARE(kurdish.first(), u"كليشه ى كَرتنه وه ى قورئانى بٍروز"_s);

        // Created anew, it speaks the language in force, every time.
        closeSurat1(w);
        QCOMPARE(surat1Captions(w), kurdish);
        control<QAction>(w, u"En"_s)->trigger();
        for (int opening = 0; opening < 2; ++opening) {
            closeSurat1(w);
            QCOMPARE(w.surat1()->windowTitle(), u"Surat(s) Copy List"_s);
            QCOMPARE(w.surat1()->La1->text(), u"For"_s);
            QCOMPARE(w.surat1()->La2->text(), u"To"_s);
            QCOMPARE(w.surat1()->Check11->text(), u"Line"_s);
            QCOMPARE(w.surat1()->Check15->text(), u"Select All"_s);
            QCOMPARE(w.surat1()->Command1->text(), u"Cancel"_s);
        }
        QVERIFY(w.surat1()->isHidden());
    }

    // The grids' captions stand above their column headers, in the interface language.
    void gridCaptionsAboveTheColumnHeaders() {
        MainWindowFixture fx(Stored{{u"Lang"_s, u"none"_s}});
        Quran1& w = *fx.window;
        QVERIFY(startedUp(w));
        // The headers' own height, with no caption above them.
        const QHeaderView* header = control<RecordGrid>(w, u"DBGrid1"_s)->horizontalHeader();
        control<RecordGrid>(w, u"DBGrid1"_s)->setCaption(QString());
        QVERIFY(QTest::qWaitFor([&] { return header->height() == header->sizeHint().height(); },
                                MainWindowFixture::kPatience));
        const int plainHeader = header->height();
        control<QAction>(w, u"Ku"_s)->trigger();
        for (RecordGrid* grid :
             {control<RecordGrid>(w, u"DBGrid1"_s), control<RecordGrid>(w, u"DBGrid2"_s)}) {
            QCOMPARE(grid->caption(), u"كليشه\u200Cى Zephyrane"_s);
            grid->show();
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return grid->horizontalHeader()->height() >
                           plainHeader + grid->fontMetrics().height();
                },
                MainWindowFixture::kPatience));
            // The rows begin below the caption and the headers.
            QVERIFY(grid->viewport()->geometry().top() >=
                    grid->horizontalHeader()->geometry().bottom());
        }
        control<QAction>(w, u"En"_s)->trigger();
        QCOMPARE(control<RecordGrid>(w, u"DBGrid1"_s)->caption(), u"Leg Zephyrane"_s);
    }

    // A screen reader hears the controls in the interface language: a caption without its
    // placing blanks, a label's caption for the box beside it, and for a pane, a grid's
    // columns, a bold box and each list (the from and to lists, a font and its size apart)
    // the texts given for them.
    void accessibleTextsFollowTheLanguage_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Arabic") << Action::Ar
                                << QStringList{
                                       u"الآية"_s,
                                       u"الآية المختارة مع اسم سورتها ورقمها، للقراءة فقط."_s,
                                       u"تطابق"_s,
                                       u"السورة والآية"_s,
                                       u"قائمة الايات"_s,
                                       u"واضح"_s,
                                       u"حروف عريضة في مربع التفسير العربي."_s,
                                       u"السورة الأولى"_s,
                                       u"الآية الأولى"_s,
                                       u"سطر"_s,
                                       u"خط الآية"_s,
                                       u"حجم خط الآية"_s,
                                       u"السورة"_s,
                                       u"حجم الحروف"_s,
                                       u"النص المنسوخ"_s,
                                       u"المحاذاة"_s,
                                       u"الموضع في النص"_s,
                                       u"تصدير"_s,
                                       u"الملف"_s,
                                       u"بحث"_s,
                                       u"ملاحظات"_s,
                                       u"عرض"_s,
                                       u"الآية، تمرير عمودي"_s};
        QTest::newRow("Kurdish")
            << Action::Ku
            << QStringList{
                   u"ئایەت"_s,
                   u"ئایەتی هەڵبژێردراو لەگەڵ ناوی سوورەتەکەی و ژمارەکەی، تەنها بۆ خوێندنەوە."_s,
                   u"دۆزراوە"_s,
                   u"سوورەت و ئایەت"_s,
                   u"چوار چيوه\u200Cى ئايه\u200Cت"_s,
                   u"ئه\u200Cستور"_s,
                   u"پیتی ئەستوور لە چوارچێوەی تەفسیری عەرەبی."_s,
                   u"یەکەم سوورەت"_s,
                   u"یەکەم ئایەت"_s,
                   u"ديّـر"_s,
                   u"فۆنتی ئایەت"_s,
                   u"قەبارەی فۆنتی ئایەت"_s,
                   u"سوورەت"_s,
                   u"قەبارەی پیت"_s,
                   u"دەقی لەبەرگیراو"_s,
                   u"ڕیزکردن"_s,
                   u"شوێن لە دەقدا"_s,
                   u"هەناردن"_s,
                   u"مه\u200Cله\u200Cف"_s,
                   u"گەڕان"_s,
                   u"تێبینییەکان"_s,
                   u"پیشاندان"_s,
                   u"ئایەت، جووڵاندنی ستوونی"_s};
    }
    void accessibleTextsFollowTheLanguage() {
        QFETCH(Action, action);
        QFETCH(QStringList, expected);
        MainWindowFixture fx(Stored{{u"Lang"_s, u"English"_s}});
        Quran1& w = *fx.window;
        QVERIFY(startedUp(w));
        const auto spoken = [&w] {
            const auto* pane = control<QWidget>(w, u"Text4"_s);
            const auto* bold = control<QWidget>(w, u"Check1"_s);
            // Its column headers come after the corner where they meet the row headers.
            QAccessibleInterface* results =
                QAccessible::queryAccessibleInterface(control<RecordGrid>(w, u"DBGrid1"_s));
            // Made once, out of sight: it speaks the languages chosen after it.
            Copy1* copy = w.surat1()->copy1();
            QAccessibleInterface* menus = QAccessible::queryAccessibleInterface(w.menuBar());
            return QStringList{
                pane->accessibleName(),
                pane->accessibleDescription(),
                results->child(1)->text(QAccessible::Name),
                results->child(2)->text(QAccessible::Name),
                control<QWidget>(w, u"Frame1"_s)->accessibleName(),
                bold->accessibleName(),
                bold->accessibleDescription(),
                heardName(w.surat1()->Combo1),
                heardName(w.surat1()->Combo2),
                w.surat1()->findChild<QWidget*>(u"Check5"_s)->accessibleName(),
                heardName(control<QWidget>(w, u"Combo2"_s)),
                heardName(control<QWidget>(w, u"Combo6"_s)),
                heardName(control<QWidget>(w, u"Combo1"_s)),
                heardName(copy->Combo1),
                heardName(copy->Text1),
                heardName(copy->HScroll1),
                heardName(copy->findChild<QWidget*>(u"Text1Bar"_s)),
                heardName(copy->Export1),
                menus->child(0)->text(QAccessible::Name),  // File
                menus->child(3)->text(QAccessible::Name),  // Search
                // The drop-downs of the Notes and View menus, and a pane's scroll bar
                menus->child(4)->child(0)->text(QAccessible::Name),
                menus->child(5)->child(0)->text(QAccessible::Name),
                heardName(static_cast<const QPlainTextEdit*>(pane)->verticalScrollBar()),
            };
        };
        const QStringList english = spoken();
        // The Search menu's items say that they are checked or not, seven of them in two choices
        // of one (what is searched, and where); the ornament is not read.
        QAccessibleInterface* search =
            QAccessible::queryAccessibleInterface(control<QMenu>(w, u"SearchMenu"_s));
        int choices = 0;
        for (int item = 0; item < search->childCount(); ++item) {
            const auto* menuItem = qobject_cast<QAction*>(search->child(item)->object());
            QCOMPARE(search->child(item)->state().checkable, menuItem->isCheckable());
            if (menuItem->actionGroup() && menuItem->actionGroup()->isExclusive())
                ++choices;
        }
        QCOMPARE(choices, 7);
        QAccessibleInterface* ornament =
            QAccessible::queryAccessibleInterface(control<QWidget>(w, u"List2"_s));
        QVERIFY(ornament->text(QAccessible::Name).isEmpty() && ornament->state().invisible);
        QCOMPARE(english.first(), u"Verse"_s);
        // The copy window hears of the language change by a posted event.
        run(w, action);
        QTRY_COMPARE_WITH_TIMEOUT(spoken(), expected, 10000);
        run(w, Action::En);
        QTRY_COMPARE_WITH_TIMEOUT(spoken(), english, 10000);
    }

    void panesReadingOrderOneSecondAfterStart_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("Arabic") << kArabic;
        QTest::newRow("English") << u"English"_s;
        QTest::newRow("Kurdish") << kKurdish;
        QTest::newRow("none") << u"x"_s;
    }
    void panesReadingOrderOneSecondAfterStart() {
        QFETCH(QString, stored);
        MainWindowFixture fx(Stored{{u"Lang"_s, stored}});
        Quran1& w = *fx.window;
        QVERIFY(startedUp(w));
        QVERIFY(control<QTimer>(w, u"Timer5"_s)->isActive());
        QCOMPARE(control<QTimer>(w, u"Timer5"_s)->interval(), 1000);
        QVERIFY(QTest::qWaitFor([&] { return !control<QTimer>(w, u"Timer5"_s)->isActive(); },
                                MainWindowFixture::kPatience));
        const std::pair<QPlainTextEdit*, Qt::LayoutDirection> panes[] = {
            {control<QPlainTextEdit>(w, u"Text4"_s), Qt::RightToLeft},
            {control<QPlainTextEdit>(w, u"Te1"_s), Qt::RightToLeft},
            {control<QPlainTextEdit>(w, u"TE2"_s), Qt::RightToLeft},
            {control<QPlainTextEdit>(w, u"TE3"_s), Qt::LeftToRight}};
        for (const auto& [pane, direction] : panes) {
            QCOMPARE(pane->document()->defaultTextOption().textDirection(), direction);
            QCOMPARE(pane->layoutDirection(), direction);
        }
    }
};

QTEST_MAIN(TestInterfaceLanguages)
#include "test_interface_languages.moc"
