// The tutorial's lesson script. Every part of a step starts with a scene (the objects put back,
// the craft's gates set) and a spoken clip; once the clip has been heard the step's rule watches
// the player and moves on, gives a hint or asks again. Backspace hears a part again or goes back,
// Enter skips on. The music ducks under the voice, and the ball stands still wherever the lesson
// is not about it.
#include <cmath>

#include "objects/ball_box.h"
#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "platform/input.h"
#include "playerdata/settings.h"
#include "playerdata/tutorial_marker.h"
#include "shell/frame.h"
#include "shell/input.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "worlds/tutorial.h"
#include "worlds/world.h"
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
const double kCos10 = std::cos(10.0 * kPi / 180.0);
const double kCos20 = std::cos(20.0 * kPi / 180.0);
const double kHome[3] = {0.0, 0.0, 200.0};
constexpr int KEEP = -1;  // a gate the scene leaves as it is

float frameSeconds() { return g_frameFactor * 0.05f; }

// ---- Position ---------------------------------------------------------------------------------

int& startedFlag(int g, int part) { return g_tutorialPartStarted[g * 4 + part]; }
int clipAt(int part) { return g_tutorialClips[g_tutorialStep * 4 + part]; }
bool plays(int handle) { return handle >= 0 && Sound_GetStatus(handle) != 0; }
bool clipPlays(int part) { return plays(clipAt(part)); }
bool started(int part) { return startedFlag(Tutorial_GlobalStep(), part) != 0; }
// The part has started and its clip has been heard (or could not be loaded).
bool afterClip(int part) { return started(part) && !clipPlays(part); }

void goTo(int g, int part) {
    g_tutorialLesson = g / 5;
    g_tutorialStep = g % 5;
    g_tutorialPart = part;
}
// The next step at part 0; a step past the lesson's last rolls over at the end of the rules.
void nextStep() {
    g_tutorialStep += 1;
    g_tutorialPart = 0;
}
// Another part of this step; with `again` it starts afresh even if it was heard before.
void goPart(int part, bool again) {
    g_tutorialPart = part;
    if (again) startedFlag(Tutorial_GlobalStep(), part) = 0;
}

// A step past the lesson's last is step 0 of the next lesson.
void rollOverLesson() {
    if (g_tutorialStep > 4 && g_tutorialLesson < 4) {
        g_tutorialLesson += 1;
        g_tutorialStep = 0;
    }
}

// ---- What the scenes and rules do to the objects ----------------------------------------------

BallBox* box(int k) { return k < g_tutorialBoxCount ? g_ballBoxes[k] : nullptr; }
int converted(int k) { return box(k) ? box(k)->convertedCount : 0; }

void moveBox(int k, double x, double y, double z) {
    if (BallBox* b = box(k)) {
        b->savedPosition[0] = x;
        b->savedPosition[1] = y;
        b->savedPosition[2] = z;
    }
}
void rebuildBox(int k) {
    if (BallBox* b = box(k)) b->Reset();
}
void boxHome() {
    moveBox(0, kHome[0], kHome[1], kHome[2]);
    rebuildBox(0);
}
void allBoxes() {
    for (int k = 0; k < g_tutorialBoxCount; ++k) rebuildBox(k);
}
void resetBall() { g_cueBall->Reset(); }
void resetInterceptors() {
    for (int i = 0; i < g_tutorialActiveInterceptors && i < g_tutorialInterceptorCount; ++i)
        if (g_interceptors[i]) g_interceptors[i]->Reset();
}
void disengagedUpdate() { g_playerCraft->UpdateDisengaged(g_cueBall); }
void show(int first, int last, int interceptors) {
    g_tutorialFirstBox = first;
    g_tutorialLastBox = last;
    g_tutorialActiveInterceptors = interceptors;
}

double ballDistance2To(int k) { return box(k) ? Geometry_Distance2(g_cueBall->position, box(k)->position) : 0.0; }

