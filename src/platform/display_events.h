// Events of the full-screen display that the game's loop answers itself.
#pragma once

// Lets the window system deliver what waits (the input layer watches key and mouse events as they
// arrive) and empties the display's queue. True once when the display's window was closed or the
// program was asked to end (an interrupt or termination signal).
bool Display_TakeQuitRequest();
