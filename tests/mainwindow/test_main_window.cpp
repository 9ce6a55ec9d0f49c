// The main window's shell: its controls at creation, the two modes, the menus and the exit,
// and every export the window makes, onto a full disk.
#include <sys/mount.h>
#include <xcb/xcb.h>
#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStorageInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#include "MainWindowFixture.h"
#include "PrivateXServer.h"
#include "RawNoteRows.h"
#include "copying/Copy1.h"
#include "copying/Surat1.h"
#include "copying/WrittenTextEdit.h"
#include "corpus/SurahCatalogue.h"
#include "data/NoteDraft.h"
#include "data/SettingsStore.h"
#include "mainwindow/CopyCommands.h"
#include "mainwindow/NotesWindow.h"
#include "mainwindow/PaneTextLayout.h"
#include "mainwindow/RecitationMenu.h"
#include "mainwindow/RecordGrid.h"
#include "mainwindow/SimilarVersesWindow.h"
#include "mainwindow/SurahBox.h"
#include "mainwindow/VerseNotesMenu.h"
#include "presentation/PageTheme.h"

using namespace Qt::StringLiterals;

namespace {

QStringList items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

QStringList menuTree(const QMenuBar* bar) {
    QStringList lines;
    std::function<void(const QList<QAction*>&, const QString&)> walk =
        [&](const QList<QAction*>& actions, const QString& indent) {
            for (QAction* action : actions) {
                QObject* named = action->menu() ? static_cast<QObject*>(action->menu()) : action;
                lines.append(indent + named->objectName() + u'=' + action->text());
                if (action->menu())
                    walk(action->menu()->actions(), indent + u"  "_s);
            }
        };
    walk(bar->actions(), QString());
    return lines;
}

// Starts this test program as a child with `option`, on `server`'s display, on a session bus of
// its own with the accessibility bus started as a desktop would.
void startOnAccessibilityBus(QProcess& child, const PrivateXServer& server, const QString& option) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"DISPLAY"_s, server.display());
    environment.insert(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
    child.setProcessEnvironment(environment);
    child.start(
        u"dbus-run-session"_s,
        {u"--"_s, u"sh"_s, u"-c"_s,
         u"dbus-send --session --print-reply --dest=org.freedesktop.DBus "
         "/org/freedesktop/DBus "
         "org.freedesktop.DBus.StartServiceByName string:org.a11y.Bus uint32:0 >/dev/null && "
         "exec \"$0\" \"$1\""_s,
         QCoreApplication::applicationFilePath(), option});
}

// Which controls a mode shows and enables, as one comparable text.
QString modeState(const Quran1& w) {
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

// The object names the focus goes to on `presses` presses of `key`, from `start`.
QStringList focusSteps(QWidget* start, Qt::Key key, qsizetype presses) {
    start->setFocus(Qt::TabFocusReason);
    QStringList steps;
    for (qsizetype i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key);
        steps.append(QApplication::focusWidget()->objectName());
    }
    return steps;
}

// The controls of `window` a Tab can reach: shown, enabled and taking the focus by Tab.
QStringList tabStops(const QWidget& window) {
    QStringList stops;
    for (const QWidget* c : window.findChildren<QWidget*>()) {
        if (c->window() == &window && c->isVisible() && c->isEnabled() && !c->focusProxy() &&
            (c->focusPolicy() & Qt::TabFocus))
            stops.append(c->objectName());
    }
    stops.sort();
    return stops;
}

// Tab goes once round `round` (each stop a reachable control of `window`, every one of them
// there) and back to its first; Shift+Tab goes the same way backwards.
void checkTabRound(QWidget& window, const QStringList& round) {
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList sorted = round;
    sorted.sort();
    QCOMPARE(tabStops(window), sorted);
    QWidget* first = window.findChild<QWidget*>(round.front());
    QCOMPARE(focusSteps(first, Qt::Key_Tab, round.size()), round.mid(1) << round.front());
    QStringList back(round.rbegin(), round.rend());
    QCOMPARE(focusSteps(first, Qt::Key_Backtab, round.size()), back);
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// The pane's text as drawn: each character drawn without ink as '_'.
QString drawnText(const QPlainTextEdit* pane) {
    QString drawn;
    for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const bool inkless = format.hasProperty(QTextFormat::ForegroundBrush) &&
                                 format.foreground().color().alpha() == 0;
            drawn += inkless ? QString(fragment.length(), u'_') : fragment.text();
        }
        if (block.next().isValid())
            drawn += u'\n';
    }
    return drawn;
}

// A tone of `milliseconds` as a WAV file: 8 kHz, 16-bit mono.
QByteArray toneWave(int milliseconds) {
    constexpr int kRate = 8000;
    const int samples = kRate * milliseconds / 1000;
    QByteArray wave;
    const auto append = [&wave](auto value) {
        char bytes[sizeof value];
        qToLittleEndian(value, bytes);
        wave.append(bytes, sizeof value);
    };
    wave += "RIFF";
    append(quint32(36 + 2 * samples));
    wave += "WAVEfmt ";
    append(quint32(16));
    append(quint16(1));  // PCM
    append(quint16(1));  // mono
    append(quint32(kRate));
    append(quint32(2 * kRate));
    append(quint16(2));
    append(quint16(16));
    wave += "data";
    append(quint32(2 * samples));
    for (int i = 0; i < samples; ++i)
        append(qint16(8000 * std::sin(2 * M_PI * 440.0 * i / kRate)));
    return wave;
}

