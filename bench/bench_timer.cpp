// How soon a 1 ms timer fires when the loop was busy for 0.9 ms of the wait: the punctual timer
// against Qt's precise timer alone, which the loop's sleep in whole milliseconds makes late.
// Prints the median, the 99th percentile and the earliest of many tries, and whether the
// punctual timer's earliest came within 1.6 ms, as it does on a machine that is not busy.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/PunctualTimer.h"

namespace {

constexpr int kTries = 200;

// The times in ms from arming `timer` (through `arm`, which stops it for 0) to its firing,
// sorted.
std::vector<double> firings(QTimer& timer, const std::function<void(int)>& arm) {
    QElapsedTimer clock;
    qint64 firedNs = 0;
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        firedNs = clock.nsecsElapsed();
        arm(0);
    });
    std::vector<double> ms;
    for (int i = 0; i < kTries; ++i) {
        firedNs = 0;
        clock.start();
        arm(1);
        while (clock.nsecsElapsed() < 900'000) {
        }
        while (firedNs == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ms.push_back(double(firedNs) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms;
}

void report(QTextStream& out, const char* name, const std::vector<double>& ms) {
    const auto p99 = size_t(double(ms.size() - 1) * 0.99 + 0.5);
    out << name << ": median " << ms[ms.size() / 2] << " ms, 99th percentile " << ms[p99]
        << " ms, earliest " << ms.front() << " ms\n";
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out.setRealNumberPrecision(3);
    out << "A 1 ms timer, the loop busy for 0.9 ms of it (" << kTries << " tries)\n";

    PunctualTimer punctual;
    const std::vector<double> punctualMs = firings(punctual, [&](int ms) { punctual.arm(ms); });
    QTimer precise;
    precise.setTimerType(Qt::PreciseTimer);
    const std::vector<double> preciseMs = firings(precise, [&](int ms) {
        if (ms > 0)
            precise.start(ms);
        else
            precise.stop();
    });

    report(out, "punctual timer", punctualMs);
    report(out, "precise Qt timer alone", preciseMs);
    out << "median, punctual / precise alone: " << punctualMs[kTries / 2] / preciseMs[kTries / 2]
        << '\n';
    out << "punctual timer's earliest within 1.6 ms: " << (punctualMs.front() < 1.6 ? "yes" : "NO")
        << '\n';
    return 0;
}
