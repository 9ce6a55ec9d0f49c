#pragma once

// When the program owns the clipboard or the selection, hands them to the desktop's clipboard
// manager, so that a copy outlives the program; waits about a second at most, and not at all
// without a manager or on a display other than X11. Runs no other handler of the program.
void handClipboardToManager();