// Asks to close `window` as a window manager does when the user clicks its close button.
void sendCloseRequest(QWidget* window) {
    xcb_connection_t* connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = xcb_window_t(window->winId());
    request.type = atom(connection, "WM_PROTOCOLS");
    request.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    request.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, request.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

// The leftmost and rightmost columns of dark ink in the middle band of what `widget` shows,
// inside its frame.
std::pair<int, int> inkColumns(QWidget* widget, const QRect& area) {
    const QImage shot = widget->grab(area).toImage();
    int left = shot.width();
    int right = -1;
    for (int y = shot.height() / 4; y < shot.height() * 3 / 4; ++y) {
        for (int x = 3; x < shot.width() - 3; ++x) {
            if (qGray(shot.pixel(x, y)) < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

// Where the controls of a frame, or the frames of the window, cross each other or stand out
// of their parent.
QStringList overlaps(const QWidget* parent) {
    QStringList found;
    QList<const QWidget*> shown;
    for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(parent) || child->isWindow() || child->geometry().isEmpty())
            continue;
        if (!parent->rect().contains(child->geometry()))
            found.append(child->objectName() + u" outside "_s + parent->objectName());
        for (const QWidget* other : shown) {
            if (other->geometry().intersects(child->geometry()))
                found.append(child->objectName() + u" over "_s + other->objectName());
        }
        shown.append(child);
        if (qobject_cast<const QGroupBox*>(child))
            found += overlaps(child);
    }
    return found;
}

// A small file system of its own over `folder`, to be filled up so that every write onto it
// fails as on a full disk. Mounting it needs root, as the tests run in the CI.
class FullDisk {
  public:
    explicit FullDisk(const QString& folder) : folder_(folder.toLocal8Bit()) {
        QDir().mkpath(folder);
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=256k") == 0;
        if (!mounted_)
            why_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~FullDisk() {
        if (mounted_)
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return mounted_; }
    const QString& why() const { return why_; }
    // Makes the file system read-only: a write to it fails even for root.
    bool writeProtect() {
        return ::mount("tmpfs", folder_.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Writes a file that takes up whatever room is left.
    bool fill() {
        QFile filler(QString::fromLocal8Bit(folder_) + u"/filler"_s);
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) {
        }
        filler.close();
        return QStorageInfo(QString::fromLocal8Bit(folder_)).bytesAvailable() == 0;
    }

  private:
    QByteArray folder_;
    bool mounted_ = false;
    QString why_;
};

// Collects the text of each message box that shows, and closes it, while it lives.
class MessageWatch {
  public:
    MessageWatch() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(window);
                if (box && box->isVisible()) {
                    told_.append(box->text());
                    box->done(0);
                }
            }
        });
        timer_.start();
    }
    const QStringList& told() const { return told_; }

  private:
    QTimer timer_;
    QStringList told_;
};

const QString kSearchColumn = u"VV------dE"_s;
const QString kReadingColumn = u"--VVVVVVEd"_s;

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

  private slots:
    void init() { MainWindowFixture::intervals = MainWindowFixture::kQuick; }

    void creationState() {
        MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}});
        Quran1& w = *fx.window;
        QCOMPARE(w.windowTitle(), u"Zephyrane"_s);
        QCOMPARE(w.centralWidget()->size(), QSize(970, 525));
        QCOMPARE(control<QGroupBox>(w, u"Frame1"_s)->geometry(), QRect(5, 0, 689, 185));
        QCOMPARE(control<QGroupBox>(w, u"Frame3"_s)->geometry(), QRect(5, 411, 689, 110));
        QCOMPARE(control<QGroupBox>(w, u"Frame5"_s)->geometry(), QRect(349, 187, 345, 222));
        QCOMPARE(control<QGroupBox>(w, u"Frame2"_s)->geometry(), QRect(697, 0, 265, 513));
        QCOMPARE(w.mode(), MainWindowMode::Search);
        QCOMPARE(modeState(w), kSearchColumn);
        QCOMPARE(w.engine().searchWord(), u"No"_s);
        QCOMPARE(control<QLineEdit>(w, u"Adad1"_s)->text(), u"0"_s);
        QCOMPARE(control<QLineEdit>(w, u"Text8"_s)->text(), u" أيـــة "_s);
        QCOMPARE(control<QPushButton>(w, u"Command14"_s)->text(), u"نسخ سورة"_s);
        QVERIFY(control<QTimer>(w, u"Timer3"_s)->isActive());

        const QStringList sizes = {u"8"_s,  u"9"_s,  u"10"_s, u"11"_s, u"12"_s, u"13"_s,
                                   u"14"_s, u"16"_s, u"18"_s, u"20"_s, u"22"_s, u"24"_s,
                                   u"26"_s, u"28"_s, u"30"_s, u"32"_s, u"34"_s, u"36"_s,
                                   u"38"_s, u"40"_s, u"42"_s, u"44"_s};
        for (const QComboBox* list :
             {control<QComboBox>(w, u"Combo6"_s), control<QComboBox>(w, u"Combo7"_s),
              control<QComboBox>(w, u"Combo8"_s), control<QComboBox>(w, u"Combo9"_s)})
            QCOMPARE(items(list), sizes);
        QCOMPARE(items(control<QComboBox>(w, u"Combo2"_s)).size(), 9);
        QCOMPARE(items(control<QComboBox>(w, u"Combo2"_s)).last(), u"Traditional Arabic-Q"_s);
        QCOMPARE(items(control<QComboBox>(w, u"Combo3"_s)),
                 items(control<QComboBox>(w, u"Combo2"_s)).mid(0, 8));
        QCOMPARE(items(control<QComboBox>(w, u"Combo4"_s)),
                 (QStringList{u"Courier"_s, u"Quran Kurdish Tafseer"_s, u"Tahoma-K"_s}));
        QCOMPARE(items(control<QComboBox>(w, u"Combo5"_s)).size(), 10);
        QCOMPARE(items(control<QComboBox>(w, u"Combo5"_s))[3], u"Fixedsys"_s);
        QCOMPARE(control<SurahBox>(w, u"Combo1"_s)->count(), 114);
        QCOMPARE(control<SurahBox>(w, u"Combo1"_s)->currentIndex(), -1);

        const QStringList menus = {u"File=      <<  File >>"_s,
                                   u"  Surat=Surat(s)  Copy"_s,
                                   u"  Copy=Copy   "_s,
                                   u"    CopyA=                 Copy A'ia"_s,
                                   u"    CopyAA=  Copy A'ia + Arabic"_s,
                                   u"    CopyAE= Copy A'ia + English"_s,
                                   u"    CopyAK=Copy A'ia + Kurdish"_s,
                                   u"  CopyOptions=Copy Options…"_s,
                                   u"  VersePicture=Save Verse as Picture…"_s,
                                   u"  Reset1=Reset"_s,
                                   u"  End1=End"_s,
                                   u"Lang=<<Language>>"_s,
                                   u"  Ar=عربي "_s,
                                   u"  En=English "_s,
                                   u"  Ku=كوردى "_s,
                                   u"Help1=Help"_s,
                                   u"  Command3=About"_s,
                                   u"  Web3=Home Page"_s,
                                   u"    Web1=Home Page"_s,
                                   u"    Web2=Home Page"_s,
                                   u"SearchMenu=Search"_s,
                                   u"  TolerantSearch=Ignore letter forms and vowels"_s,
                                   u"  AttachedLetters=Also find words with attached letters"_s,
                                   u"  WordsInAnyOrder=Find all the words, in any order"_s,
                                   u"  ="_s,
                                   u"  SearchVerses=Search the verses"_s,
                                   u"  SearchArabic=Search the Arabic explanation"_s,
                                   u"  SearchKurdish=Search the Kurdish explanation"_s,
                                   u"  SearchEnglish=Search the English explanation"_s,
                                   u"  ="_s,
                                   u"  SearchEverywhere=Search everywhere"_s,
                                   u"  SearchInSurah=Search in this surah"_s,
                                   u"  SearchInJuz=Search in this juz"_s,
                                   u"  ="_s,
                                   u"  GoToVerse=Go to Verse…"_s,
                                   u"NotesMenu=Notes"_s,
                                   u"  ToggleBookmark=Toggle bookmark"_s,
                                   u"  EditNote=Edit note…"_s,
                                   u"  NotesList=Bookmarks and notes…"_s,
                                   u"  ="_s,
                                   u"  ExportNotes=Export…"_s,
                                   u"  ImportNotes=Import…"_s,
                                   u"ViewMenu=View"_s,
                                   u"  DayPage=Day page"_s,
                                   u"  NightPage=Night page"_s,
                                   u"  SepiaPage=Sepia page"_s,
                                   u"  ="_s,
                                   u"  VerseScriptMenu=Verse script"_s,
                                   u"    SimpleScript=Simple"_s,
                                   u"    UthmaniScript=Uthmani (mushaf)"_s,
                                   u"  ="_s,
                                   u"  SimilarVerses=Similar verses…"_s,
                                   u"  ="_s,
                                   u"  HideVerse=Hide the verse"_s,
                                   u"  HideExplanations=Hide the explanations with it"_s,
                                   u"  RevealWord=Show the next word"_s,
                                   u"  RevealVerse=Show the whole verse"_s,
                                   u"RecitationMenu=Recitation"_s,
                                   u"  RecitationHowTo=No folder yet: recordings named 002255.mp3 "
                                   u"for 2:255 (or ogg, opus, wav)"_s,
                                   u"  RecitationFolder=Choose folder…"_s,
                                   u"  ="_s,
                                   u"  PlayVerse=Play this verse"_s,
                                   u"  PlayFromHere=Play from here"_s,
                                   u"  RepeatVerse=Repeat the verse…"_s,
                                   u"  RepeatRange=Repeat a range…"_s,
                                   u"  ="_s,
                                   u"  PauseRecitation=Pause"_s,
                                   u"  StopRecitation=Stop"_s,
                                   u"  RecitationSpeed=Speed"_s,
                                   u"    Speed75=0.75×"_s,
                                   u"    Speed100=1×"_s,
                                   u"    Speed125=1.25×"_s,
                                   u"    Speed150=1.5×"_s};
        QCOMPARE(menuTree(w.menuBar()), menus);
    }

    // The settings row's values reach the bound controls when the window is created.
    void boundControlsTakeTheSettingsRow() {
        MainWindowFixture fx(Stored{{u"Kalima"_s, u"الرحمن"_s},
                                    {u"Eng"_s, u"Arial"_s},
                                    {u"KurdNo"_s, u"30"_s},
                                    {u"AiaNo"_s, u"15"_s},
                                    {u"Sura"_s, u"112"_s}});
        Quran1& w = *fx.window;
        QCOMPARE(control<QLineEdit>(w, u"Text"_s)->text(), u"الرحمن"_s);
        QCOMPARE(w.engine().searchWord(), u"الرحمن"_s);
        QVERIFY(w.sources.Data1->recordCount() > 0);
        QCOMPARE(control<QComboBox>(w, u"Combo5"_s)->currentText(), u"Arial"_s);
        QCOMPARE(control<QComboBox>(w, u"Combo8"_s)->currentText(), u"30"_s);
        QCOMPARE(control<QComboBox>(w, u"Combo6"_s)->currentIndex(), -1);  // 15 is no entry
        QCOMPARE(control<QLabel>(w, u"Label3"_s)->text(), u"112"_s);
        QVERIFY(fx.settle());
        QCOMPARE(fx.storedValue(u"AiaNo"_s), u"15"_s);
        control<QComboBox>(w, u"Combo8"_s)
            ->setCurrentIndex(control<QComboBox>(w, u"Combo8"_s)->findText(u"44"_s));
        control<QComboBox>(w, u"Combo2"_s)->setEditText(u"Typed Font"_s);
        QCOMPARE(fx.storedValue(u"KurdNo"_s), u"44"_s);
        QCOMPARE(fx.storedValue(u"Aia"_s), u"Typed Font"_s);
    }

    // Latin or Arabic, the search box shows its text at its right edge; the surah list shows
    // its entries on the same side as its box.
    void searchBoxAndSurahListKeepToTheRight_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("Latin") << u"abc"_s;
        QTest::newRow("Arabic") << u"الرحمن"_s;
    }
    void searchBoxAndSurahListKeepToTheRight() {
        QFETCH(QString, text);
        MainWindowFixture fx(Stored{{u"Kalima"_s, text}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        const auto [left, right] =
            inkColumns(control<QLineEdit>(w, u"Text"_s), control<QLineEdit>(w, u"Text"_s)->rect());
        QVERIFY2(left > control<QLineEdit>(w, u"Text"_s)->width() / 2 &&
                     right > control<QLineEdit>(w, u"Text"_s)->width() - 16,
                 qPrintable(u"ink from %1 to %2"_s.arg(left).arg(right)));

        control<QPushButton>(w, u"Command2"_s)->click();
        QVERIFY(fx.settle());
        control<SurahBox>(w, u"Combo1"_s)->lineEdit()->clear();
        MainWindowFixture::type(control<SurahBox>(w, u"Combo1"_s)->lineEdit(), text);
        const auto [boxLeft, boxRight] =
            inkColumns(control<SurahBox>(w, u"Combo1"_s)->lineEdit(),
                       control<SurahBox>(w, u"Combo1"_s)->lineEdit()->rect());
        QVERIFY(boxLeft > control<SurahBox>(w, u"Combo1"_s)->lineEdit()->width() / 2);
        control<SurahBox>(w, u"Combo1"_s)->setCurrentIndex(0);
        control<SurahBox>(w, u"Combo1"_s)->showPopup();
        QAbstractItemView* list = control<SurahBox>(w, u"Combo1"_s)->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        const QRect first = list->visualRect(list->model()->index(1, 0));  // not highlighted
        const auto [itemLeft, itemRight] = inkColumns(list->viewport(), first);
        QVERIFY2(itemLeft > first.width() / 3 && itemRight > first.width() - 24,
                 qPrintable(
                     u"ink from %1 to %2 of %3"_s.arg(itemLeft).arg(itemRight).arg(first.width())));
        control<SurahBox>(w, u"Combo1"_s)->hidePopup();
    }

    void readingAndSearchModes() {
        MainWindowFixture fx(Stored{{u"Sura"_s, QString()}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        control<QPushButton>(w, u"Command2"_s)->click();
        QCOMPARE(w.mode(), MainWindowMode::Reading);
        QCOMPARE(modeState(w), kReadingColumn);
        // No stored position and an empty Label3 choose the first surah.
        QCOMPARE(control<SurahBox>(w, u"Combo1"_s)->currentIndex(), 0);
        QCOMPARE(control<QLabel>(w, u"Label3"_s)->text(), u"0"_s);
        QVERIFY(w.surat1()->isHidden());
        QCOMPARE(w.surat1()->Label1->text(), QString());
        control<QPushButton>(w, u"Command1"_s)->click();
        QCOMPARE(modeState(w), kSearchColumn);

        // Reading comes back to the verse it showed last, also after a restart; starting
        // leaves the stored verse alone.
        MainWindowFixture again(Stored{{u"Sura"_s, u"17"_s}}, u"17"_s);
        Quran1& restarted = *again.window;
        again.sources.store->write(settings::kLastVerse, u"10"_s);
        QVERIFY(again.settle());
        QCOMPARE(again.sources.store->read(settings::kLastVerse), u"10"_s);
        for (int reading = 0; reading < 2; ++reading) {
            control<QPushButton>(restarted, u"Command2"_s)->click();
            QVERIFY(again.settle());
            QCOMPARE(restarted.engine().verseNumberText(), u"10"_s);
            QCOMPARE(control<RecordGrid>(restarted, u"DBGrid2"_s)->currentIndex().row(), 9);
            QVERIFY(
                control<QPlainTextEdit>(restarted, u"Text4"_s)
                    ->toPlainText()
                    .endsWith(SurahCatalogue::instance().rows()[17].arabicName + u" 10] \u0640"_s));
            control<QPushButton>(restarted, u"Command1"_s)->click();
        }
        control<QPushButton>(restarted, u"Command2"_s)->click();
        QTest::keyClick(control<RecordGrid>(restarted, u"DBGrid2"_s), Qt::Key_Down);
        QCOMPARE(again.sources.store->read(settings::kLastVerse), u"11"_s);
    }

    // The verse shown is copied, and drawn as a picture, with the stored copy options.
    void copiesFollowTheCopyOptions() {
        MainWindowFixture fx;
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        w.goToVerse(SurahCatalogue::instance().rows()[111], 1);
        QVERIFY(fx.settle());
        w.sources.store->write(settings::kCopyReference, u"numbers"_s);
        w.sources.store->write(settings::kCopyBrackets, u"ornate"_s);
        control<QPushButton>(w, u"Command4"_s)->click();
        const QString verse =
            u"\uFD3F "_s + MainWindowFixture::lists().List1[6221] + u" \uFD3E (112:1)"_s;
        QCOMPARE(QGuiApplication::clipboard()->text(), verse);
        QCOMPARE(w.copies().versePicture(700, {}).width(), 700);

        // The search's first match, without vowel marks as the verse database keeps it.
        w.sources.store->write(settings::kCopyVowels, false);
        control<QPushButton>(w, u"Command1"_s)->click();
        QVERIFY(fx.settle());
        control<QPushButton>(w, u"Command4"_s)->click();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 u"\uFD3F بسم الله الرحمن الرحيم \uFD3E (1:1)"_s);
    }

    // Each pane shows its own coloured ground, also where no text covers it: Day's olive and
    // teal, or those of the theme chosen in the View menu, which is stored and reaches the
    // grids, the surah copy window made before, and stays after a change of language.
    void panesShowTheirGround_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("stored");
        QTest::newRow("day") << QString() << QString();
        QTest::newRow("night") << u"NightPage"_s << u"night"_s;
        QTest::newRow("sepia") << u"SepiaPage"_s << u"sepia"_s;
    }
    void panesShowTheirGround() {
        QFETCH(QString, choice);
        QFETCH(QString, stored);
        MainWindowFixture fx;
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        Surat1* surahCopy = w.surat1();
        if (!choice.isEmpty()) {
            control<QAction>(w, u"Ar"_s)->trigger();
            control<QAction>(w, choice)->trigger();
            control<QAction>(w, u"En"_s)->trigger();
        }
        QCOMPARE(fx.sources.store->read(settings::kPageTheme.key), stored);
        // A verse saved as a picture is painted on the page it is read on.
        QCOMPARE(w.copies().versePicture(300, {}).pixelColor(1, 1),
                 currentPageColours().background);
        control<QLineEdit>(w, u"Text"_s)->setText(u"ظظظظ"_s);  // matches no verse
        QVERIFY(fx.settle());
        const QImage shot = w.grab().toImage();
        const QColor olive =
            choice.isEmpty() ? QColor(0x40, 0x40, 0x00) : currentPageColours().background;
        const QColor teal = choice.isEmpty()
                                ? QColor(0x00, 0x40, 0x40)
                                : PageThemes::explanationColours(PageThemes::inForce()).background;
        const std::pair<QPlainTextEdit*, QColor> panes[] = {
            {control<QPlainTextEdit>(w, u"Text4"_s), olive},
            {control<QPlainTextEdit>(w, u"Te1"_s), teal},
            {control<QPlainTextEdit>(w, u"TE2"_s), teal},
            {control<QPlainTextEdit>(w, u"TE3"_s), teal}};
        for (const auto& [pane, colour] : panes) {
            QVERIFY(pane->toPlainText().isEmpty());
            const QWidget* viewport = pane->viewport();
            for (const QPoint corner : {viewport->rect().topLeft(), viewport->rect().bottomRight()})
                QCOMPARE(shot.pixelColor(viewport->mapTo(&w, corner)), colour);
        }
        // And the empty result grid its white ground by day, the theme's otherwise.
        const QWidget* grid = control<RecordGrid>(w, u"DBGrid1"_s)->viewport();
        const QColor gridGround = shot.pixelColor(grid->mapTo(&w, grid->rect().bottomRight()));
        QCOMPARE(gridGround == QColor(Qt::white), choice.isEmpty());
        QCOMPARE(gridGround.lightness() < 64, stored == u"night"_s);
        QCOMPARE(surahCopy->grab().toImage().pixelColor(2, 2),
                 Skin(SkinKind::SurahCopy).groundColour());
        QCOMPARE(surahCopy->Combo1->palette().color(QPalette::Base).lightness() < 64,
                 stored == u"night"_s);
    }

    // A larger window gives the panes the extra height and width and the grids the extra
    // height; a smaller one, down to the least size (small enough for 1366x768 at a scale of
    // 1.5 with a panel and a title bar), keeps every control inside its frame.
    // At every size in the lists each pane shows a whole line and scrolls by the wheel.
    void followsTheWindowSize() {
        MainWindowFixture fx;
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        const QSize opened = w.size();
        const QStringList grown = {u"Text4"_s, u"TE2"_s, u"Te1"_s, u"TE3"_s, u"DBGrid1"_s};
        std::map<QString, QRect> designed;
        for (const QString& name : grown)
            designed[name] = control<QWidget>(w, name)->geometry();
        const QRect frame2 = control<QGroupBox>(w, u"Frame2"_s)->geometry();
        // The two explanation frames share a pixel column as made.
        const QStringList madeOverlaps = overlaps(w.centralWidget());
        QCOMPARE(madeOverlaps, QStringList{u"Frame5 over Frame4"_s});

        w.resize(1600, 1000);
        QVERIFY(QTest::qWaitFor([&] { return w.centralWidget()->width() > 1500; },
                                MainWindowFixture::kPatience));
        for (const QString& name : grown) {
            const QRect now = control<QWidget>(w, name)->geometry();
            QVERIFY2(now.height() > designed[name].height() + 100, qPrintable(name));
            QVERIFY2(name == u"DBGrid1"_s ? now.width() == designed[name].width()
                                          : now.width() > designed[name].width() + 250,
                     qPrintable(name));
        }
        QCOMPARE(control<QGroupBox>(w, u"Frame2"_s)->width(), frame2.width());
        QCOMPARE(overlaps(w.centralWidget()), madeOverlaps);

        const QSize least = w.minimumSize();
        QVERIFY2(least.width() <= 900 && least.height() <= 480,
                 qPrintable(u"%1x%2"_s.arg(least.width()).arg(least.height())));
        w.resize(least);
        QVERIFY(QTest::qWaitFor([&] { return w.size() == least; }, MainWindowFixture::kPatience));
        QCOMPARE(overlaps(w.centralWidget()), madeOverlaps);
        w.resize(opened);
        QVERIFY(QTest::qWaitFor([&] { return w.size() == opened; }, MainWindowFixture::kPatience));
        for (const QString& name : grown)
            QCOMPARE(control<QWidget>(w, name)->geometry(), designed[name]);

        QString verses;
        for (int i = 0; i < 60; ++i)
            verses += u"( بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ ) الفاتحة 1] - In the Name of Allah "_s;
        const QStringList panes = {u"Text4"_s, u"Te1"_s, u"TE2"_s, u"TE3"_s};
        const QStringList sizeLists = {u"Combo6"_s, u"Combo7"_s, u"Combo8"_s, u"Combo9"_s};
        for (int entry = 0; entry < control<QComboBox>(w, u"Combo6"_s)->count(); ++entry) {
            for (const QString& list : sizeLists)
                control<QComboBox>(w, list)->setCurrentIndex(entry);
            QVERIFY(QTest::qWaitFor([&] { return !control<QTimer>(w, u"Timer2"_s)->isActive(); },
                                    MainWindowFixture::kPatience));
            for (const QString& name : panes) {
                auto* pane = control<QPlainTextEdit>(w, name);
                PaneTextLayout::replaceText(pane, verses);
                const QString where = name + u" at "_s + pane->font().toString();
                // The window takes its new least size through the window system.
                const auto wholeLineShown = [pane] {
                    const QTextLine first = pane->document()->firstBlock().layout()->lineAt(0);
                    return first.isValid() &&
                           pane->viewport()->height() >=
                               first.height() + 2 * pane->document()->documentMargin();
                };
                QVERIFY2(QTest::qWaitFor(wholeLineShown, 2000), qPrintable(where));
                QScrollBar* bar = pane->verticalScrollBar();
                QVERIFY2(bar->pageStep() >= 1 && bar->maximum() > 0 &&
                             bar->maximum() < pane->document()->lineCount(),
                         qPrintable(where));
                QWheelEvent wheel(QPointF(10, 10), pane->viewport()->mapToGlobal(QPointF(10, 10)),
                                  QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(pane->viewport(), &wheel);
                QVERIFY2(bar->value() > 0, qPrintable(where));
            }
        }
        QCOMPARE(overlaps(w.centralWidget()), madeOverlaps);
    }

    // Label3's position is chosen first (and stored); the stored position is read after.
    void storedPositionOutsideTheListIsSkipped_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("selected");
        QTest::newRow("label chosen and stored") << u"5"_s << u"113"_s << 5;
        QTest::newRow("label skipped, stored chosen") << u"200"_s << u"113"_s << 113;
        QTest::newRow("both above 113") << u"200"_s << u"114"_s << -1;
        QTest::newRow("minus one and nothing stored") << u"-1"_s << QString() << 0;
        QTest::newRow("minus one stored") << u"-1"_s << u"-1"_s << -1;
    }
    void storedPositionOutsideTheListIsSkipped() {
        QFETCH(QString, label);
        QFETCH(QString, stored);
        QFETCH(int, selected);
        MainWindowFixture fx(Stored{{u"Sura"_s, label}}, stored);
        control<QPushButton>(*fx.window, u"Command2"_s)->click();
        QCOMPARE(control<SurahBox>(*fx.window, u"Combo1"_s)->currentIndex(), selected);
        // Whatever is chosen, the verse in the panes is the grid's highlighted row.
        QVERIFY(fx.settle());
        QVERIFY(!control<QPlainTextEdit>(*fx.window, u"Text4"_s)->toPlainText().isEmpty());
        const auto* grid = control<RecordGrid>(*fx.window, u"DBGrid2"_s);
        const int row = fx.sources.Data3->absolutePosition();
        QCOMPARE(grid->currentIndex().row(), row);
        QVERIFY(grid->selectionModel()->isRowSelected(row, {}));
    }

    // Every kind of export onto a full disk fails as a whole: the earlier file at the path
    // stays as it was, nothing is left beside it, and the reader is told that the disk is full.
    void exportsOntoAFullDiskKeepTheEarlierFile_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : {u"notes.json"_s, u"notes.csv"_s, u"text.pdf"_s, u"text.html"_s,
                                    u"text.odt"_s, u"verse.png"_s})
            QTest::newRow(qPrintable(name)) << name;
    }
    void exportsOntoAFullDiskKeepTheEarlierFile() {
        QFETCH(QString, name);
        MainWindowFixture fx;
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        w.goToVerse(SurahCatalogue::instance().rows()[1], 255);
        QVERIFY(fx.settle());
        QString why;
        QVERIFY(w.sources.notes->setNote(2, 255, u"آية الكرسي"_s, &why));
        const QString folder = fx.dir.filePath(u"full"_s);
        FullDisk disk(folder);
        if (!disk.mounted())
            QSKIP(
                qPrintable(u"No small file system could be mounted to fill up (%1): the "
                           u"exports onto a full disk are not tried."_s.arg(disk.why())));
        const QString path = folder + u'/' + name;
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier export") == 14);
        earlier.close();
        QVERIFY(disk.fill());

        MessageWatch messages;
        const QString suffix = QFileInfo(name).suffix();
        if (suffix == u"json" || suffix == u"csv") {
            w.findChild<VerseNotesMenu*>()->exportTo(path, suffix == u"csv");
        } else if (suffix == u"png") {
            w.copies().savePicture(w.copies().versePicture(600, {}), path);
        } else {
            Copy1 copy{QString()};
            copy.Text1->setExactText(u"بِسْمِ اللَّهِ\r\nIn the name of Allah\r\n"_s);
            const auto format = suffix == u"pdf"    ? ExportButton::Format::Pdf
                                : suffix == u"html" ? ExportButton::Format::Html
                                                    : ExportButton::Format::Odt;
            QCOMPARE(copy.Export1->save(format, path), ExportOutcome::Failed);
        }
        QVERIFY(QTest::qWaitFor([&] { return !messages.told().isEmpty(); },
                                MainWindowFixture::kPatience));
        QCOMPARE(messages.told().size(), 1);
        QVERIFY2(messages.told()[0].contains(u"the disk is full"_s),
                 qPrintable(messages.told()[0]));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), "earlier export");
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{u"filler"_s, name}));
    }

    void suratItemOpensTheCopyWindowModally() {
        MainWindowFixture fx(Stored{{u"Sura"_s, u"1"_s}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        control<QAction>(w, u"Surat"_s)->trigger();
        QCOMPARE(w.mode(), MainWindowMode::Reading);
        Surat1* copyWindow = w.surat1();
        QVERIFY(copyWindow->isVisible());
        QCOMPARE(copyWindow->windowModality(), Qt::ApplicationModal);
        QCOMPARE(copyWindow->Combo1->currentIndex(), 1);
        QCOMPARE(copyWindow->Combo3->currentIndex(), 1);
        copyWindow->close();
        QVERIFY(
            QTest::qWaitFor([&] { return !w.findChild<Surat1*>(); }, MainWindowFixture::kPatience));
        // The next reference creates it anew, hidden.
        QVERIFY(w.surat1()->isHidden());
    }

    // Rows of the notes file that name no verse are not listed, and the list says how many; a
    // long note is listed by its beginning.
    void notesListLeavesOutRowsNamingNoVerse() {
        MainWindowFixture fx;
        QVERIFY(fx.settle());
        VerseNoteStore& store = *fx.sources.notes;
        QString why;
        QVERIFY(store.setNote(2, 255, QString(100000, u'x') + u" far in"_s, &why));
        QVERIFY(writeRawNoteRows(store.path(), {{0, 0}, {200, 1}, {2, 999}}));
        NotesWindow list(store, MainWindowFixture::lists(), UiLanguage::English, fx.window.get());
        const auto* rows = list.findChild<QTableWidget*>(u"NotesList"_s);
        QCOMPARE(rows->rowCount(), 1);
        QCOMPARE(rows->item(0, 0)->text(), u"Al-Baqarah 255"_s);
        QCOMPARE(rows->item(0, 2)->text().size(), VerseNoteStore::kGlanceLength + 1);
        const auto* unlisted = list.findChild<QLabel*>(u"NotesUnlisted"_s);
        QVERIFY(!unlisted->isHidden());
        QVERIFY2(unlisted->text().startsWith(u"3 rows "_s), qPrintable(unlisted->text()));
        // The filter looks through all of a note, not only what the list shows of it.
        auto* filter = list.findChild<QLineEdit*>(u"NotesFilter"_s);
        filter->setText(u"FAR IN"_s);
        QVERIFY(!rows->isRowHidden(0));
        filter->setText(u"farther"_s);
        QVERIFY(rows->isRowHidden(0));
    }

    // The verses like the verse shown: counted in the status bar, listed, and the one chosen by
    // Enter shown.
    void similarVersesListedAndChosen() {
        MainWindowFixture fx;
        QVERIFY(fx.settle());
        Quran1& w = *fx.window;
        const SurahCatalogue& catalogue = SurahCatalogue::instance();
        w.goToVerse(catalogue.rows()[1], 58);
        QVERIFY(fx.settle());
        const qint64 araf = catalogue.verseOrdinal(catalogue.rows()[6], 161);
        const std::size_t count = fx.sources.similar.of(w.engine().currentVerseOrdinal()).size();
        QVERIFY(count >= 1);
        QVERIFY(control<QLabel>(w, u"SimilarCount"_s)
                    ->text()
                    .startsWith(u"· "_s + QString::number(count) + u" similar verse"_s));
        int rows = -1;
        QTimer::singleShot(0, &w, [&] {
            auto* list = qobject_cast<SimilarVersesWindow*>(QApplication::activeModalWidget());
            if (!list)
                return;
            auto* table = control<QTableWidget>(*list, u"SimilarList"_s);
            rows = table->rowCount();
            for (int row = 0; row < table->rowCount(); ++row) {
                if (table->item(row, 0)->data(Qt::UserRole).toLongLong() == araf)
                    table->setCurrentCell(row, 1);
            }
            QTest::keyClick(table, Qt::Key_Return);
        });
        control<QAction>(w, u"SimilarVerses"_s)->trigger();
        QCOMPARE(rows, int(count));
        QVERIFY(fx.settle());
        QCOMPARE(w.engine().currentVerseOrdinal(), araf);
        QVERIFY(control<QPlainTextEdit>(w, u"Text4"_s)
                    ->toPlainText()
                    .contains(VerseLists::entry(MainWindowFixture::lists().List1, araf)));
        // A verse like no other: the status bar says nothing of similar verses, not "0".
        qint64 alone = 1;
        while (alone < SurahCatalogue::kVerseCount && !fx.sources.similar.of(alone).empty())
            ++alone;
        QVERIFY(fx.sources.similar.of(alone).empty());
        const Surah& surah = *catalogue.findByOrdinal(alone);
        w.goToVerse(surah, catalogue.verseNumber(surah, alone));
        QVERIFY(fx.settle());
        QCOMPARE(w.engine().currentVerseOrdinal(), alone);
        QCOMPARE(control<QLabel>(w, u"SimilarCount"_s)->text(), QString());
    }

    // The hidden verse keeps its words' places and shows them word by word, then whole; the
    // next verse is hidden again, its explanations with it when asked; copies stay whole.
    void hiddenVerseShownWordByWord() {
        MainWindowFixture fx;
        QVERIFY(fx.settle());
        Quran1& w = *fx.window;
        w.goToVerse(SurahCatalogue::instance().rows()[1], 255);
        QVERIFY(fx.settle());
        auto* pane = control<QPlainTextEdit>(w, u"Text4"_s);
        auto* english = control<QPlainTextEdit>(w, u"TE3"_s);
        // The verse's words hidden from the word after the first `shownWords`, its reference not.
        const auto hiddenFrom = [&w](const QString& shown, qsizetype shownWords) {
            const QString verse = VerseLists::entry(MainWindowFixture::lists().List1,
                                                    w.engine().currentVerseOrdinal());
            const qsizetype at = shown.indexOf(verse);
            QString drawn = shown;
            const QList<TextSpan> words = wordSpans(verse);
            for (qsizetype i = shownWords; i < words.size(); ++i)
                drawn.replace(at + words[i].start, words[i].length, QString(words[i].length, u'_'));
            return at < 0 ? QString() : drawn;
        };
        const QString verse = pane->toPlainText();
        control<QAction>(w, u"HideVerse"_s)->trigger();
        QCOMPARE(drawnText(pane), hiddenFrom(verse, 0));
        const QSizeF laidOut = pane->document()->documentLayout()->documentSize();
        QCOMPARE(drawnText(english), english->toPlainText());
        control<QAction>(w, u"RevealWord"_s)->trigger();
        control<QAction>(w, u"RevealWord"_s)->trigger();
        QCOMPARE(drawnText(pane), hiddenFrom(verse, 2));
        QGuiApplication::clipboard()->clear();
        control<QPushButton>(w, u"Command4"_s)->click();
        QVERIFY(QGuiApplication::clipboard()->text().contains(verse));
        control<QAction>(w, u"RevealVerse"_s)->trigger();
        QCOMPARE(drawnText(pane), verse);
        QCOMPARE(pane->document()->documentLayout()->documentSize(), laidOut);

        control<QAction>(w, u"HideExplanations"_s)->trigger();
        w.surahReading().stepVerse(1);
        QVERIFY(fx.settle());
        const QString next = pane->toPlainText();
        QVERIFY(next != verse);
        QCOMPARE(drawnText(pane), hiddenFrom(next, 0));
        QVERIFY(drawnText(english).remove(u'_').remove(u'\n').isEmpty());
        control<QAction>(w, u"RevealVerse"_s)->trigger();
        QCOMPARE(drawnText(english), english->toPlainText());
        w.surahReading().stepVerse(1);
        QVERIFY(fx.settle());
        control<QAction>(w, u"HideVerse"_s)->trigger();
        QCOMPARE(drawnText(pane), pane->toPlainText());
        QCOMPARE(drawnText(english), english->toPlainText());
    }

    // A range recited twice from the reader's folder, in order, the panes following; a verse
    // without a recording is named and skipped each time.
    void recitationFollowsItsPlaylist() {
        MainWindowFixture fx;
        QVERIFY(fx.settle());
        Quran1& w = *fx.window;
        QTemporaryDir folder;
        for (const QString& name : {u"002255.wav"_s, u"002257.WAV"_s}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(toneWave(200));
        }
        auto* recitation = w.findChild<RecitationMenu*>();
        QVERIFY(control<QAction>(w, u"RecitationHowTo"_s)->isVisible());
        QVERIFY(!control<QAction>(w, u"PlayVerse"_s)->isEnabled());
        recitation->setFolder(folder.path());
        QVERIFY(!control<QAction>(w, u"RecitationHowTo"_s)->isVisible());
        QCOMPARE(fx.sources.store->read(settings::kRecitationFolder), folder.path());

        const SurahCatalogue& catalogue = SurahCatalogue::instance();
        const Surah& baqarah = catalogue.rows()[1];
        w.goToVerse(baqarah, 1);
        QVERIFY(fx.settle());
        QVERIFY(control<QAction>(w, u"PlayVerse"_s)->isEnabled());
        const qint64 first = catalogue.verseOrdinal(baqarah, 255);
        QList<qint64> started, followed;
        QStringList lines;
        connect(recitation, &RecitationMenu::verseStarted, this, [&](qint64 ordinal) {
            started.append(ordinal);
            followed.append(w.engine().currentVerseOrdinal());
            lines.append(control<QLabel>(w, u"RecitationStatus"_s)->text());
        });
        QStringList told;
        connect(w.statusBar(), &QStatusBar::messageChanged, this, [&](const QString& message) {
            if (!message.isEmpty())
                told.append(message);
        });
        QSignalSpy ended(recitation, &RecitationMenu::ended);
        recitation->play(RecitationPlaylist({first, first + 2}, 2));
        QVERIFY(QTest::qWaitFor([&] { return !ended.isEmpty(); }, 60000));
        QCOMPARE(started, (QList<qint64>{first, first + 2, first, first + 2}));
        QCOMPARE(followed, started);
        QCOMPARE(lines, (QStringList{u"Al-Baqarah 255 · 1 of 6"_s, u"Al-Baqarah 257 · 3 of 6"_s,
                                     u"Al-Baqarah 255 · 4 of 6"_s, u"Al-Baqarah 257 · 6 of 6"_s}));
        QVERIFY(!told.isEmpty());
        for (const QString& message : told)
            QVERIFY2(message.startsWith(u"No recording 002256 in "_s), qPrintable(message));
        QVERIFY(fx.settle());
        QVERIFY(control<QPlainTextEdit>(w, u"Text4"_s)
                    ->toPlainText()
                    .contains(VerseLists::entry(MainWindowFixture::lists().List1, first + 2)));
        QVERIFY(!control<QAction>(w, u"StopRecitation"_s)->isEnabled());
        QVERIFY(control<QLabel>(w, u"RecitationStatus"_s)->text().isEmpty());
    }

    // A note is never lost once typed: a save the store refuses keeps the editor open with the
    // text, saying why, until Retry stores it; a program asked to end with the editor open
    // keeps the note as a draft, which the editor shows again at the next start.
    void typedNoteIsNeverLost() {
        MainWindowFixture fx;
        QVERIFY(fx.settle());
        fx.window->goToVerse(SurahCatalogue::instance().rows()[1], 255);
        QVERIFY(fx.settle());
        VerseNoteStore& store = *fx.sources.notes;
        const auto editor = [&] { return fx.window->findChild<QDialog*>(u"NoteEditor"_s); };
        QString why;
        const auto other =
            SqliteDatabase::open(store.path(), SqliteDatabase::Mode::ReadWrite, &why);
        QVERIFY(other->execute(u"ALTER TABLE Notes RENAME TO Away"));
        control<QAction>(*fx.window, u"EditNote"_s)->trigger();
        QVERIFY(editor() && editor()->isVisible());
        auto* text = control<QPlainTextEdit>(*editor(), u"NoteText"_s);
        MainWindowFixture::type(text, u"تأمل"_s);
        auto* save = control<QPushButton>(*editor(), u"NoteSave"_s);
        save->click();
        QVERIFY(editor()->isVisible());
        QCOMPARE(text->toPlainText(), u"تأمل"_s);
        QVERIFY(!control<QLabel>(*editor(), u"NoteNotice"_s)->isHidden());
        QCOMPARE(save->text(), u"Retry"_s);
        QVERIFY(other->execute(u"ALTER TABLE Away RENAME TO Notes"));
        save->click();
        QVERIFY(QTest::qWaitFor([&] { return !editor(); }, MainWindowFixture::kPatience));
        QCOMPARE(store.find(2, 255)->note, u"تأمل"_s);

        control<QAction>(*fx.window, u"EditNote"_s)->trigger();
        MainWindowFixture::type(control<QPlainTextEdit>(*editor(), u"NoteText"_s), u" more"_s);
        // What the end of the program does, then the next start.
        fx.window->findChild<VerseNotesMenu*>()->keepDraft();
        fx.window.reset();
        fx.window = std::make_unique<Quran1>(fx.sources, MainWindowFixture::intervals);
        fx.window->show();
        QVERIFY(QTest::qWaitFor([&] { return editor() && editor()->isVisible(); },
                                MainWindowFixture::kPatience));
        QCOMPARE(control<QPlainTextEdit>(*editor(), u"NoteText"_s)->toPlainText(), u"تأمل more"_s);
        QVERIFY(!control<QLabel>(*editor(), u"NoteNotice"_s)->isHidden());
        QCOMPARE(store.find(2, 255)->note, u"تأمل"_s);
        editor()->reject();
        QVERIFY(!NoteDraft::find(store.path()));
    }

    // A notes file write-protected at start takes no note: the editor does not open for one
    // that could not be kept, and the reader is told why.
    void writeProtectedNotesOpenNoEditor() {
        MainWindowFixture fx;
        QVERIFY(fx.settle());
        const QString folder = QDir::temp().filePath(u"zephyrane-protected-notes"_s);
        FullDisk disk(folder);
        if (!disk.mounted())
            QSKIP(
                qPrintable(u"No small file system could be mounted (%1): the write-protected "
                           u"notes file is not tried"_s.arg(disk.why())));
        const QString path = folder + u"/Notes.sqlite"_s;
        QVERIFY(VerseNoteStore::open(path, &fx.sources.notesProblem));
        QVERIFY(disk.writeProtect());
        fx.window.reset();
        fx.sources.notes = VerseNoteStore::open(path, &fx.sources.notesProblem);
        QVERIFY(fx.sources.notes);
        QCOMPARE(fx.sources.notesProblem.kind, NotesFileProblem::Kind::ReadOnly);
        MessageWatch messages;
        fx.window = std::make_unique<Quran1>(fx.sources, MainWindowFixture::intervals);
        fx.window->show();
        QVERIFY(fx.settle());
        control<QAction>(*fx.window, u"EditNote"_s)->trigger();
        QVERIFY(QTest::qWaitFor(
            [&] { return messages.told().filter(u"the editor does not open"_s).size() == 1; },
            MainWindowFixture::kPatience));
        QVERIFY(!fx.window->findChild<QDialog*>(u"NoteEditor"_s));
        fx.window.reset();
        fx.sources.notes.reset();
    }

    // Tab goes right to left through the frames, top down in each, over the controls of the
    // mode alone; a grid passes it on. The surah copy window keeps its boxes' reading order.
    void tabRoundInBothModes() {
        MainWindowFixture fx;
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        QApplication::setActiveWindow(&w);
        const QStringList panes = {u"Text4"_s,    u"Combo2"_s,   u"Combo6"_s,    u"Check0"_s,
                                   u"Command4"_s, u"Command8"_s, u"Command7"_s,  u"Command6"_s,
                                   u"Command5"_s, u"Te1"_s,      u"Combo3"_s,    u"Combo7"_s,
                                   u"Check1"_s,   u"Command9"_s, u"TE2"_s,       u"Combo4"_s,
                                   u"Combo8"_s,   u"Check3"_s,   u"Command10"_s, u"TE3"_s,
                                   u"Combo5"_s,   u"Combo9"_s,   u"Check2"_s,    u"Command11"_s};
        checkTabRound(w, QStringList{u"Command2"_s, u"Text"_s, u"DBGrid1"_s} + panes);
        control<QPushButton>(w, u"Command2"_s)->click();
        checkTabRound(
            w, QStringList{u"Command1"_s, u"Combo1"_s, u"Adad1"_s, u"Command14"_s, u"DBGrid2"_s} +
                   panes);

        Surat1* copyWindow = w.surat1();
        copyWindow->show();
        QApplication::setActiveWindow(copyWindow);
        checkTabRound(*copyWindow,
                      {u"Combo1"_s, u"Combo2"_s, u"Combo3"_s, u"Combo4"_s, u"Check5"_s, u"Check1"_s,
                       u"Check4"_s, u"Check3"_s, u"Check2"_s, u"Command4"_s, u"Command5"_s,
                       u"Command1"_s, u"Command2"_s, u"Command3"_s, u"Te1"_s});
        copyWindow->hide();

        // The copy window: Tab leaves the text for the row below it, alignment bar included.
        Copy1* copy = copyWindow->copy1();
        copy->show();
        QApplication::setActiveWindow(copy);
        checkTabRound(*copy, {u"Text1"_s, u"HScroll1"_s, u"Export1"_s, u"Combo1"_s});
        copy->close();

        // The note editor: Tab leaves the note, whose Ctrl+Return saves it.
        control<QAction>(w, u"EditNote"_s)->trigger();
        auto* editor = w.findChild<QDialog*>(u"NoteEditor"_s);
        QVERIFY(editor);
        QApplication::setActiveWindow(editor);
        checkTabRound(*editor, {u"NoteText"_s, u"NoteSave"_s, u"NoteCancel"_s});
        auto* text = control<QPlainTextEdit>(*editor, u"NoteText"_s);
        MainWindowFixture::type(text, u"تدبر"_s);
        QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(QTest::qWaitFor([&] { return !w.findChild<QDialog*>(u"NoteEditor"_s); },
                                MainWindowFixture::kPatience));
        const std::vector<VerseNote> notes = fx.sources.notes->all();
        QVERIFY(std::ranges::any_of(notes, [](const VerseNote& n) { return n.note == u"تدبر"_s; }));
    }

    // The common commands' keys reach them from the search box too, whose own keys they
    // must not be; F10 opens the first menu.
    void shortcutsOfTheCommonCommands() {
        MainWindowFixture fx(Stored{{u"Kalima"_s, u"الرحمن"_s}});
        Quran1& w = *fx.window;
        QVERIFY(fx.settle());
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* box = control<QLineEdit>(w, u"Text"_s);
        box->setFocus();
        const std::pair<Qt::Key, const char16_t*> copies[] = {{Qt::Key_C, u"Command4"},
                                                              {Qt::Key_A, u"Command8"}};
        for (const auto& [key, button] : copies) {
            QGuiApplication::clipboard()->clear();
            control<QPushButton>(w, QString::fromUtf16(button))->click();
            const QString byButton = QGuiApplication::clipboard()->text();
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(box, key, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(!byButton.isEmpty());
            QCOMPARE(QGuiApplication::clipboard()->text(), byButton);
        }

        control<QPushButton>(w, u"Command2"_s)->click();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(w.mode(), MainWindowMode::Search);
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->selectedText(), u"الرحمن"_s);

        QTest::keyClick(box, Qt::Key_F10);
        QCOMPARE(w.menuBar()->activeAction(), control<QMenu>(w, u"File"_s)->menuAction());
        QVERIFY(QTest::qWaitFor([&] { return control<QMenu>(w, u"File"_s)->isVisible(); },
                                MainWindowFixture::kPatience));
        QTest::keyClick(control<QMenu>(w, u"File"_s), Qt::Key_Escape);

        QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.mode(), MainWindowMode::Reading);
        QVERIFY(w.surat1()->isVisible());
        w.surat1()->close();
    }

    // Ending the program, from the menu or the close button, ends the process at once, also
    // while a modal window is open; the window manager's requests need a real display.
    void exitEndsTheProcess_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("End1") << u"end"_s;
        QTest::newRow("close") << u"close"_s;
        QTest::newRow("close request over the about window") << u"about"_s;
        QTest::newRow("close request over the surah copy window") << u"surat"_s;
    }
    // What a screen reader hears from a real display's accessibility: while the user types and
    // steps through the matches in the search box, focus is reported by the box alone, and no
    // grid's current cell claims it until the grid has the keyboard; the number of matches, and
    // in reading the verse reached, are said without moving it.
    void aScreenReaderHearsTheFocusedControl() {
        PrivateXServer server;
        QVERIFY2(!server.display().isEmpty(), "Xvfb starts");
        QProcess child;
        startOnAccessibilityBus(child, server, u"--heard"_s);
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        const QStringList heard = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
        const auto focused = [&](qsizetype from, qsizetype to) {
            QStringList lines;
            for (qsizetype i = from; i < to; ++i) {
                if (heard[i].startsWith(u"focused"_s))
                    lines.append(heard[i]);
            }
            return lines;
        };
        const qsizetype stepped = heard.indexOf(u"stepped"_s);
        const qsizetype tabbed = heard.indexOf(u"tabbed"_s);
        QVERIFY2(stepped > 0 && tabbed > stepped, qPrintable(heard.join(u'|')));
        // The box had the focus throughout: nothing else claims it.
        QCOMPARE(focused(0, stepped), QStringList());
        const auto claimed = heard.filter(u"claimed by"_s);
        QVERIFY2(!claimed.isEmpty() && claimed.filter(u"DBGrid2"_s) == claimed,
                 qPrintable(heard.join(u'|')));
        QVERIFY(heard.indexOf(claimed.first()) > stepped);
        QVERIFY2(heard.indexOf(QRegularExpression(u"^said: [0-9]+ matches$"_s)) >= 0,
                 qPrintable(heard.join(u'|')));
        // Into reading by Go to Verse: the focus goes from the search box to the verse grid, and
        // its current cell, the verse reached, is told last: the next Down goes on from there.
        const QStringList intoReading = focused(stepped, tabbed);
        QVERIFY2(intoReading.contains(u"focused DBGrid2"_s) &&
                     intoReading.last() == u"focused DBGrid2 cell"_s,
                 qPrintable(intoReading.join(u'|')));
        const QString verse = SurahCatalogue::instance().rows()[17].transliteration + u" 10"_s;
        QVERIFY2(heard.indexOf(u"said: "_s + verse) > stepped, qPrintable(heard.join(u'|')));
    }

    // A screen reader asks a text control for the character, word, sentence or line at, before
    // and after every place of its text, the end and one past it included (as when the caret
    // reaches the end of the search box): every control of the main window, the copy window and
    // the note editor answers each question, with a part of its text and where that part lies,
    // and goes on answering.
    void everyTextControlAnswersAScreenReader() {
        PrivateXServer server;
        QVERIFY2(!server.display().isEmpty(), "Xvfb starts");
        QProcess child;
        startOnAccessibilityBus(child, server, u"--read-text"_s);
        // The child ends itself when a question goes unanswered.
        QVERIFY(child.waitForFinished(600000));
        const QString read = QString::fromUtf8(child.readAllStandardOutput());
        QVERIFY2(child.exitCode() == 0,
                 qPrintable(read + QString::fromUtf8(child.readAllStandardError())));
        const QStringList controls = read.split(u'\n', Qt::SkipEmptyParts);
        for (const QString& name :
             {u"read Quran1/Text"_s, u"read Quran1/Combo1's edit"_s, u"read Quran1/Text4"_s,
              u"read Copy1/Text1"_s, u"read NoteEditor/NoteText"_s})
            QVERIFY2(controls.contains(name), qPrintable(read));
    }

    void exitEndsTheProcess() {
        QFETCH(QString, how);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        std::optional<PrivateXServer> server;
        if (how == u"about" || how == u"surat") {
            server.emplace();
            QVERIFY2(!server->display().isEmpty(), "Xvfb starts");
            environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
            environment.insert(u"DISPLAY"_s, server->display());
        }
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {u"--exit-by"_s, how});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput(), QByteArray("before\n"));
    }
};

