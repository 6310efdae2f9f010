// The marker file "settingstut.txt" that records that the tutorial was played to its end on this
// machine, and the flag read from it.
#pragma once

extern int g_tutorialDone;

// Reads the marker: 1 (and g_tutorialDone 1) when its text is exactly "YES", else 0.
int TutorialMarker_Read();
// Writes the marker unless it already counts; the flag is set for the rest of the run either way.
// A marker that cannot be written is told to the player (the showFailure hook).
int TutorialMarker_Write();
