// Scratch that the drawing code shares: every user fills it right before the draw or layout that
// reads it, so nothing is carried from one user to the next.
#pragma once

extern double g_drawPos[3];     // a position to draw or lay out at
extern double g_drawAngles[3];  // Euler angles, radians
extern char g_textBuf[80];      // a text to lay out
