/*
 * Storage for the shared drawing scratch: position, angles and text.
 */
#include "shell/draw_scratch.h"

double g_drawPos[3];
double g_drawAngles[3];
char g_textBuf[80];
