// Typing real words letter by letter into the real search box, in the verses exactly and with
// tolerant matching and in each explanation, and choosing each surah:
// time from the keystroke (or choice) until the panes and the grid have painted the result,
// against a repaint of the whole window as the baseline.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "BenchFigures.h"
#include "MainWindowFixture.h"
#include "database/Schema.h"
#include "mainwindow/RecordGrid.h"
#include "mainwindow/SurahBox.h"

using namespace Qt::StringLiterals;

namespace {

// Counts paints of the widgets a user watches, and stamps the end of each frame that painted
// one of them: the result is on screen then, whatever the loop runs after it in the same pass
// (the search word's disk sync) belongs to the pause before the next key.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(const QList<QWidget*>& widgets) {
        for (QWidget* widget : widgets)
            widget->installEventFilter(this);
        clock.start();
    }
    int paints = 0;
    int frames = 0;
    qint64 lastFrameNs = 0;
    QElapsedTimer clock;

    void frameEnded() {
        ++frames;
        lastFrameNs = clock.nsecsElapsed();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Hands the end of each window's frame (its update request) to the watch.
class FrameClockApplication : public QApplication {
  public:
    using QApplication::QApplication;
    PaintWatch* watch = nullptr;

    bool notify(QObject* receiver, QEvent* event) override {
        if (watch == nullptr || event->type() != QEvent::UpdateRequest)
            return QApplication::notify(receiver, event);
        const int before = watch->paints;
        const bool handled = QApplication::notify(receiver, event);
        if (watch->paints > before)
            watch->frameEnded();
        return handled;
    }
};

// Runs the event loop as the program's own loop does, sleeping until something happens,
// until `done` holds or `guard` has run out.
template <typename Done>
void runUntil(const QTimer& guard, Done done) {
    while (!done() && guard.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Runs the event loop until something is painted.
void runUntilPainted(const QTimer& guard, const PaintWatch& watch) {
    const int before = watch.paints;
    runUntil(guard, [&] { return watch.paints > before; });
}

// The process's resident memory.
double residentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    }
    return 0;
}

QString format(double ms) {
    return QString::number(ms, 'f', 3);
}

// Each keystroke's time until the frame showing its result has ended, and until the loop has
// run everything the keystroke left for after that frame.
struct Keystrokes {
    std::vector<double> toFrame;
    std::vector<double> toPassEnd;
};

// Types each word letter by letter into the emptied search box, `rounds` times.
Keystrokes typeWords(Quran1& w, QTimer& guard, const PaintWatch& watch, const QStringList& words,
                     int rounds) {
    Keystrokes keystrokes;
    QLineEdit* box = control<QLineEdit>(w, QStringLiteral("Text"));
    for (int round = 0; round < rounds; ++round) {
        for (const QString& word : words) {
            box->clear();
            guard.start();
            runUntilPainted(guard, watch);
            for (QChar letter : word) {
                guard.start();
                const int framesBefore = watch.frames;
                const qint64 pressedNs = watch.clock.nsecsElapsed();
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(letter),
                                    Qt::NoModifier);
                runUntil(guard, [&] { return watch.frames > framesBefore; });
                keystrokes.toFrame.push_back(double(watch.lastFrameNs - pressedNs) / 1e6);
                keystrokes.toPassEnd.push_back(double(watch.clock.nsecsElapsed() - pressedNs) /
                                               1e6);
            }
        }
    }
    return keystrokes;
}

// A search mode: its menu items and a first word.
struct Mode {
    const char* name;
    bool tolerant;
    const char* searchIn;
    QString firstWord;
    bool attached = false;
    bool anyOrder = false;
};
const Mode kModes[] = {
    {"exact", false, "SearchVerses", QStringLiteral("الرحمن")},
    {"tolerant", true, "SearchVerses", QStringLiteral("الرحمن")},
    {"arabic", false, "SearchArabic", QStringLiteral("الناس")},
    {"arabic_tolerant", true, "SearchArabic", QStringLiteral("الناس")},
    {"kurdish", false, "SearchKurdish", QStringLiteral("پێغەم")},
    {"kurdish_tolerant", true, "SearchKurdish", QStringLiteral("پێغەم")},
    {"english", false, "SearchEnglish", QStringLiteral("mercy")},
    {"attached", false, "SearchVerses", QStringLiteral("قالوا"), true},
    {"attached_tolerant", true, "SearchVerses", QStringLiteral("قالوا"), true},
    {"any_order", false, "SearchVerses", QStringLiteral("قالوا"), false, true},
    {"any_order_arabic", false, "SearchArabic", QStringLiteral("الناس"), true, true},
};

