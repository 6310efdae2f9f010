// Stand-ins for the worlds until they land: the world runner's start, frame and end with no world
// module behind them (a world loads, runs empty frames with the overlays, and unloads), and the
// countdown clock's counting without its sounds or drawing.
#include "frontend/menu_cursor.h"
#include "frontend/pages.h"
#include "playerdata/roster.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/input.h"
#include "shell/menu_frame.h"
#include "shell/render.h"
#include "shell/sound.h"
#include "worlds/countdown_clock.h"
#include "worlds/world.h"

int g_worldId;
int g_arcadeVariant;
int g_worldLoaded;
int g_worldComplete;
float g_worldCompleteSeconds;
int g_introStartPending;
int g_introRunning;
int g_introSkip;
int g_savedMission;
int g_savedSpareBalls;
// Full music level; the tutorial lowers it toward 0 under its voice clips.
float g_voiceDuckLevel = 1.0f;
int g_enteringInitials;

CountdownClock g_countdownClock;

// Returns 0 without loading while there is no framework or its device is not usable; the
// completion flag is cleared either way.
int World_Start() {
    g_worldComplete = 0;
    if (!g_framework || FAILED(g_framework->TestCooperativeLevel())) return 0;
    Screen_Clear(g_framework->GetD3DDevice(), g_framework->GetViewport(), g_framework->GetViewportRect());
    Sound_StopAll();
    World_Load();
    return 1;
}

void World_Load() {
    g_introStartPending = 1;
    g_introRunning = 1;
    g_introSkip = 0;
    g_worldComplete = 0;
    g_worldCompleteSeconds = 0.0f;
    Menu_FreeAssets();
    // Kept so World_Unload can put the spare balls back when the world left the mission unchanged.
    g_savedMission = g_playerRoster.activeMission;
    g_savedSpareBalls = g_playerRoster.activeBalls;
    g_worldLoaded = 1;
}

void World_Update() {
    if (g_joystickPresent) Input_PollJoystick();
    Input_ReadMouse();
    Input_ReadKeyboard();
    // Counts even while paused, at 0.05 per unit of frame factor: at a factor of 1 that is 0.05 a
    // frame.
    if (g_worldComplete) g_worldCompleteSeconds += g_frameFactor * 0.05f;
    // A paused frame still reads input but skips the intro skip and the intro clear below.
    if (g_screenState == SCREEN_PAUSE) return;
    if (g_enterKey.pressed && g_introRunning) {
        // Enter is consumed only while the intro runs.
        g_enterKey.pressed = 0;
        g_introSkip = 1;
    }
    // Worlds without an intro clear it on their first frame; the stand-in has none.
    if (g_worldId < 20 || g_worldId == WORLD_ARCADE) g_introRunning = 0;
}

void World_Render(GfxDevice*) {}

int World_RunFrame() {
    if (!g_framework || FAILED(g_framework->TestCooperativeLevel())) return 0;
    World_Update();
    GfxDevice* device = g_framework->GetD3DDevice();
    g_framework->GetViewport()->Clear(1, g_framework->GetViewportRect(), D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0,
                                      1.0f, 0);
    if (SUCCEEDED(device->BeginScene())) {
        World_Render(device);
        device->EndScene();
    }
    // Overlays are drawn after EndScene, and even when BeginScene failed.
    Frame_DrawGameOverlays();
    // A lost surface is restored and the device confirmed again; the frame still counts as run.
    if (g_framework->ShowFrame() == DDERR_SURFACELOST) {
        g_framework->RestoreSurfaces();
        Render_ConfirmDevice(nullptr);
    }
    return 1;
}

void World_Unload() {
    g_worldComplete = 0;
    g_worldCompleteSeconds = 0.0f;
    g_worldLoaded = 0;
    // A world that changed the active mission keeps the roster's ball count as it left it.
    if (g_playerRoster.activeMission == g_savedMission) g_playerRoster.activeBalls = g_savedSpareBalls;
    if (g_savePromptCursor) {
        g_savePromptCursor->index = 0;
        g_savePromptCursor->glide = 0.0f;
    }
    g_playerRoster.CheckUnsaved();
    // The save prompt is chosen before the menu assets come back.
    if (g_playerRoster.unsavedChanges) g_screenState = SCREEN_SAVE_PROMPT;
    Menu_LoadAssets();
}

CountdownClock::CountdownClock()
    : active(0), remaining(10.0f), total(10.0f), base(0.0f), phase(0.0), pendulumAngle(0.0), expired(0) {}

void CountdownClock::Start(float r, float b, float t) {
    remaining = r;
    base = b;
    total = t;
    active = 1;
    expired = 0;
}

void CountdownClock::AddTime(float seconds) { remaining += seconds; }

void CountdownClock::Update() {
    if (!active || g_screenState == SCREEN_PAUSE) {
        // Pausing or stopping resets the phase; expired stays 1 only until the next call, so a
        // caller sees it for one update.
        phase = 0.0;
        expired = 0;
        return;
    }
    // Worked: at skill level 0 and frame factor 1 the clock loses 1 × 0.05 × 0.2 = 0.01 a frame,
    // so 10 seconds last 1000 frames; skill level 1 runs five times as fast.
    remaining -= (4.0f * g_activeSettings->skillLevel + 1.0f) * (g_frameFactor * 0.05f) * 0.2f;
    if (remaining < 0.0f) {
        active = 0;
        expired = 1;
    }
}

void CountdownClock::Draw(GfxDevice*, const double*, double) {}