// The craft's aim lies within 10 degrees of the line from the ball to box 0.
bool aligned() {
    const BallBox* b = box(0);
    if (!b) return false;
    double d[3], len2 = 0.0;
    for (int i = 0; i < 3; ++i) {
        d[i] = b->position[i] - g_cueBall->position[i];
        len2 += d[i] * d[i];
    }
    if (len2 <= 0.0) return false;
    const double len = std::sqrt(len2);
    const double* a = g_playerCraft->aimDirection;
    return (a[0] * d[0] + a[1] * d[1] + a[2] * d[2]) / len > kCos10;
}

// The z of the craft's forward axis: 1 while it looks straight down the line to the box.
double forwardZ() { return g_playerCraft->bodyPoints[3][2] - g_playerCraft->bodyPoints[0][2]; }

void gates(int fire, int never, int alwaysHit, int lowFire, int translate, int rotate, int approach) {
    PlayerCraft* c = g_playerCraft;
    auto set = [](int& gate, int v) {
        if (v != KEEP) gate = v;
    };
    set(c->firingEnabled, fire);
    set(c->neverEngage, never);
    set(c->shotsAlwaysHit, alwaysHit);
    set(c->lowFireEnabled, lowFire);
    set(c->translationEnabled, translate);
    set(c->rotationEnabled, rotate);
    set(c->autoApproach, approach);
}

void headAhead() {
    float* h = g_playerCraft->engageHeading;
    h[0] = 0.0f;
    h[1] = 0.0f;
    h[2] = 1.0f;
}
void headDiagonal() {
    const double d45 = 45.0 * kPi / 180.0, d36 = 36.0 * kPi / 180.0;
    float* h = g_playerCraft->engageHeading;
    h[0] = static_cast<float>(std::cos(d45));
    h[1] = static_cast<float>(std::sin(d45) * std::sin(d36));
    h[2] = static_cast<float>(std::sin(d45) * std::cos(d36));
}
// The direction the craft looks now.
void headKept() {
    const PlayerCraft* c = g_playerCraft;
    for (int i = 0; i < 3; ++i)
        g_playerCraft->engageHeading[i] = static_cast<float>(c->bodyPoints[3][i] - c->bodyPoints[0][i]);
}

// Every shot of the craft gone at once.
void cancelShots() {
    PlayerCraft* c = g_playerCraft;
    for (int i = 0; i < PLAYER_SHOT_SLOTS; ++i) {
        c->shotActive[i] = 0;
        c->shotLife[i] = -0.01f;
        for (int k = 0; k < 3; ++k) {
            c->shotPosition[i][k] = 0.0;
            c->shotStep[i][k] = 0.0f;
        }
    }
}

// Lesson 0 sets the player up from scratch; what it sets stays in the player's settings.
void forceSettings() {
    SettingsRecord& s = *g_activeSettings;
    s.mouseRateModeOff = 1;
    s.mouseSensitivity = 1.0f;
    s.joystickSensitivity = 1.0f;
    s.skidWhileTurning = 0.0;
    s.invertHorizontal = 0;
    s.invertVertical = 0;
    s.invertRoll = 0;
}

// ---- Scenes ------------------------------------------------------------------------------------

// The first lessons' scene: only box 0 shown, at home; every box whole; the ball at its start; no
// interceptor in play.
void homeScene() {
    show(0, 0, 0);
    boxHome();
    resetBall();
    allBoxes();
    resetInterceptors();
}

// The interceptor drills: box 0 home under its guard, the ball brought back to `ballStart`.
void interceptorScene(double ballStartZ) {
    g_tutorialSimulate = 0;
    show(0, 0, 1);
    boxHome();
    resetInterceptors();
    g_cueBall->startPosition[0] = g_cueBall->startPosition[1] = 0.0;
    g_cueBall->startPosition[2] = ballStartZ;
    resetBall();
    g_ballHitByEnemyShot = 0;
    gates(0, 0, 0, KEEP, KEEP, KEEP, 1);
    headAhead();
    disengagedUpdate();
}

