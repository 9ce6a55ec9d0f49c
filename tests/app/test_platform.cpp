#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>

#include "fonts/FontSubstitutions.h"
#include "platform/ArabicFontNotice.h"
#include "platform/PunctualTimer.h"
#include "platform/ScreenFit.h"
#include "platform/SoundPlayer.h"

using namespace Qt::StringLiterals;

namespace {

// True when `family` is installed and has a glyph for every character of `text`.
bool covers(const QString& family, const QString& text) {
    if (!QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return false;
    const QFontMetrics metrics{QFont(family)};
    for (const char32_t c : text.toUcs4())
        if (!metrics.inFontUcs4(c))
            return false;
    return true;
}

}  // namespace

class TestPlatform : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        installFontSubstitutions();
    }

    void everyFontNameRendersItsScript_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        const QString arabic = u"بسم الله الرحمن الرحيم"_s;
        const QString kurdish = u"ڕ ڵ ێ ۆ ی ڤ"_s;
        for (const QString& name :
             {u"Traditional Arabic-Q"_s, u"Traditional Arabic"_s, u"Andalus"_s})
            QTest::newRow(qPrintable(name)) << name << arabic;
        for (const QString& name : {u"Tahoma-Quvel"_s, u"Tahoma-K"_s, u"Quran Kurdish Tafseer"_s})
            QTest::newRow(qPrintable(name)) << name << kurdish;
        for (const QString& name :
             {u"Tahoma"_s, u"Arial"_s, u"Courier New"_s, u"Courier"_s, u"Microsoft Sans Serif"_s,
              u"MS Sans Serif"_s, u"System"_s, u"Fixedsys"_s, u"Times New Roman"_s, u"Verdana"_s})
            QTest::newRow(qPrintable(name)) << name << u"The Noble Qur'an"_s;
    }
    void everyFontNameRendersItsScript() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        const QStringList substitutes = QFont::substitutes(name);
        QVERIFY2(!substitutes.isEmpty(), "no substitution");
        QCOMPARE(QFontInfo(QFont(name)).family().toLower(), substitutes.first().toLower());
        QVERIFY(covers(substitutes.first(), text));
        // Arabic text in a Latin-named font still finds a font for it.
        const bool arabicFallback =
            std::any_of(substitutes.begin(), substitutes.end(),
                        [](const QString& family) { return covers(family, u"بسم الله ڕ ێ"_s); });
        QVERIFY(arabicFallback);
    }

    // Without a font that writes Arabic every Arabic text is boxes: the program says so and
    // names the packages that bring one. A Latin font, or one no longer there, writes none.
    void aMissingArabicFontIsTold() {
        const QStringList latin{u"Liberation Sans"_s, u"Liberation Mono"_s, u"No Such Font"_s};
        const QString notice = noArabicFontNotice(latin);
        QVERIFY2(notice.contains(u"fonts-hosny-amiri"_s) && notice.contains(u"fonts-noto-core"_s),
                 qPrintable(notice));
        QCOMPARE(noArabicFontNotice(QStringList{}), notice);
        QCOMPARE(noArabicFontNotice(latin + QStringList{u"Noto Naskh Arabic"_s}), QString());
        QCOMPARE(noArabicFontNotice(QFontDatabase::families()), QString());
    }

    // The verse font shows the Quran text in the panes and the Kurdish explanations in the
    // copy window: one font must carry the Quranic marks and every Sorani letter, or words
    // lose their joins where the letters fall back to another font.
    void theVerseFontCarriesQuranAndKurdish() {
        const QString family = QFontInfo(QFont(u"Traditional Arabic-Q"_s)).family();
        QVERIFY(covers(family, u"\u0670\u06D6\u06D7\u06DA ک گ ڕ ڵ ێ ۆ ڤ ە"_s));
    }

    // A window opens at its size where the screen's free area holds it with its frame, smaller
    // where it does not (1366x768 at a scale of 1.25 and 1.5, under a panel), never below its
    // least size.
    void windowsFitTheScreen() {
        const QSize wanted(970, 572), least(890, 480);
        const QMargins frame(1, 28, 1, 1);
        // A free area of 1366 by 740 pixels at scales 1, 1.25 and 1.5, which Qt shows rounded.
        QCOMPARE(fittedSize(wanted, least, frame, {1366, 740}, 1), wanted);
        QCOMPARE(fittedSize(wanted, least, frame, {1093, 592}, 1.25), QSize(970, 563));
        QCOMPARE(fittedSize(wanted, least, frame, {911, 493}, 1.5), QSize(908, 480));
        QCOMPARE(fittedSize(wanted, least, {}, {911, 512}, 1.5), QSize(910, 512));
        QCOMPARE(fittedSize(wanted, least, frame, {640, 480}, 1), least);

        // Framed by a window manager after it opened at the screen's top left, unframed: its
        // frame, title bar included, moves inside the whole screen's free area, at scale 1 and
        // 1.5 on 1366x768 and 2 on 1920x1080 (a title bar of 21 device pixels).
        const auto framedFits = [&](QRect available, qreal scale) {
            const int title = qCeil(21 / scale);
            const QMargins wmFrame(1, title, 1, 1);
            const QRect opened(available.topLeft(),
                               fittedSize(wanted, least, {}, available.size(), scale));
            const QRect placed = fittedGeometry(opened, least, wmFrame, available, scale);
            const QRect framed = placed.marginsAdded(wmFrame);
            return qRound((framed.bottom() + 1) * scale) <= qRound(available.height() * scale) &&
                   qRound((framed.right() + 1) * scale) <= qRound(available.width() * scale) &&
                   framed.top() == available.top() &&
                   placed.size().expandedTo(least) == placed.size();
        };
        QVERIFY(framedFits({0, 0, 1366, 768}, 1));
        QVERIFY(framedFits({0, 0, 911, 512}, 1.5));
        QVERIFY(framedFits({0, 0, 960, 540}, 2));
        // Where it already fits, it stays.
        QCOMPARE(fittedGeometry({40, 60, 970, 572}, least, frame, {0, 0, 1366, 768}, 1),
                 QRect(40, 60, 970, 572));
    }

    void soundThatCannotPlayIsSilent() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile text(dir.filePath(u"Wave.Wav"_s));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a sound\n");
        text.close();

        QTest::failOnWarning(QRegularExpression(u".*"_s));
        SoundPlayer player;
        player.play(dir.filePath(u"missing.wav"_s));
        player.play(text.fileName());
        QCoreApplication::processEvents();
    }

    // The loop goes to sleep 0.9 ms into a 1 ms wait, and the timer's own kernel timer wakes
    // it: the timer fires, and never before it is due. How soon after is a matter of the
    // machine's load, measured by bench_timer.
    void aTimerFiresWhenDueThoughTheLoopWasBusy() {
        PunctualTimer timer;
        QElapsedTimer clock;
        qint64 firedNs = 0;
        connect(&timer, &QTimer::timeout, this, [&] {
            firedNs = clock.nsecsElapsed();
            timer.arm(0);
        });
        for (int attempt = 0; attempt < 20; ++attempt) {
            firedNs = 0;
            clock.start();
            timer.arm(1);
            while (clock.nsecsElapsed() < 900'000) {
            }
            while (firedNs == 0)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QVERIFY2(firedNs >= 1'000'000, qPrintable(QString::number(firedNs)));
        }
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
