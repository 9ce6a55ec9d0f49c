#pragma once

// Whether the connection to the X11 display has broken; false on any other display.
bool displayConnectionBroke();
