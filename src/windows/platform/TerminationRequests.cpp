#include "platform/TerminationRequests.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/DisplayConnection.h"
#include "platform/ProgramEnd.h"

namespace {

// The handler only writes the signal's number here; the event loop reads it from the other end.
int signalSocket[2] = {-1, -1};
volatile std::sig_atomic_t requested = 0;

void onTerminationSignal(int signal) {
    if (requested || isProgramEnding()) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    requested = 1;
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalSocket[0], &number, 1);
    errno = savedErrno;
}

QtMessageHandler printMessage = nullptr;

// When the display's connection closes, the platform warns, then calls exit(), whose handlers
// tear down what the End path needs; so the End path runs at the warning.
void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    printMessage(type, context, message);
    if (!isProgramEnding() && qApp && QThread::currentThread() == qApp->thread() &&
        displayConnectionBroke())
        endProgram(EXIT_FAILURE);
}

}  // namespace

void endOnTerminationRequests() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSocket) != 0)
        return;
    auto* notifier =
        new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        unsigned char number = 0;
        if (::read(signalSocket[1], &number, 1) == 1)
            endProgramAfterSignal(number);
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        // A signal the starter chose to ignore (nohup) stays ignored.
        struct sigaction inherited {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
    printMessage = qInstallMessageHandler(onMessage);
}