// Child process for exitEndsTheProcess: opens the window, then ends the program.
static int exitChild(int argc, char* argv[]) {
    QApplication app(argc, argv);
    MainWindowFixture fx;
    fx.settle();
    fputs("before\n", stdout);
    const QString how = QCoreApplication::arguments().value(2);
    if (how == u"end"_s) {
        control<QAction>(*fx.window, u"End1"_s)->trigger();
    } else if (how == u"close"_s) {
        fx.window->close();
    } else {
        if (how == u"about"_s)
            control<QAction>(*fx.window, u"Command3"_s)->trigger();
        else
            control<QAction>(*fx.window, u"Surat"_s)->trigger();
        sendCloseRequest(fx.window.get());
        // A request the window ignores leaves the program running; this ends the wait (not by
        // quit(), which closes the windows).
        QTimer::singleShot(20000, [] {
            fputs("ignored\n", stdout);
            fflush(stdout);
            std::_Exit(3);
        });
        app.exec();
    }
    fputs("after\n", stdout);  // never reached
    return 3;
}

// Makes the main window active with the keyboard in the search box, once the accessibility bus
// has answered: 0, else a child's exit status for what failed.
int intoSearchBoxOnTheBus(Quran1& w) {
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w))
        return 2;
    control<QLineEdit>(w, u"Text"_s)->setFocus();
    // The accessibility bus answers in its own time.
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 20000))
        return 4;
    return 0;
}