void scene(int g, int part) {
    PlayerCraft* c = g_playerCraft;
    if (!(g == 20 && part >= 2) && g != 21) g_tutorialTimer = g_tutorialIdleTimer = 0.0f;
    switch (g) {
    case 0:
    case 1:
        show(0, 0, 0);
        boxHome();
        resetBall();
        // The craft goes back first: its reset opens every gate, which the scene then sets.
        c->Reset(g_cueBall);
        allBoxes();
        resetInterceptors();
        gates(0, 0, 1, 1, 0, 0, 1);
        headAhead();
        disengagedUpdate();
        break;
    case 2:
        forceSettings();
        if (part == 0) g_activeSettings->mouseEnabled = g_activeSettings->joystickEnabled = 0;
        [[fallthrough]];
    case 3:
    case 4:
        if (g == 4) {
            g_screenState = SCREEN_MAIN_MENU;
            g_tutorialDrillIndex = 0;
        }
        homeScene();
        if (g == 3 && part == 3) g_screenState = SCREEN_HELP_CONTROLS;
        gates(0, 0, 0, 1, 1, 1, 1);
        if (g == 4)
            headDiagonal();
        else
            headAhead();
        disengagedUpdate();
        break;
    case 5:
    case 7:
        g_tutorialDrillIndex = 0;
        homeScene();
        gates(0, KEEP, KEEP, 1, KEEP, KEEP, 1);
        break;
    case 6:
        if (part == 0) g_screenState = SCREEN_MAIN_MENU;
        g_tutorialDrillIndex = 0;
        homeScene();
        gates(0, 0, 0, 1, KEEP, KEEP, 1);
        headAhead();
        disengagedUpdate();
        break;
    case 8:
        show(0, 0, 0);
        moveBox(0, kHome[0], kHome[1], kHome[2]);
        if (part == 0) {
            resetBall();
            allBoxes();
            g_tutorialRetryNear = g_tutorialRetryFar = g_tutorialRetryIdle = 0;
        } else {
            g_tutorialSimulate = 0;
            if (part == 1) g_tutorialRetryNear += 1;
            if (part == 2) g_tutorialRetryFar += 1;
            if (part == 3) g_tutorialRetryIdle += 1;
            if (part >= 2) resetBall();
        }
        resetInterceptors();
        g_tutorialConvertedRef = converted(0);
        gates(0, KEEP, 1, 1, KEEP, KEEP, 1);
        if (part >= 2) gates(1, 0, 1, KEEP, KEEP, KEEP, 1);
        if (part == 0)
            headDiagonal();
        else if (part == 1)
            headKept();
        else
            headAhead();
        if (part != 1) disengagedUpdate();
        break;
    case 9:
        show(0, 0, 0);
        gates(0, KEEP, 1, 1, KEEP, KEEP, 1);
        headKept();
        disengagedUpdate();
        break;
    case 10:
        g_tutorialSimulate = 0;
        show(0, 0, 0);
        gates(KEEP, KEEP, KEEP, 1, 1, 1, KEEP);
        break;
    case 11:
        show(0, 0, 0);
        rebuildBox(0);
        resetBall();
        gates(0, KEEP, KEEP, 0, KEEP, KEEP, KEEP);
        headAhead();
        disengagedUpdate();
        break;
    case 12:
        g_tutorialSimulate = 0;
        show(0, 0, 0);
        moveBox(0, kHome[0], kHome[1], kHome[2]);
        resetBall();
        gates(1, 0, 1, KEEP, 1, 1, 1);
        headAhead();
        disengagedUpdate();
        break;
    case 13:
        g_tutorialSimulate = 0;
        show(1, 6, 0);
        boxHome();
        resetBall();
        for (int k = 1; k <= 6; ++k) {
            moveBox(k, 0.0, 0.0, 1200.0 * k - 600.0);
            rebuildBox(k);
        }
        gates(0, 0, 0, KEEP, KEEP, KEEP, 1);
        headAhead();
        disengagedUpdate();
        break;
    case 14:
        if (part == 0) g_activeSettings->mouseRateModeOff = 1;
        g_tutorialShiftSeen = 0;
        g_tutorialSimulate = 0;
        show(1, 6, 0);
        moveBox(0, kHome[0], kHome[1], kHome[2]);
        resetBall();
        gates(0, 0, 0, KEEP, KEEP, KEEP, 1);
        headAhead();
        if (part == 0) disengagedUpdate();
        break;
    case 15:
    case 16:
    case 17:
        g_tutorialSimulate = 0;
        show(1, 6, 0);
        resetBall();
        // The row in a zig-zag, right and left of the line.
        for (int k = 0; k <= 6; ++k) {
            moveBox(k, k % 2 ? 100.0 : -100.0, 0.0, 1200.0 * k - 600.0);
            rebuildBox(k);
        }
        if (g == 15) g_activeSettings->skidWhileTurning = 0.0;
        gates(0, 0, 0, KEEP, KEEP, KEEP, 1);
        headAhead();
        disengagedUpdate();
        break;
    case 18: interceptorScene(0.0); break;
    case 19:
    case 20:
        if (part >= 2) break;  // the hints of the last drill keep the scene as it is
        cancelShots();
        interceptorScene(-1600.0);
        g_tutorialBallDistSq = ballDistance2To(0);
        {
            int& retries = g == 19 ? g_tutorialRetry19 : g_tutorialRetry20;
            retries = part == 0 ? 0 : retries + 1;
        }
        break;
    default: break;  // the last step shows what the one before left
    }
}

