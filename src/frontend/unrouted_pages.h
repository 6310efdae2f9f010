// Pages that are wired into the frames but that no route of the game opens: the under-
// construction notice, the mode choice and the three "tutorial first" warnings. The lines are
// here for the pages and their tests.
#pragma once
#include "frontend/page_frame.h"

extern const PageLine g_underConstructionLine;
extern const PageLine g_modeChoiceLines[3];       // campaign, instant action, main menu
extern const PageLine g_tutorialWarningLines[2];  // the first two lines of every warning page
extern const PageLine g_tutorialFirstChoice;      // choice 0 of every warning page

// What differs between the three warning pages: the third warning line, the second choice and
// the screen it opens. Index 0 screen 70 (arcade), 1 screen 71 (campaign), 2 screen 72 (instant).
struct TutorialWarning {
    PageLine warning;
    PageLine choice;
    int screen;
};
extern const TutorialWarning g_tutorialWarnings[3];