// Child process for aScreenReaderHearsTheFocusedControl: types a word, steps through its
// matches, goes to a verse, and prints what the accessibility events told.
static int heardChild(int argc, char* argv[]) {
    QApplication app(argc, argv);
    MainWindowFixture::intervals = MainWindowFixture::kQuick;
    MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}});
    Quran1& w = *fx.window;
    fx.settle();
    auto* box = control<QLineEdit>(w, u"Text"_s);
    if (const int failed = intoSearchBoxOnTheBus(w))
        return failed;
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        const QString by = event->object() ? event->object()->objectName() : u"?"_s;
        const QString child = event->child() >= 0 ? u" cell"_s : QString();
        if (event->type() == QAccessible::Focus)
            printf("focused %s\n", qPrintable(by + child));
        else if (event->type() == QAccessible::ObjectShow &&
                 event->accessibleInterface()->role() == QAccessible::Notification)
            printf("said: %s\n", qPrintable(event->accessibleInterface()->text(QAccessible::Name)));
    });
    // The grids' current cells that tell a screen reader they have the focus.
    const auto claimingCells = [&w] {
        for (const QString& name : {u"DBGrid1"_s, u"DBGrid2"_s}) {
            auto* grid = control<RecordGrid>(w, name);
            QAccessibleTableInterface* cells =
                QAccessible::queryAccessibleInterface(grid)->tableInterface();
            for (int column = 0; column < cells->columnCount(); ++column) {
                QAccessibleInterface* cell = cells->cellAt(grid->currentIndex().row(), column);
                if (cell && cell->state().focused)
                    printf("claimed by %s cell\n", qPrintable(name));
            }
        }
    };
    MainWindowFixture::type(box, u"الكهف"_s);
    fx.settle();
    claimingCells();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
        QTest::keyClick(box, key);
    fx.settle();
    claimingCells();
    puts("stepped");
    w.goToVerse(SurahCatalogue::instance().rows()[17], 10);
    fx.settle();
    claimingCells();
    puts("tabbed");
    control<RecordGrid>(w, u"DBGrid2"_s)->setFocus(Qt::TabFocusReason);
    fx.settle();
    claimingCells();
    QAccessible::installUpdateHandler(nullptr);
    return 0;
}