// ---- The frame's parts -------------------------------------------------------------------------

void startPart() {
    const int g = Tutorial_GlobalStep();
    g_tutorialSimulate = 1;
    scene(g, g_tutorialPart);
    for (int h : g_tutorialClips) Sound_Stop(h);
    Tutorial_RetryClip();
    Tutorial_LoadClip();
    Sound_Play(clipAt(g_tutorialPart), 0);
    g_tutorialPartTime = 0.0f;
    startedFlag(g, g_tutorialPart) = 1;
    if (g == TUTORIAL_STEP_COUNT - 1) TutorialMarker_Write();
}

// The music sinks under the voice and comes back after it.
void duckMusic() {
    float& level = g_voiceDuckLevel;
    level += (Sound_GetStatus(clipAt(g_tutorialPart)) & 1) ? -0.5f * g_frameFactor : 0.1f * g_frameFactor;
    if (level > 1.0f) {
        level = 1.0f;
        return;
    }
    if (level < 0.0f) level = 0.0f;
    if (level < 0.999f)
        Sound_SetVolume(g_worldMusicSound,
                        static_cast<int>(level * g_activeSettings->musicVolume * 100.0 + (1.0 - level) * 16.25));
}

void backspace() {
    if (g_tutorialPartTime >= 2.0f) {
        // Late in a part: hear it again, with its scene.
        Sound_Stop(clipAt(g_tutorialPart));
        startedFlag(Tutorial_GlobalStep(), g_tutorialPart) = 0;
        return;
    }
    const int from = Tutorial_GlobalStep();
    if (g_tutorialPart > 0) {
        g_tutorialPart -= 1;
    } else if (from > 0) {
        goTo(from - 1, 0);
    } else {
        // The very first part only starts again, at once.
        Sound_Stop(clipAt(0));
    }
    const int g = Tutorial_GlobalStep();
    if (g == 2 && g_tutorialPart == 0) g_activeSettings->mouseEnabled = 0;
    if (g == 2 && g_tutorialPart == 1) g_activeSettings->joystickEnabled = 0;
    for (int i = g * 4; i < TUTORIAL_PART_FLAGS; ++i) g_tutorialPartStarted[i] = 0;
    if (g <= 8) g_tutorialRetryNear = 0;
}

