// The tutorial's lesson script: its position and state, and the frame that runs it.
#include <cmath>

#include "objects/cue_ball.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "worlds/tutorial.h"
#include "worlds/world_modules.h"

int g_tutorialLesson;
int g_tutorialStep;
int g_tutorialPart;
int g_tutorialPartStarted[TUTORIAL_PART_FLAGS];
float g_tutorialTimer;
float g_tutorialIdleTimer;
float g_tutorialPartTime;
int g_tutorialSimulate = 1;
float g_tutorialNearRadius = 400.0f;
int g_tutorialRetryNear, g_tutorialRetryFar, g_tutorialRetryIdle;
int g_tutorialRetry19, g_tutorialRetry20;
int g_tutorialConvertedRef;
int g_tutorialDrillIndex;
double g_tutorialDrillTargets[TUTORIAL_DRILL_TARGETS][3];
double g_tutorialBallDistSq;
int g_tutorialShiftSeen;

namespace {
constexpr double kPi = 3.14159265358979323846;

}  // namespace

int Tutorial_GlobalStep() { return g_tutorialLesson * 5 + g_tutorialStep; }

void Tutorial_ResetScript() {
    for (int& f : g_tutorialPartStarted) f = 0;
    g_tutorialLesson = g_tutorialStep = g_tutorialPart = 0;
    g_tutorialTimer = g_tutorialIdleTimer = g_tutorialPartTime = 0.0f;
    g_tutorialSimulate = 1;
    g_tutorialRetryNear = g_tutorialRetryFar = g_tutorialRetryIdle = g_tutorialConvertedRef = 0;
    g_tutorialRetry19 = g_tutorialRetry20 = 0;
    g_tutorialNearRadius = 400.0f;
    g_ballHitByEnemyShot = 0;
    g_tutorialDrillIndex = 0;
    g_tutorialBallDistSq = 0.0;
    g_tutorialShiftSeen = 0;
    // The five points of a pentagram in star order, 100 about box 0's home, round and round.
    for (int i = 0; i < TUTORIAL_DRILL_TARGETS; ++i) {
        const double a = i * 144.0 * kPi / 180.0;
        g_tutorialDrillTargets[i][0] = 100.0 * std::cos(a);
        g_tutorialDrillTargets[i][1] = 100.0 * std::sin(a);
        g_tutorialDrillTargets[i][2] = 200.0;
    }
}

void Tutorial_Update() {
    PlayerCraft* craft = g_playerCraft;
    if (!craft || !g_cueBall) return;
    craft->Update(g_cueBall);
    World_UpdateObjectsAfterCraft(Tutorial_ShownObjects(), craft->engaged || craft->shotsAlwaysHit);
}
