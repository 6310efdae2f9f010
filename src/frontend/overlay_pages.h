// The lines of the Game Over and pause pages, for the pages and their tests.
#pragma once
#include "frontend/page_frame.h"

extern const PageLine g_gameOverLines[2];
extern const PageLine g_pauseLines[2];