void enter() {
    const int g = Tutorial_GlobalStep();
    const int part = g_tutorialPart;
    // Parts that wait for the player's own action can be skipped only while they are being told.
    const bool waits = (g == 3 && part == 2) || (g == 6 && part == 0) || (g == 14 && (part == 1 || part == 2));
    if (waits && afterClip(part)) return;
    if (g == 2 && part == 0) g_activeSettings->mouseEnabled = g_activeSettings->joystickEnabled = 1;
    const int next = part < 3 ? clipAt(part + 1) : SOUND_NONE;
    if (part == 0 || part == 3 || !(next >= 0 || next == TUTORIAL_CLIP_UNLOADED))
        nextStep();
    else
        g_tutorialPart = part + 1;
    rollOverLesson();
    if (Tutorial_GlobalStep() > TUTORIAL_STEP_COUNT - 1) goTo(TUTORIAL_STEP_COUNT - 1, 0);
    for (int i = 0; i < Tutorial_GlobalStep(); ++i) startedFlag(i, 0) = 1;
}

// ---- Step rules --------------------------------------------------------------------------------

// Steps 0 and 1: fire the ball into box 0 until ten of its balls are converted for 5 seconds.
void firstShots(int g) {
    if (!afterClip(0)) return;
    PlayerCraft* c = g_playerCraft;
    if (g == 0) g_tutorialSimulate = 1;
    if (g_cueBall->position[2] > 300.0) c->autoApproach = 0;
    c->firingEnabled = 1;
    if (converted(0) > 9) g_tutorialTimer += frameSeconds();
    if (g_tutorialTimer > 5.0f) {
        resetBall();
        c->Reset(g_cueBall);
        allBoxes();
        resetInterceptors();
        headAhead();
        c->firingEnabled = 0;
        disengagedUpdate();
        if (g == 1) c->neverEngage = c->shotsAlwaysHit = 1;
        nextStep();
    }
}

// Step 2: the mouse on, the joystick on, then Enter.
void switchDevices() {
    const int part = g_tutorialPart;
    if (!afterClip(part)) return;
    gates(0, KEEP, KEEP, KEEP, 1, 1, KEEP);
    if (part == 0 && g_activeSettings->mouseEnabled) goPart(1, false);
    else if (part == 1 && g_activeSettings->joystickEnabled) goPart(2, false);
}

// Step 3: across, then over, then both; then the control page.
void moveAround() {
    const int part = g_tutorialPart;
    if (!started(part)) return;
    PlayerCraft* c = g_playerCraft;
    if (clipPlays(part)) {
        if (c->engaged) gates(KEEP, KEEP, KEEP, KEEP, 0, 0, KEEP);
        return;
    }
    c->firingEnabled = 0;
    if (part <= 1) {
        if (c->engaged) gates(KEEP, KEEP, KEEP, KEEP, part == 0 ? 1 : 0, part == 0 ? 0 : 1, KEEP);
        if (forwardZ() < kCos20) g_tutorialTimer += frameSeconds();
        if (g_tutorialTimer >= 1.0f) goPart(part + 1, false);
    } else {
        gates(KEEP, KEEP, KEEP, KEEP, 1, 1, KEEP);
        if (part == 2 && g_screenState == SCREEN_HELP_CONTROLS) goPart(3, false);
    }
}

// Step 4: the box straight behind the ball.
void lineUp() {
    if (!afterClip(0)) return;
    PlayerCraft* c = g_playerCraft;
    if (c->engaged && c->aimDirection[2] > kCos10) {
        allBoxes();
        resetInterceptors();
        c->firingEnabled = 0;
        nextStep();
    }
}

// Steps 5 and 7: box 0 jumps to the next point of the star at every alignment, and home at the
// ninth.
void drill() {
    if (!started(0) || !aligned()) return;
    const int i = g_tutorialDrillIndex;
    const double* to = i <= 7 ? g_tutorialDrillTargets[i] : kHome;
    moveBox(0, to[0], to[1], to[2]);
    g_tutorialDrillIndex += 1;
    allBoxes();
    if (g_tutorialDrillIndex > 8) nextStep();
}

// Step 6: the control page opened by the player.
void sensitivities() {
    if (!afterClip(0)) return;
    g_playerCraft->ForceEngage(g_cueBall);
    g_playerCraft->firingEnabled = 0;
    if (g_tutorialPart == 0 && g_screenState == SCREEN_HELP_CONTROLS) goPart(1, false);
}