// A text control as a screen reader meets it: by its window's and its own name, at its place on
// the accessibility bus, with the text it holds.
struct ReadText {
    QString name;
    QString path;
    QString text;
};

// Why `answer` (from `start` to `end`) is no part of `text`; nothing for a right one. No part is
// empty from -1 to -1.
QString wrongAnswer(const QString& text, const QString& answer, int start, int end) {
    const bool none = start == -1 && end == -1 && answer.isEmpty();
    if (none || (0 <= start && start <= end && end <= text.size() &&
                 answer == text.mid(start, end - start)))
        return {};
    return u"\"%1\" from %2 to %3"_s.arg(answer).arg(start).arg(end);
}

// What a screen reader asks of `texts` through the accessibility bus, from a thread of the
// child's own: the parts of the text at, before and after every place, by each kind of part the
// bus knows (character, word start and end, sentence start and end, line start and end). A
// question the program leaves unanswered ends the child.
int readAloud(const QList<ReadText>& texts) {
    const QDBusMessage address = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        u"org.a11y.Bus"_s, u"/org/a11y/bus"_s, u"org.a11y.Bus"_s, u"GetAddress"_s));
    QDBusConnection bus =
        QDBusConnection::connectToBus(address.arguments().value(0).toString(), u"reader"_s);
    // The program's own connection to the bus, beside this reader's.
    QString program;
    const QStringList names = bus.interface()->registeredServiceNames().value();
    for (const QString& name : names) {
        if (name.startsWith(u':') && name != bus.baseService() &&
            bus.interface()->servicePid(name).value() == uint(QCoreApplication::applicationPid()))
            program = name;
    }
    if (program.isEmpty()) {
        puts("the program is not on the accessibility bus");
        return 1;
    }
    // Bounds the wait for an answer that would never come.
    constexpr int kAnswerBound = 30000;
    int wrong = 0;
    for (const ReadText& read : texts) {
        for (const QString& question :
             {u"GetTextAtOffset"_s, u"GetTextBeforeOffset"_s, u"GetTextAfterOffset"_s}) {
            for (uint kind = 0; kind <= 6; ++kind) {
                for (int offset = 0; offset <= read.text.size() + 1; ++offset) {
                    QDBusMessage call = QDBusMessage::createMethodCall(
                        program, read.path, u"org.a11y.atspi.Text"_s, question);
                    call << offset << kind;
                    const QDBusMessage reply = bus.call(call, QDBus::Block, kAnswerBound);
                    const QString asked =
                        u"%1 %2(%3, kind %4)"_s.arg(read.name, question).arg(offset).arg(kind);
                    if (reply.type() != QDBusMessage::ReplyMessage) {
                        printf("no answer from %s: %s\n", qPrintable(asked),
                               qPrintable(reply.errorMessage()));
                        fflush(stdout);
                        // The program spins in the question: nothing else ends it.
                        std::_Exit(5);
                    }
                    const QList<QVariant> answer = reply.arguments();
                    const QString why =
                        wrongAnswer(read.text, answer.value(0).toString(), answer.value(1).toInt(),
                                    answer.value(2).toInt());
                    if (!why.isEmpty()) {
                        printf("wrong answer from %s: %s\n", qPrintable(asked), qPrintable(why));
                        ++wrong;
                    }
                }
            }
        }
        printf("read %s\n", qPrintable(read.name));
        fflush(stdout);
    }
    return wrong == 0 ? 0 : 6;
}

