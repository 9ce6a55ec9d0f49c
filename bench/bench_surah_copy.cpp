// A copy of the whole corpus with all three explanations through the real windows: how many
// ticks it takes, the wall time, the longest gap between ticks (the windows' responsiveness),
// the time from the start of the last step until the copy window has painted its text, the
// cost of a size and an alignment change at the top of the text and inside its longest
// paragraph, the peak memory, and the time and the memory
// the exports of the copied text take.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include "Copy1.h"
#include "FontSubstitutions.h"
#include "MainWindowFixture.h"
#include "SurahBox.h"
#include "SurahCatalogue.h"
#include "Surat1.h"
#include "TextExport.h"

namespace {

// Counts the ticks of a timer and notes when the latest one began.
class TickWatch : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            ++ticks;
            const qint64 now = clock.nsecsElapsed();
            longestGap = std::max(longestGap, now - lastTick);
            lastTick = now;
        }
        return QObject::eventFilter(watched, event);
    }
    QElapsedTimer clock;
    qint64 ticks = 0;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
};

// Leaves `loop` once the watched widget has painted: the paint runs to its end first.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QEventLoop& loop) : loop_(loop) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, &loop_, &QEventLoop::quit);
        return QObject::eventFilter(watched, event);
    }

  private:
    QEventLoop& loop_;
};

double ms(qint64 ns) {
    return double(ns) / 1e6;
}

// Runs the event loop from `change` until `widget` has painted again.
qint64 repaintTime(QWidget* widget, const std::function<void()>& change) {
    QEventLoop loop;
    PaintWatch watch(loop);
    widget->installEventFilter(&watch);
    QElapsedTimer timer;
    timer.start();
    change();
    loop.exec();
    widget->removeEventFilter(&watch);
    return timer.nsecsElapsed();
}

// The longest paragraph of `text`, whose paragraphs end in CR LF: where it starts and its length.
std::pair<qsizetype, qsizetype> longestParagraph(const QString& text) {
    std::pair<qsizetype, qsizetype> longest{0, 0};
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(QStringLiteral("\r\n"), start);
        if (end < 0)
            end = text.size();
        if (end - start > longest.second)
            longest = {start, end - start};
        start = end + 2;
    }
    return longest;
}

// Runs `save` in a child process, a copy of the program with the text in its window, so that
// each export's peak memory is its own: the seconds it takes and that peak.
QString exportFigures(const std::function<ExportOutcome()>& save) {
    QElapsedTimer timer;
    timer.start();
    const pid_t child = fork();
    if (child == 0)
        _exit(save() == ExportOutcome::Saved ? 0 : 1);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const bool saved = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return QStringLiteral("%1_s=%2 peak_mb=%3")
        .arg(saved ? QString() : QStringLiteral("FAILED"))
        .arg(double(timer.nsecsElapsed()) / 1e9, 0, 'f', 2)
        .arg(double(usage.ru_maxrss) / 1024.0, 0, 'f', 0);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutions();
    QTextStream out(stdout);

    MainWindowFixture fx;
    Quran1& w = *fx.window;
    if (!fx.settle())
        return 1;
    w.Command2_Click();
    control<SurahBox>(w, QStringLiteral("Combo1"))->setCurrentIndex(0);
    w.Command14_Click();
    Surat1* surat = w.surat1();
    if (!QTest::qWaitFor([&] { return !surat->Timer1.isActive(); }))
        return 1;
    surat->Combo3->setCurrentIndex(SurahCatalogue::kSurahCount - 1);
    surat->Combo4->setCurrentIndex(surat->Combo4->count() - 1);
    surat->Check1->setCheckState(Qt::Checked);
    if (!fx.settle())
        return 1;

    // The copy window appears in the last step; the loop ends once it has painted.
    TickWatch ticks;
    surat->Timer2.installEventFilter(&ticks);
    QEventLoop untilPainted;
    PaintWatch painted(untilPainted);
    Copy1* copy = nullptr;
    QObject::connect(&surat->Timer2, &QTimer::timeout, &untilPainted, [&] {
        if (!copy && (copy = surat->findChild<Copy1*>()))
            copy->Text1->viewport()->installEventFilter(&painted);
    });
    QElapsedTimer wall;
    wall.start();
    ticks.clock.start();
    surat->Command4->click();
    untilPainted.exec();
    const qint64 paintedAt = ticks.clock.nsecsElapsed();
    const double wallSeconds = double(wall.nsecsElapsed()) / 1e9;
    const qsizetype characters = copy->Text1->document()->characterCount();

    QWidget* viewport = copy->Text1->viewport();
    const qint64 sizeNs = repaintTime(viewport, [&] { copy->Combo1->setCurrentIndex(10); });
    const qint64 alignNs = repaintTime(viewport, [&] { copy->HScroll1->setValue(2); });
    const auto [longestStart, longestLength] = longestParagraph(copy->Text1->exactText());
    const qint64 scrollNs = repaintTime(viewport, [&] {
        QTextCursor middle(copy->Text1->document());
        middle.setPosition(copy->Text1->shownPosition(longestStart + longestLength / 2));
        copy->Text1->setTextCursor(middle);
    });
    const qint64 sizeThereNs = repaintTime(viewport, [&] { copy->Combo1->setCurrentIndex(5); });
    const qint64 alignThereNs = repaintTime(viewport, [&] { copy->HScroll1->setValue(1); });

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    out << "characters=" << characters << " longest_tick_gap_ms=" << ms(ticks.longestGap)
        << " size_change_ms=" << ms(sizeNs) << " alignment_change_ms=" << ms(alignNs) << '\n';
    out << "longest_paragraph_chars=" << longestLength << " scroll_to_it_ms=" << ms(scrollNs)
        << " size_change_there_ms=" << ms(sizeThereNs)
        << " alignment_change_there_ms=" << ms(alignThereNs) << '\n';
    out << "ticks=" << ticks.ticks << " wall_s=" << wallSeconds
        << " show_ms=" << ms(paintedAt - ticks.lastTick)
        << " peak_mb=" << double(usage.ru_maxrss) / 1024.0 << '\n';
    out.flush();

    QTemporaryDir folder;
    TextExport exporter(copy->Text1->exactText(),
                        ExportStyle{copy->Text1->font(), Qt::AlignHCenter});
    out << "export_pdf" << exportFigures([&] {
        return exporter.savePdf(folder.filePath(QStringLiteral("quran.pdf")));
    }) << " export_html"
        << exportFigures(
               [&] { return exporter.saveHtml(folder.filePath(QStringLiteral("quran.html"))); })
        << " export_odt" << exportFigures([&] {
               return exporter.saveOdt(folder.filePath(QStringLiteral("quran.odt")));
           })
        << '\n';
    return 0;
}