void chooseMode(Quran1& w, const Mode& mode) {
    auto* tolerant = w.findChild<QAction*>(u"TolerantSearch"_s);
    if (tolerant->isChecked() != mode.tolerant)
        tolerant->trigger();
    if (auto* attached = w.findChild<QAction*>(u"AttachedLetters"_s);
        attached->isChecked() != mode.attached)
        attached->trigger();
    if (auto* anyOrder = w.findChild<QAction*>(u"WordsInAnyOrder"_s);
        anyOrder->isChecked() != mode.anyOrder)
        anyOrder->trigger();
    w.findChild<QAction*>(QString::fromLatin1(mode.searchIn))->trigger();
}

// The second between the splash's fade-out and the main window, during which the program
// already prepares its searches.
constexpr int kHandOverMs = 1000;

// In a fresh window, after `waitMs` (0: at once), a mode is chosen and its first word's first
// letter typed; with `prepared` the searches are prepared from a hand-over's time before,
// as the program does, else each search reads what it looks through.
// Prints the longest of the two steps' hold on the loop and the milliseconds until the frame
// that shows the letter's result has ended.
int firstSearch(FrameClockApplication& app, const Mode& mode, int waitMs, bool prepared) {
    MainWindowFixture fx(Stored{{QStringLiteral("Kalima"), QString()}});
    Quran1& w = *fx.window;
    if (prepared) {
        fx.sources.Data1->prepareSearches();
        QTest::qWait(kHandOverMs);
    }
    PaintWatch watch({control<QPlainTextEdit>(w, u"Text4"_s)->viewport(),
                      control<RecordGrid>(w, u"DBGrid1"_s)->viewport(),
                      control<RecordGrid>(w, u"DBGrid2"_s)->viewport()});
    app.watch = &watch;
    QTest::qWait(waitMs);
    QTimer guard;
    guard.setSingleShot(true);
    guard.start(2000);
    // Looked up before the clock starts: finding them is the bench's time, not the program's.
    auto* const box = control<QLineEdit>(w, u"Text"_s);
    const auto* const searchTimer = control<QTimer>(w, u"Timer1"_s);
    const auto* const displayTimer = control<QTimer>(w, u"Timer11"_s);
    const qint64 startNs = watch.clock.nsecsElapsed();
    const double startCpuMs = threadCpuMs();
    chooseMode(w, mode);
    const qint64 chosenNs = watch.clock.nsecsElapsed();
    const double chosenCpuMs = threadCpuMs();
    QSignalSpy answered(fx.sources.Data1, &RecordSource::recordSetChanged);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, mode.firstWord.left(1), Qt::NoModifier);
    const qint64 typedNs = watch.clock.nsecsElapsed();
    const double typedCpuMs = threadCpuMs();
    // The letter's result is in once the source has answered it (at once, or late when its
    // values were still being read) and the display steps have run; its frame is the last one
    // painted once the paints they asked for are delivered.
    runUntil(guard, [&] {
        return !answered.isEmpty() && !searchTimer->isActive() && !displayTimer->isActive();
    });
    QCoreApplication::processEvents();
    QTextStream(stdout) << double(std::max(chosenNs - startNs, typedNs - chosenNs)) / 1e6 << ' '
                        << std::max(chosenCpuMs - startCpuMs, typedCpuMs - chosenCpuMs) << ' '
                        << double(watch.lastFrameNs - startNs) / 1e6 << '\n';
    app.watch = nullptr;
    return 0;
}

struct FirstSearch {
    double longestHoldMs = 0;
    double longestHoldCpuMs = 0;  // the same in the interface thread's processor time
    double untilPaintedMs = 0;
};

// A mode's first search, each run in a process of its own; the medians of `runs`.
FirstSearch firstSearchMs(const Mode& mode, int waitMs, bool prepared, int runs) {
    std::vector<double> holds, holdsCpu, painted;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {u"--first-search"_s, QString::fromLatin1(mode.name), QString::number(waitMs),
                     prepared ? u"prepared"_s : u"unprepared"_s});
        child.waitForFinished(60000);
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 3)
            qFatal("the first search of %s printed no figures", mode.name);
        holds.push_back(figures[0].toDouble());
        holdsCpu.push_back(figures[1].toDouble());
        painted.push_back(figures[2].toDouble());
    }
    return {summarize(holds).median, summarize(holdsCpu).median, summarize(painted).median};
}

