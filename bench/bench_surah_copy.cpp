// A copy of the whole corpus with all three explanations through the real windows: how many
// ticks it takes, the wall time, the longest gap between ticks (the windows' responsiveness),
// the time from the start of the last step until the copy window has painted its text, the
// cost of a size and an alignment change at the top of the text, the view's moves and changes
// inside its longest paragraph against a stock field that lays the paragraph out whole, the
// peak memory, and the time and the memory
// the exports of the copied text take.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextStream>

#include "MainWindowFixture.h"
#include "copying/Copy1.h"
#include "copying/Surat1.h"
#include "copying/TextExport.h"
#include "corpus/SurahCatalogue.h"
#include "fonts/FontSubstitutions.h"
#include "mainwindow/SurahBox.h"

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
    widget->update();  // a change that changes nothing paints too
    loop.exec();
    widget->removeEventFilter(&watch);
    return timer.nsecsElapsed();
}

qint64 median(std::vector<qint64> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The longest paragraph of `document`.
QTextBlock longestParagraph(const QTextDocument* document) {
    QTextBlock longest = document->begin();
    for (QTextBlock block = longest; block.isValid(); block = block.next()) {
        if (block.length() > longest.length())
            longest = block;
    }
    return longest;
}

// What a reader waits for inside a long paragraph, in milliseconds: the view's first move there
// from the top, when nothing there is laid out yet, and the medians of five size changes and
// five alignment changes there.
struct ParagraphFigures {
    double scroll = 0;
    double size = 0;
    double alignment = 0;
};
ParagraphFigures paragraphFigures(QPlainTextEdit& field, int middle) {
    std::vector<qint64> scroll;
    std::vector<qint64> size;
    std::vector<qint64> alignment;
    QWidget* viewport = field.viewport();
    for (int round = 0; round < 5; ++round) {
        repaintTime(viewport, [&] { field.moveCursor(QTextCursor::Start); });
        scroll.push_back(repaintTime(viewport, [&] {
            QTextCursor there(field.document());
            there.setPosition(middle + round * 100);
            field.setTextCursor(there);
        }));
        size.push_back(repaintTime(viewport, [&] {
            QFont font = field.font();
            font.setPointSizeF(round % 2 == 0 ? 30 : 20);
            field.setFont(font);
        }));
        alignment.push_back(repaintTime(viewport, [&] {
            QTextOption option = field.document()->defaultTextOption();
            option.setAlignment((round % 2 == 0 ? Qt::AlignRight : Qt::AlignHCenter) |
                                Qt::AlignAbsolute);
            field.document()->setDefaultTextOption(option);
        }));
    }
    return {ms(scroll.front()), ms(median(size)), ms(median(alignment))};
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
    // The same text in a stock field, which lays a paragraph out whole: the baseline.
    QPlainTextEdit stock;
    stock.setPlainText(copy->Text1->exactText());
    stock.setFont(copy->Text1->font());
    stock.resize(copy->Text1->size());
    stock.show();
    if (!QTest::qWaitForWindowExposed(&stock))
        return 1;
    const QTextBlock longest = longestParagraph(stock.document());
    const ParagraphFigures baseline =
        paragraphFigures(stock, longest.position() + longest.length() / 2);
    const qsizetype longestStart = copy->Text1->exactText().indexOf(longest.text());
    const ParagraphFigures field = paragraphFigures(
        *copy->Text1, copy->Text1->shownPosition(longestStart + longest.length() / 2));
    stock.hide();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    out << "characters=" << characters << " longest_tick_gap_ms=" << ms(ticks.longestGap)
        << " size_change_ms=" << ms(sizeNs) << " alignment_change_ms=" << ms(alignNs) << '\n';
    out << "longest_paragraph_chars=" << longest.length() << ", ms (stock field, ratio):"
        << " first_scroll_to_it=" << field.scroll << " (" << baseline.scroll << ", "
        << field.scroll / baseline.scroll << ") size_change_there=" << field.size << " ("
        << baseline.size << ", " << field.size / baseline.size
        << ") alignment_change_there=" << field.alignment << " (" << baseline.alignment << ", "
        << field.alignment / baseline.alignment << ")\n";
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
