/*
 * Runs the splash as a chain of timers. The constructor takes the single-instance lock and arms
 * the fade-in. Each fade-in tick raises the opacity, and reaching opaque arms the corpus load. The
 * load arms the fade-out, and full transparency calls prepare and arms the hand-over a second
 * later. The hand-over hides the window and passes the verse lists on. Each handler disarms its
 * own timer with arm(0) once its stage is done, so no stage runs twice.
 */
#include "app/Start1.h"

#include <QPainter>
#include <QScreen>

#include "app/SecondInstance.h"
#include "app/SplashPicture.h"
#include "platform/StartupFailure.h"
#include "platform/WindowSystemFlush.h"
#include "presentation/Twips.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kClientSize(twipsToPixels(4530), twipsToPixels(1185));
constexpr int kFadeStep = 17;  // 15 steps from 0 to 255
constexpr int kOpaque = 255;
constexpr int kFadeTickMs = 5;
constexpr int kLoadDelayMs = 1;
constexpr int kHandOverDelayMs = 1000;

}  // namespace

Start1::Start1(const QString& programFolder, const QString& instanceLockFile, HandOver handOver,
               HandOver prepare)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      instanceLock_(instanceLockFile),
      programFolder_(programFolder),
      handOver_(std::move(handOver)),
      prepare_(std::move(prepare)) {
    setFixedSize(kClientSize);
    setWindowTitle(tr("Zephyrane"));
    move(screen()->availableGeometry().center() - rect().center());
    connect(&Timer, &QTimer::timeout, this, &Start1::Timer_Timer);
    connect(&Timer3, &QTimer::timeout, this, &Start1::Timer3_Timer);
    connect(&Timer2, &QTimer::timeout, this, &Start1::Timer2_Timer);
    connect(&Timer1, &QTimer::timeout, this, &Start1::Timer1_Timer);

    // refuseSecondInstance does not return, so a second instance never reaches the skinning, the
    // fade or the sound below.
    if (!instanceLock_.tryLock())
        refuseSecondInstance();
    if (!instanceLock_.problem().isEmpty())
        warnUnguardedStart(instanceLock_.problem());
    Skin1.SkinWindow(this);
    setWindowOpacity(0.0);
    Timer.arm(kFadeTickMs);
    WindowsMediaPlayer1.play(u"Wave.Wav"_s);
}

void Start1::Timer_Timer() {
    setFadeLevel(fadeLevel() + kFadeStep);
    // The test needs the level to land exactly on 255; 17 divides 255, so the fifteenth tick ends
    // the fade-in, and the fade-out likewise lands on 0.
    if (fadeLevel() == kOpaque) {
        Timer3.arm(kLoadDelayMs);
        Timer.arm(0);
    }
}

void Start1::Timer3_Timer() {
    if (const auto error = loadVerseLists(corpusPath(programFolder_), verseLists_)) {
        // The report may wait for the user; the load must not run again meanwhile.
        Timer3.arm(0);
        reportStartupFailure(error->message());
    }
    // Reached after a reported failure too, so the fade-out and the hand-over still follow.
    Timer2.arm(kFadeTickMs);
    Timer3.arm(0);
}

void Start1::Timer2_Timer() {
    setFadeLevel(fadeLevel() - kFadeStep);
    if (fadeLevel() == 0) {
        Timer2.arm(0);
        // A failure report may wait for the user: the hand-over is armed only after it.
        if (prepare_)
            prepare_(verseLists_);
        Timer1.arm(kHandOverDelayMs);
    }
}

void Start1::Timer1_Timer() {
    Timer1.arm(0);
    hide();
    handOver_(verseLists_);
}

void Start1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintSplashPicture(painter, rect());
}

void Start1::setFadeLevel(int level) {
    fadeLevel_ = level;
    setWindowOpacity(level / 255.0);
    // Each step is seen on its tick, not with the next batch of window changes.
    sendWindowChangesNow();
}