// The first `count` different words of the search table, in its order.
QStringList differentWords(RecordSource& source, int count) {
    source.setRecordSource(schema::kVerseTable);
    if (!source.refresh())
        qFatal("cannot read the search table");
    const qsizetype word = fieldIndex(source.fieldNames(), schema::kGridText);
    QStringList words;
    QSet<QString> seen;
    for (int row = 0; row < source.recordCount() && words.size() < count; ++row) {
        const QString text = source.value(row, int(word));
        if (!text.isEmpty() && !seen.contains(text)) {
            seen.insert(text);
            words.append(text);
        }
    }
    return words;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    FrameClockApplication app(argc, argv);
    if (const QStringList args = app.arguments();
        args.size() == 5 && args[1] == u"--first-search") {
        for (const Mode& mode : kModes) {
            if (args[2] == QLatin1String(mode.name))
                return firstSearch(app, mode, args[3].toInt(), args[4] == u"prepared");
        }
        return 1;
    }
    QTextStream out(stdout);
    // Each mode's first search in a fresh process: half a second after the window shows, when
    // a user's first key comes at the earliest; at once; and without the preparation, reading
    // them on the spot.
    struct Scenario {
        const char* suffix;
        int waitMs;
        bool prepared;
    };
    for (const Scenario& scenario :
         {Scenario{"_first_search", 500, true}, Scenario{"_first_search_at_show", 0, true},
          Scenario{"_first_search_unprepared", 500, false}}) {
        for (const Mode& mode : kModes) {
            const FirstSearch first = firstSearchMs(mode, scenario.waitMs, scenario.prepared, 3);
            out << mode.name << scenario.suffix << "_ms=" << format(first.untilPaintedMs) << ' '
                << mode.name << scenario.suffix
                << "_longest_hold_ms=" << format(first.longestHoldMs) << ' ' << mode.name
                << scenario.suffix << "_longest_hold_cpu_ms=" << format(first.longestHoldCpuMs)
                << '\n';
        }
    }
    out.flush();
    MainWindowFixture fx(Stored{{QStringLiteral("Kalima"), QString()}});
    Quran1& w = *fx.window;
    fx.settle();
    // What the folded columns and the word-start indexes of every mode hold, read off the
    // process, once they are all prepared as the program prepares them.
    const double memoryBefore = residentMegabytes();
    QSignalSpy prepared(fx.sources.Data1, &RecordSource::searchesPrepared);
    QElapsedTimer preparing;
    preparing.start();
    fx.sources.Data1->prepareSearches();
    prepared.wait(60000);
    const double searchDataMegabytes = residentMegabytes() - memoryBefore;
    const double preparedMs = double(preparing.nsecsElapsed()) / 1e6;
    PaintWatch watch({control<QPlainTextEdit>(w, u"Text4"_s)->viewport(),
                      control<RecordGrid>(w, u"DBGrid1"_s)->viewport(),
                      control<RecordGrid>(w, u"DBGrid2"_s)->viewport()});
    app.watch = &watch;
    // Wakes a loop waiting for a paint that never comes; restarted before each clock starts.
    QTimer guard;
    guard.setSingleShot(true);
    guard.setInterval(2000);

    const QStringList words = {QStringLiteral("الرحمن"), QStringLiteral("والذين"),
                               QStringLiteral("قالوا"),  QStringLiteral("السماوات"),
                               QStringLiteral("يؤمنون"), QStringLiteral("ا"),
                               QStringLiteral("و"),      QStringLiteral("ربنا"),
                               QStringLiteral("الله"),   QStringLiteral("فاستقم")};
    const Keystrokes exact = typeWords(w, guard, watch, words, 5);
    const std::vector<double>& keystrokes = exact.toFrame;

    // The same while another program holds the settings file's write lock: every keystroke
    // writes the search word to the settings row, which must not wait for the lock.
    QString why;
    const std::unique_ptr<SqliteDatabase> blocker = SqliteDatabase::open(
        fx.dir.filePath(QStringLiteral("Data/Quran.MDB")), SqliteDatabase::Mode::ReadWrite, &why);
    if (!blocker || !blocker->execute(u"BEGIN IMMEDIATE"))
        qFatal("cannot hold the settings file's lock: %s", qPrintable(why));
    const std::vector<double> lockedKeystrokes = typeWords(w, guard, watch, words, 2).toFrame;
    blocker->execute(u"ROLLBACK");

    // The same words with letter forms and vowels ignored, then one- and five-letter words in
    // each explanation, and the verses with attached letters (typed letter by letter: one-,
    // three- and five-letter beginnings).
    struct TypedMode {
        const Mode& mode;
        QStringList words;
    };
    const QStringList attachedWords = {QStringLiteral("قالوا"), QStringLiteral("الصبر"),
                                       QStringLiteral("رحمة")};
    const TypedMode modes[] = {
        {kModes[1], words},
        {kModes[7], attachedWords},
        {kModes[8], attachedWords},
        {kModes[2], {QStringLiteral("ا"), QStringLiteral("الناس")}},
        {kModes[4], {QStringLiteral("خ"), QStringLiteral("پێغەم")}},
        {kModes[6], {QStringLiteral("a"), QStringLiteral("the"), QStringLiteral("mercy")}},
    };
    std::vector<std::pair<const char*, Summary>> modeSummaries;
    for (const auto& [mode, modeWords] : modes) {
        chooseMode(w, mode);
        modeSummaries.emplace_back(mode.name,
                                   summarize(typeWords(w, guard, watch, modeWords, 5).toFrame));
    }
    w.findChild<QAction*>(u"SearchVerses"_s)->trigger();

    // A surah is shown when the panes are painted after the deferred refresh has filled them;
    // the grid alone is painted before that.
    int paintsWhenFilled = -1;
    QElapsedTimer sinceChoice;
    qint64 filledAtNs = 0;
    QObject::connect(control<QTimer>(w, u"Timer6"_s), &QTimer::timeout, &app, [&] {
        paintsWhenFilled = watch.paints;
        filledAtNs = sinceChoice.nsecsElapsed();
    });
    const auto shown = [&] { return paintsWhenFilled >= 0 && watch.paints > paintsWhenFilled; };
    control<QPushButton>(w, u"Command2"_s)->click();
    guard.start();
    runUntil(guard, shown);
    std::vector<double> surahs, untilFilled, fillToPainted;
    for (int round = 0; round < 3; ++round) {
        SurahBox* surahBox = control<SurahBox>(w, u"Combo1"_s);
        for (int surah = 0; surah < surahBox->count(); ++surah) {
            paintsWhenFilled = -1;
            guard.start();
            sinceChoice.start();
            surahBox->setCurrentIndex(surah);
            runUntil(guard, shown);
            const qint64 shownAtNs = sinceChoice.nsecsElapsed();
            surahs.push_back(double(shownAtNs) / 1e6);
            untilFilled.push_back(double(filledAtNs) / 1e6);
            fillToPainted.push_back(double(shownAtNs - filledAtNs) / 1e6);
        }
    }

    // Resident memory over ten thousand different words typed and cleared in the box: each
    // lists other rows, and the box keeps an undo history of every keystroke.
    control<QPushButton>(w, u"Command1"_s)->click();
    const QStringList manyWords = differentWords(*fx.sources.Data1, 10000);
    std::vector<std::pair<qsizetype, double>> typingMemory = {{0, residentMegabytes()}};
    for (const qsizetype upTo : {qsizetype(1000), qsizetype(5000), manyWords.size()}) {
        typeWords(w, guard, watch,
                  manyWords.mid(typingMemory.back().first, upTo - typingMemory.back().first), 1);
        typingMemory.emplace_back(upTo, residentMegabytes());
    }

    // Baseline from the same run: the whole window painted again with nothing changed.
    std::vector<double> repaints;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer timer;
        timer.start();
        w.repaint();
        repaints.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    const Summary typed = summarize(keystrokes);
    const Summary chosen = summarize(surahs);
    const double baseline = summarize(repaints).median;
    out << "keystrokes=" << keystrokes.size() << " surah_choices=" << surahs.size() << '\n';
    // A surah choice in two parts: until the deferred refresh has filled the panes, then
    // until they are painted.
    out << "surah_until_filled_median_ms=" << format(summarize(untilFilled).median)
        << " surah_fill_to_painted_median_ms=" << format(summarize(fillToPainted).median) << '\n';
    out << "search_modes_extra_resident_mb=" << QString::number(searchDataMegabytes, 'f', 1)
        << " searches_prepared_ms=" << format(preparedMs) << '\n';
    for (const auto& [name, summary] : modeSummaries) {
        out << name << "_keystroke_median_ms=" << format(summary.median) << ' ' << name
            << "_keystroke_p99_ms=" << format(summary.p99) << ' ' << name
            << "_to_exact_ratio=" << format(summary.median / typed.median) << '\n';
    }
    out << "baseline_repaint_median_ms=" << format(baseline)
        << " keystroke_ratio=" << format(typed.median / baseline)
        << " surah_ratio=" << format(chosen.median / baseline) << '\n';
    const Summary locked = summarize(lockedKeystrokes);
    out << "locked_keystrokes=" << lockedKeystrokes.size()
        << " locked_keystroke_median_ms=" << format(locked.median)
        << " locked_keystroke_p99_ms=" << format(locked.p99)
        << " locked_keystroke_ratio=" << format(locked.median / baseline) << '\n';
    // With the search word's disk sync that follows the frame.
    const Summary passes = summarize(exact.toPassEnd);
    out << "keystroke_to_pass_end_median_ms=" << format(passes.median)
        << " keystroke_to_pass_end_p99_ms=" << format(passes.p99) << '\n';
    out << "keystroke_median_ms=" << format(typed.median)
        << " keystroke_p99_ms=" << format(typed.p99) << " surah_median_ms=" << format(chosen.median)
        << " surah_p99_ms=" << format(chosen.p99) << '\n';
    for (const auto& [typedWords, megabytes] : typingMemory)
        out << "resident_mb_after_" << typedWords << "_words=" << QString::number(megabytes, 'f', 1)
            << ' ';
    out << '\n';
    return 0;
}
