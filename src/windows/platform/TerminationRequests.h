#pragma once

// Makes the requests that end the program from outside take the way End takes: SIGTERM (a
// logout, a shutdown, kill), SIGHUP, SIGINT, and the display's connection closing. A second
// signal while the end runs ends the program at once. Needs the application object.
void endOnTerminationRequests();