// Step 8 sent back to for a part of advice, and on to step 10 once the advice is spent.
void backToStep8(int part) {
    g_tutorialConvertedRef = converted(0);
    goTo(8, part);
    if (part >= 2) startedFlag(8, part) = 0;
}

void step8Reset() {
    g_tutorialSimulate = 0;
    headAhead();
    moveBox(0, kHome[0], kHome[1], kHome[2]);
    resetBall();
    gates(0, 0, 1, KEEP, KEEP, KEEP, 1);
    disengagedUpdate();
    g_tutorialTimer = 0.0f;
}

// How a shot of the shots drill went, judged 4 seconds after it began to score or once the ball is
// idle or far off: the advice part it earns (near the box, far from it, idle) and whether that
// advice has been given as often as it may be.
enum ShotAdvice { ADVICE_NONE = 0, ADVICE_NEAR = 1, ADVICE_FAR = 2, ADVICE_IDLE = 3 };
struct ShotVerdict {
    ShotAdvice advice;
    bool spent;
};

ShotVerdict judgeShot(bool scoring, bool idle, bool missed) {
    if (scoring) g_tutorialTimer += frameSeconds();
    if (idle)
        g_tutorialIdleTimer += frameSeconds();
    else
        g_tutorialIdleTimer = 0.0f;
    const double d2 = ballDistance2To(0);
    const double near2 = static_cast<double>(g_tutorialNearRadius) * g_tutorialNearRadius;
    if (g_tutorialTimer > 4.0f) {
        if (d2 < near2) return {ADVICE_NEAR, g_tutorialRetryNear >= 1};
        return {ADVICE_FAR, g_tutorialRetryFar >= 3};
    }
    if (g_tutorialIdleTimer > 15.0f || (d2 > 800.0 * 800.0 && missed)) return {ADVICE_IDLE, g_tutorialRetryIdle >= 3};
    return {ADVICE_NONE, false};
}

// Step 8: hold the line for 3 seconds; its later parts: another shot after advice.
void aimedShot() {
    const int part = g_tutorialPart;
    PlayerCraft* c = g_playerCraft;
    if (part == 0) {
        if (!afterClip(0)) return;
        g_tutorialSimulate = 1;
        gates(0, 0, 1, KEEP, KEEP, KEEP, 1);
        if (aligned())
            g_tutorialTimer += frameSeconds();
        else
            g_tutorialTimer = 0.0f;
        if (g_tutorialTimer >= 3.0f) goTo(9, 0);
        return;
    }
    if (!started(part)) return;
    if (clipPlays(part)) {
        c->firingEnabled = 0;
        return;
    }
    gates(1, 0, 1, KEEP, KEEP, KEEP, 1);
    if (c->engaged) g_tutorialSimulate = 1;
    const int count = converted(0), ref = g_tutorialConvertedRef;
    const ShotVerdict v = judgeShot(count > ref + 1 || count > 126, count <= ref && count < 128, count <= ref);
    if (v.advice == ADVICE_NONE) return;
    if (!v.spent) {
        goPart(v.advice, true);
        return;
    }
    if (v.advice != ADVICE_NEAR) step8Reset();
    goTo(10, 0);
}

// Step 9: the shot itself, judged 4 seconds after it converted balls, or after 15 idle seconds.
void shoot() {
    if (!started(0)) return;
    PlayerCraft* c = g_playerCraft;
    if (clipPlays(0)) {
        c->firingEnabled = 0;
        return;
    }
    c->ForceEngage(g_cueBall);
    gates(1, 0, 1, KEEP, KEEP, KEEP, 1);
    const int count = converted(0);
    const ShotVerdict v = judgeShot(count > 1, count < 1, count < 1);
    if (v.advice == ADVICE_NONE) return;
    if (v.spent)
        goTo(10, 0);
    else
        backToStep8(v.advice);
}

