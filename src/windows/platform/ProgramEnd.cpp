/*
 * Every end runs one path: a flag is raised, the held writes are stored, the clipboard is handed
 * over, and all streams are flushed before _Exit skips the remaining handlers.
 */
#include "platform/ProgramEnd.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/ClipboardHandOff.h"

namespace {

volatile std::sig_atomic_t ending = 0;

std::function<void()>& heldWritesStore() {
    static std::function<void()> store;
    return store;
}

void keepWhatTheUserMade() {
    ending = 1;
    if (heldWritesStore())
        heldWritesStore()();
    handClipboardToManager();
}

}  // namespace

void endProgramNow(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

void setHeldWritesStore(std::function<void()> store) {
    heldWritesStore() = std::move(store);
}

void endProgram(int status) {
    keepWhatTheUserMade();
    endProgramNow(status);
}

void endProgramAfterSignal(int signal) {
    keepWhatTheUserMade();
    std::fflush(nullptr);
    std::signal(signal, SIG_DFL);
    // Raised again with the default action so that the parent sees death by this signal; 128 +
    // signal is the shell's code for that.
    std::raise(signal);
    // A signal the process blocks or ignores by inheritance still ends it.
    endProgramNow(128 + signal);
}

bool isProgramEnding() {
    return ending != 0;
}
