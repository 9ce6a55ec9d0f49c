/*
 * Tests the Start1 splash window and the single-instance refusal. Start1 is built with a data
 * folder, a lock path and a hand-over function; here that function is recordHandOver, which stores
 * its call in two file-level globals that init() clears before each test. One test drives the
 * timers by calling their slots directly and checks every opacity step and which timer runs next.
 * Another lets the window run on its own until the hand-over happens.
 */
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include "app/SecondInstance.h"
#include "app/Start1.h"
#include "platform/SingleInstanceLock.h"

using namespace Qt::StringLiterals;

namespace {

// Written only by recordHandOver and cleared by init(), so each test sees only its own hand-overs.
int handOverCount = 0;
const VerseLists* handedOverLists = nullptr;

// The offscreen platform cannot make windows translucent and says so at every fade step.
class OpacityWarningsMuted {
  public:
    // previous_ is static because a Qt message handler is a plain function pointer that cannot
    // carry state. For the same reason, only one instance should be alive at a time; copying is
    // deleted for this reason.
    OpacityWarningsMuted() { previous_ = qInstallMessageHandler(&handle); }
    ~OpacityWarningsMuted() { qInstallMessageHandler(previous_); }
    OpacityWarningsMuted(const OpacityWarningsMuted&) = delete;
    OpacityWarningsMuted& operator=(const OpacityWarningsMuted&) = delete;

  private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        // Every other message still reaches the handler that was installed before, so real
        // warnings are not lost.
        if (text != "This plugin does not support setting window opacity"_L1)
            previous_(type, context, text);
    }
    static inline QtMessageHandler previous_ = nullptr;
};

}  // namespace

// The hand-over target: records the call instead of opening the main window.
void recordHandOver(const VerseLists& verseLists) {
    ++handOverCount;
    handedOverLists = &verseLists;
}

class TestStart1 : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir lockDir_;
    QString lockFile() const { return lockDir_.filePath(u"zephyrane.lock"_s); }
    // Maps opacity 0..1 to 0..255 with rounding; for example, 1/15 opacity gives 17.
    static int alpha(const Start1& start) { return qRound(start.windowOpacity() * 255); }
    static bool listsEmpty(const VerseLists& lists) {
        return lists.List1.isEmpty() && lists.List2.isEmpty() && lists.List3.isEmpty() &&
               lists.List4.isEmpty() && lists.List5.isEmpty() && lists.List6.isEmpty();
    }

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(lockDir_.isValid());
    }
    void init() {
        handOverCount = 0;
        handedOverLists = nullptr;
    }

    // Sequence checked: Timer (5 ms) makes 15 steps up, Timer3 (1 ms) loads the lists, Timer2 (5
    // ms) makes 15 steps down, then Timer1 (1000 ms) runs. Calling the slots directly makes each
    // step happen without waiting.
    void ticksStepAlphaAndLoadOnlyWhenOpaque() {
        Start1 start(QStringLiteral(ZEPHYRANE_FACTORY_DIR), lockFile(), recordHandOver);
        QCOMPARE(start.size(), QSize(302, 79));
        QCOMPARE(start.fadeLevel(), 0);
        QVERIFY(start.Timer.isActive());
        QCOMPARE(start.Timer.interval(), 5);
        QVERIFY(!start.Timer2.isActive() && !start.Timer1.isActive());
        QList<int> alphas{alpha(start)};
        for (int tick = 1; tick <= 15; ++tick) {
            // The load must not be armed before the fifteenth tick reaches full opacity.
            QVERIFY(!start.Timer3.isActive());
            start.Timer_Timer();
            alphas.append(alpha(start));
            QCOMPARE(start.fadeLevel(), alphas.last());
        }
        QVERIFY(!start.Timer.isActive());
        QVERIFY(start.Timer3.isActive());
        QCOMPARE(start.Timer3.interval(), 1);
        // Nothing has been loaded yet: the load happens only in Timer3_Timer.
        QVERIFY(listsEmpty(start.verseLists()));

        start.Timer3_Timer();
        QCOMPARE(alpha(start), 255);
        QVERIFY(!start.Timer3.isActive());
        QVERIFY(start.Timer2.isActive());
        QCOMPARE(start.Timer2.interval(), 5);
        QCOMPARE(start.verseLists().List1.size(), VerseLists::kCount);

        for (int tick = 1; tick <= 15; ++tick) {
            QVERIFY(!start.Timer1.isActive());
            start.Timer2_Timer();
            alphas.append(alpha(start));
        }
        QVERIFY(!start.Timer2.isActive());
        QVERIFY(start.Timer1.isActive());
        QCOMPARE(start.Timer1.interval(), 1000);

        // Steps of 17: 0,17,…,255 is 16 values, then 238 down to 0 is 15 values, so 31 alphas in
        // total.
        QList<int> expected;
        for (int level = 0; level <= 255; level += 17)
            expected.append(level);
        for (int level = 238; level >= 0; level -= 17)
            expected.append(level);
        QCOMPARE(alphas, expected);
        QCOMPARE(handOverCount, 0);
    }

    void runsByItselfToTheHandOverAndStaysAlive() {
        const OpacityWarningsMuted muted;
        Start1 start(QStringLiteral(ZEPHYRANE_FACTORY_DIR), lockFile(), recordHandOver);
        start.show();
        // The timers run in real time here, so the timeout must cover the whole fade in, load,
        // fade out and Timer1 wait.
        QTRY_COMPARE_WITH_TIMEOUT(handOverCount, 1, 15000);
        // The hand-over gets a reference to the window's own lists, not a copy.
        QCOMPARE(handedOverLists, &start.verseLists());
        QVERIFY(start.isHidden());
        QVERIFY(!start.Timer.isActive() && !start.Timer3.isActive() && !start.Timer2.isActive() &&
                !start.Timer1.isActive());
        const VerseLists& lists = start.verseLists();
        for (const QStringList* list :
             {&lists.List1, &lists.List2, &lists.List3, &lists.List4, &lists.List5, &lists.List6})
            QCOMPARE(list->size(), VerseLists::kCount);
        QCOMPARE(lists.List5.first(), u"1"_s);
    }

    void secondInstanceIsRefusedWithTheExactMessage() {
        SingleInstanceLock running(lockFile());
        QVERIFY(running.tryLock());
        // A second lock on the same file fails while the first lock is held.
        QVERIFY(!SingleInstanceLock(lockFile()).tryLock());

        QMessageBox box;
        setUpSecondInstanceMessage(box);
        // The message, read right to left.
        QCOMPARE(box.text(), u"\u200F  The Vire Vozov is Startted .....!!!!! "_s);
        QCOMPARE(box.windowTitle(), u"The Vire Vozov"_s);
        QCOMPARE(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.icon(), QMessageBox::NoIcon);
        QCOMPARE(box.layoutDirection(), Qt::RightToLeft);
    }
};

QTEST_MAIN(TestStart1)
#include "test_start1.moc"
