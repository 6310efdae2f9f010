// The five help pages behind F1 to F5, as tables of their lines, for the pages and their tests.
#pragma once
#include "frontend/page_frame.h"

struct HelpPage {
    const PageLine* lines;
    int count;
};

// Screen 1 to 5 (SCREEN_HELP_OPTIONS to SCREEN_HELP_ASSIGNMENTS); null for any other screen.
const HelpPage* Help_Page(int screen);