// Step 10: box 0 finished.
void finishBox() {
    if (!afterClip(0)) return;
    g_tutorialSimulate = 1;
    gates(1, KEEP, 1, KEEP, KEEP, KEEP, KEEP);
    g_playerCraft->ForceEngage(g_cueBall);
    if (converted(0) > 126) g_tutorialTimer += frameSeconds();
    if (g_tutorialTimer >= 2.0f) nextStep();
}

// Step 11: the secondary fire alone, the craft held still while engaged.
void secondaryFire() {
    if (!started(0)) return;
    if (g_playerCraft->engaged) gates(KEEP, KEEP, KEEP, KEEP, 0, 0, KEEP);
    if (clipPlays(0)) return;
    g_tutorialSimulate = 1;
    gates(1, KEEP, 1, KEEP, KEEP, KEEP, KEEP);
    if (converted(0) > 4) g_tutorialTimer += frameSeconds();
    if (g_tutorialTimer >= 2.0f) nextStep();
}

void bothFires() {
    if (!afterClip(0)) return;
    gates(KEEP, KEEP, KEEP, KEEP, 1, 1, KEEP);
    nextStep();
}

// While engaged the craft fires, hits the ball whatever happens and fires low.
void openFire() {
    if (g_playerCraft->engaged) gates(1, KEEP, 1, 1, KEEP, KEEP, KEEP);
}

// Step 13: the row of boxes, with a hint when the ball strays from it or nothing happens.
void row() {
    if (g_cueBall->position[2] < 0.0) g_cueBall->position[2] = 0.0;
    if (!afterClip(g_tutorialPart)) return;
    g_tutorialSimulate = 1;
    openFire();
    const int last = converted(6);
    if (last > 4) g_tutorialTimer += frameSeconds();
    if (last == 0)
        g_tutorialIdleTimer += frameSeconds();
    else
        g_tutorialIdleTimer = 0.0f;
    double nearest = ballDistance2To(1);
    for (int k = 2; k <= 6; ++k) nearest = std::fmin(nearest, ballDistance2To(k));
    g_tutorialBallDistSq = nearest;
    if (g_tutorialTimer >= 2.0f)
        nextStep();
    else if ((nearest > 1000.0 * 1000.0 || g_tutorialIdleTimer >= 180.0f) && last < 5)
        goPart(1, true);
}

// Step 14: Shift held, Caps Lock on, the control page. A part that ends lets the next one's test
// run in the same frame.
void mouseModes() {
    if (!started(g_tutorialPart)) return;
    g_tutorialSimulate = 0;
    gates(0, KEEP, 0, 1, KEEP, KEEP, KEEP);
    if (clipPlays(g_tutorialPart)) return;
    if (g_tutorialPart == 0) {
        if (g_keyState[DIK_LSHIFT] || g_keyState[DIK_RSHIFT]) g_tutorialShiftSeen = 1;
        if (g_tutorialShiftSeen) g_tutorialTimer += frameSeconds();
        if (g_tutorialTimer > 2.0f) {
            goPart(1, false);
            g_tutorialTimer = 0.0f;
        }
    }
    if (g_tutorialPart == 1) {
        if (g_activeSettings->mouseRateModeOff == 0) g_tutorialTimer += frameSeconds();
        if (g_tutorialTimer > 2.0f) {
            goPart(2, false);
            g_tutorialTimer = 0.0f;
        }
    }
    if (g_tutorialPart == 2 && g_screenState == SCREEN_HELP_CONTROLS) nextStep();
}

// Steps 15 to 17: through the zig-zag to the last box.
void zigZag() {
    if (!afterClip(0)) return;
    g_tutorialSimulate = 1;
    openFire();
    if (converted(6) > 4) g_tutorialTimer += frameSeconds();
    if (g_tutorialTimer >= 2.0f) nextStep();
}

// Step 18: into box 0 past the interceptor's shots.
void pastTheGuard() {
    if (!afterClip(0)) return;
    g_tutorialSimulate = 1;
    openFire();
    const int count = converted(0);
    if ((count > 3 && g_ballHitByEnemyShot) || count > 126) g_tutorialTimer += frameSeconds();
    if (g_tutorialTimer >= 1.0f) nextStep();
}