// The text controls of `windows`, each by its window's and its own name (a list's edit by the
// list's), at their places on the accessibility bus.
QList<ReadText> textControls(const QList<QWidget*>& windows) {
    QList<ReadText> texts;
    for (QWidget* window : windows) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(widget);
            if (widget->window() != window || !read || !read->textInterface())
                continue;
            const QString name = widget->objectName().isEmpty()
                                     ? widget->parentWidget()->objectName() + u"'s edit"_s
                                     : widget->objectName();
            QAccessibleTextInterface& text = *read->textInterface();
            texts.append(
                {window->objectName() + u'/' + name,
                 u"/org/a11y/atspi/accessible/"_s + QString::number(QAccessible::uniqueId(read)),
                 text.text(0, text.characterCount())});
        }
    }
    // The search box first, where the caret is.
    std::stable_partition(texts.begin(), texts.end(),
                          [](const ReadText& read) { return read.name == u"Quran1/Text"_s; });
    return texts;
}

// The paragraphs at, before and after every place of `texts`, which the bus has no question
// for, asked directly, and the run of like characters (font, colour) each character stands in,
// which a screen reader reads whole: 0 when every answer is right.
int readParagraphs(const QList<ReadText>& texts) {
    int result = 0;
    for (const ReadText& read : texts) {
        QAccessibleTextInterface& text =
            *QAccessible::accessibleInterface(read.path.section(u'/', -1).toUInt())
                 ->textInterface();
        for (int offset = 0; offset <= read.text.size() + 1; ++offset) {
            int start = 0;
            int end = 0;
            text.attributes(offset, &start, &end);
            if (offset < read.text.size() && !(start <= offset && offset < end)) {
                printf("no run of %s holds character %d: %d to %d\n", qPrintable(read.name), offset,
                       start, end);
                result = 6;
            }
            for (int step = -1; step <= 1; ++step) {
                const QString answer =
                    step < 0 ? text.textBeforeOffset(offset, QAccessible::ParagraphBoundary, &start,
                                                     &end)
                    : step == 0
                        ? text.textAtOffset(offset, QAccessible::ParagraphBoundary, &start, &end)
                        : text.textAfterOffset(offset, QAccessible::ParagraphBoundary, &start,
                                               &end);
                const QString why = wrongAnswer(read.text, answer, start, end);
                if (!why.isEmpty()) {
                    printf("wrong paragraph from %s at %d: %s\n", qPrintable(read.name), offset,
                           qPrintable(why));
                    result = 6;
                }
            }
        }
    }
    return result;
}

