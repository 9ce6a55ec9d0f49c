#pragma once

#include <functional>

// Ends the process at once with `status`: no further event handler, destructor or unload
// runs. Everything worth keeping has been written as it changed.
[[noreturn]] void endProgramNow(int status);

// Stores whatever writes the program still holds back (put off by a moment, or refused by the
// file); none when empty. Set by the window that holds them, which clears it when it goes.
void setHeldWritesStore(std::function<void()> store);

// The one end of a running program, whatever asked for it (End, the close button, a
// termination request): the held writes stored, the clipboard handed to the desktop's
// clipboard manager, then endProgramNow(status). No other handler of the program runs.
[[noreturn]] void endProgram(int status);
// The same for a termination signal: ends as killed by `signal`, as its sender expects.
[[noreturn]] void endProgramAfterSignal(int signal);

// True from the moment an end starts keeping what the user made; safe in a signal handler.
bool isProgramEnding();