// Step 19: from afar; a ball that drifts away before it reaches the box starts again.
void fromAfar() {
    if (!afterClip(0)) return;
    g_tutorialSimulate = 1;
    openFire();
    const double before = g_tutorialBallDistSq, now = ballDistance2To(0);
    const int count = converted(0);
    if (count > 0) g_tutorialTimer += frameSeconds();
    if (g_tutorialTimer < 1.0f) {
        if (now > before && count == 0) {
            if (g_tutorialRetry19 > 2)
                nextStep();
            else
                goPart(1, true);
        }
        g_tutorialBallDistSq = now;
    } else {
        nextStep();
    }
}

// Step 20: from afar until the box is full, with a word when the ball arrives and when it leaves.
void lastDrill() {
    if (!afterClip(0)) return;
    g_tutorialSimulate = 1;
    if (g_playerCraft->engaged) gates(1, KEEP, 1, KEEP, KEEP, KEEP, KEEP);
    g_playerCraft->lowFireEnabled = 1;
    const double before = g_tutorialBallDistSq, now = ballDistance2To(0);
    const int count = converted(0);
    if (count > 126) g_tutorialTimer += frameSeconds();
    if (g_tutorialTimer >= 1.0f) {
        nextStep();
        return;
    }
    if (now <= before || count != 0) {
        g_tutorialBallDistSq = now;
        if (count > 0) {
            if (now < 800.0 * 800.0) {
                if (!started(2)) goPart(2, false);
            } else if (!clipPlays(2) && !started(3)) {
                goPart(3, false);
            }
        }
    } else if (g_tutorialRetry20 < 3) {
        goPart(1, true);
        g_tutorialBallDistSq = now;
    } else {
        nextStep();
    }
}

void runRules() {
    using Rule = void (*)();
    static const Rule rules[21] = {
        [] { firstShots(0); }, [] { firstShots(1); }, switchDevices, moveAround, lineUp, drill, sensitivities,
        drill, aimedShot, shoot, finishBox, secondaryFire, bothFires, row, mouseModes, zigZag, zigZag, zigZag,
        pastTheGuard, fromAfar, lastDrill,
    };
    // In order: a rule that moves on lets the next step's rule look at the same frame.
    for (int g = 0; g < 21; ++g)
        if (Tutorial_GlobalStep() == g) rules[g]();
}

// The craft flies; the rest of the world moves only where the lesson lets it. Steps 0, 1 and 11
// always move it; elsewhere the ball stands still, and the shots vanish, until the craft holds it
// and the step lets it go.
void updateObjects() {
    PlayerCraft* c = g_playerCraft;
    c->Update(g_cueBall);
    const int g = Tutorial_GlobalStep();
    if (g >= 2 && g != 11 && (!g_tutorialSimulate || !c->engaged)) {
        cancelShots();
        for (float& v : g_cueBall->velocity) v = 0.0f;
        g_cueBall->Update();
        return;
    }
    World_UpdateObjectsAfterCraft(Tutorial_ShownObjects(), c->engaged || c->shotsAlwaysHit);
}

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
    if (!g_playerCraft || !g_cueBall) return;
    Tutorial_NewFrame();

    // 1. A part that waits to start starts once the clip before it has ended.
    if (!started(g_tutorialPart) && !clipPlays(g_tutorialPart)) startPart();
    // 2.
    g_tutorialPartTime += frameSeconds();
    if (g_tutorialPartTime > 10.0f) g_tutorialPartTime = 10.0f;
    // 3.
    duckMusic();
    // 4. - 7.
    if (g_keyEdges[KEY_EDGE_BACKSPACE].pressed) backspace();
    Tutorial_LoadClip();
    if (g_enterKey.pressed && Tutorial_GlobalStep() < TUTORIAL_STEP_COUNT - 1) enter();
    Tutorial_LoadClip();
    // 8. - 10.
    runRules();
    rollOverLesson();
    Tutorial_LoadClip();
    // 11.
    updateObjects();
}