// Child process for everyTextControlAnswersAScreenReader: shows the main window with a word at
// the end of the search box, the copy window with a text and the note editor with a note, then
// lets a screen reader read every text control. Ends with 0 when every question had a right
// answer.
static int readTextChild(int argc, char* argv[]) {
    QApplication app(argc, argv);
    MainWindowFixture::intervals = MainWindowFixture::kQuick;
    MainWindowFixture fx(Stored{{u"Kalima"_s, QString()}});
    Quran1& w = *fx.window;
    fx.settle();
    if (const int failed = intoSearchBoxOnTheBus(w))
        return failed;
    MainWindowFixture::type(control<QLineEdit>(w, u"Text"_s), u"الكهف"_s);
    fx.settle();
    Copy1* copy = w.surat1()->copy1();
    copy->Text1->setExactText(control<QPlainTextEdit>(w, u"Text4"_s)->toPlainText() + u'\n' +
                              control<QPlainTextEdit>(w, u"Te1"_s)->toPlainText());
    copy->show();
    fx.settle();
    int result = 0;
    std::thread reader;
    // The note editor's own loop runs until the reading ends: the reading starts in it.
    QTimer::singleShot(0, &w, [&] {
        QTimer::singleShot(0, &w, [&] {
            auto* editor = w.findChild<QDialog*>(u"NoteEditor"_s);
            if (!editor) {
                puts("no note editor");
                result = 7;
                QCoreApplication::quit();
                return;
            }
            editor->findChild<QPlainTextEdit*>(u"NoteText"_s)
                ->setPlainText(u"A first line.\nالسطر الثاني. والثالث"_s);
            const QList<ReadText> texts = textControls({&w, copy, editor});
            result = readParagraphs(texts);
            reader = std::thread([&result, texts] {
                if (const int read = readAloud(texts))
                    result = read;
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            });
        });
        control<QAction>(w, u"EditNote"_s)->trigger();
    });
    app.exec();
    if (reader.joinable())
        reader.join();
    return result;
}

int main(int argc, char* argv[]) {
    if (argc == 3 && qstrcmp(argv[1], "--exit-by") == 0)
        return exitChild(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--heard") == 0)
        return heardChild(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--read-text") == 0)
        return readTextChild(argc, argv);
    QApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_main_window.moc"
