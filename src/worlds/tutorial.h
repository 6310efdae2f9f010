// The tutorial: a small world of seven ball boxes and one interceptor in which a spoken lesson
// script teaches the controls step by step. Its position and state are open here so that tests
// (and nothing else) can put the script at any step and watch it.
//
// The script runs 22 global steps g = lesson x 5 + step (lessons 0..4, steps 0..4; lesson 4 has
// steps 0 and 1 only). Each step has up to four parts, each told by one voice clip.
#pragma once
#include "worlds/world_frame.h"

struct MipTexture;

constexpr int TUTORIAL_STEP_COUNT = 22;
constexpr int TUTORIAL_LESSONS = 5;
constexpr int TUTORIAL_CLIP_ENTRIES = 120;  // only step x 4 + part (0..19) is used
constexpr int TUTORIAL_PART_FLAGS = 120;    // one flag per global step and part, g x 4 + part
constexpr int TUTORIAL_CLIP_UNLOADED = -2;  // the lesson has this clip, but it is not in memory
constexpr int TUTORIAL_BOXES = 7;
constexpr int TUTORIAL_GUARD_POINT_SLOTS = 10000;
constexpr int TUTORIAL_COUNTER_SLOTS = 8;
constexpr int TUTORIAL_DRILL_TARGETS = 20;

// ---- The world (tutorial_world.cpp) ---------------------------------------------------------

extern int g_tutorialBoxCount;         // filled slots of g_ballBoxes
extern int g_tutorialFirstBox;         // the shown boxes, inclusive: updated and drawn
extern int g_tutorialLastBox;
extern int g_tutorialInterceptorCount; // interceptors made
extern int g_tutorialActiveInterceptors;  // 0, or 1 while a step uses the interceptor
extern double g_tutorialGuardPoints[TUTORIAL_GUARD_POINT_SLOTS][3];
extern int g_tutorialGuardPointIndex;  // the last one written; -1 before the first
extern int* g_tutorialCounters[TUTORIAL_COUNTER_SLOTS];
extern int g_tutorialCounterCount;
extern MipTexture* g_texTutorialClouds;      // loaded with the world, drawn by nothing
extern MipTexture* g_texTutorialBackground;

// The boxes the script shows and the interceptors it uses, as the world frame walks them.
WorldObjectSet Tutorial_ShownObjects();

// Sound handles of the current lesson's clips at step x 4 + part: SOUND_NONE where the lesson has
// no clip, TUTORIAL_CLIP_UNLOADED where it has one not in memory, SOUND_FAILED where its load
// failed, or the handle of the one loaded clip.
extern int g_tutorialClips[TUTORIAL_CLIP_ENTRIES];

// The file of the clip at (lesson, step, part), "voices/tutorial/msg....voc"; none where the
// lesson has no clip there.
const char* Tutorial_ClipFile(int lesson, int step, int part);

// Releases the briefing voice and every clip.
void Tutorial_ReleaseClips();

// Makes the clip of the current step and part the one clip in memory. A load that failed is not
// tried again until its part starts again (Tutorial_RetryClip), and at most one file is read per
// frame (Tutorial_NewFrame); either way the part simply runs silent.
void Tutorial_LoadClip();
// The current part starts again: a clip whose load failed may be tried once more.
void Tutorial_RetryClip();
// A new frame: the loader may read a file again.
void Tutorial_NewFrame();

// ---- The lesson script (tutorial_script.cpp) --------------------------------------------------

extern int g_tutorialLesson;  // 0..4
extern int g_tutorialStep;    // 0..4
extern int g_tutorialPart;    // 0..3
extern int g_tutorialPartStarted[TUTORIAL_PART_FLAGS];
extern float g_tutorialTimer;      // seconds toward the step's goal
extern float g_tutorialIdleTimer;  // seconds without progress
extern float g_tutorialPartTime;   // seconds since the part started, at most 10
extern int g_tutorialSimulate;     // 0 freezes the cue ball (see Tutorial_Update)
extern float g_tutorialNearRadius;
extern int g_tutorialRetryNear, g_tutorialRetryFar, g_tutorialRetryIdle;
extern int g_tutorialRetry19, g_tutorialRetry20;
extern int g_tutorialConvertedRef;
extern int g_tutorialDrillIndex;
extern double g_tutorialDrillTargets[TUTORIAL_DRILL_TARGETS][3];
extern double g_tutorialBallDistSq;
extern int g_tutorialShiftSeen;

// The global step lesson x 5 + step.
int Tutorial_GlobalStep();

// The script's start: every part waiting to start, the timers and retries zero, the drill's
// targets on their pentagram. Run by the set-up.
void Tutorial_ResetScript();
