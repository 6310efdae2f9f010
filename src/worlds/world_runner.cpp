/*
 * Runs the active world from load to unload. World_Start or World_Load resets the intro,
 * completion and campaign snapshot state, then calls the set-up of the module World_FindModule
 * picks by g_worldId (and g_arcadeVariant for the arcade). World_RunFrame updates, draws and shows
 * one frame. World_Unload restores the spare balls, may raise the save prompt and calls the
 * module's clean-up. Every step looks the module up through World_FindModule, so a replacement
 * module set for tests takes over set-up, update, render and clean-up alike.
 */
#include "worlds/world_runner.h"

#include "frontend/menu_cursor.h"
#include "frontend/pages.h"
#include "playerdata/roster.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/input.h"
#include "shell/menu_frame.h"
#include "shell/render.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "worlds/camera_path.h"
#include "worlds/voice_queue.h"
#include "worlds/world.h"
#include "worlds/world_frame.h"
#include "worlds/world_modules.h"
#include "worlds/world_objects.h"
#include "worlds/world_shared.h"

// Set only after a set-up that did not stop; cleared by World_Unload.
int g_worldId;
int g_arcadeVariant;
int g_worldLoaded;
int g_worldComplete;
// Grows by g_frameFactor x 0.05 each update while g_worldComplete is set; World_Load and
// World_Unload set it back to 0.
float g_worldCompleteSeconds;
int g_introStartPending;
int g_introRunning;
int g_introSkip;
// Campaign progress and spare balls as they stood when the world loaded; World_Unload compares
// against and restores from them.
int g_savedMission;
int g_savedSpareBalls;
int g_enteringInitials;

namespace {
constexpr WorldModule kRadiality = {Radiality_SetUp, Radiality_CleanUp, Radiality_Update, nullptr, Radiality_Render};
constexpr WorldModule kOrthogonality = {Orthogonality_SetUp, Orthogonality_CleanUp, Orthogonality_Update, nullptr,
                                        Orthogonality_Render};
constexpr WorldModule kArena = {Arena_SetUp, Arena_CleanUp, Arena_Update, nullptr, Arena_Render};
constexpr WorldModule kScratchPad = {ScratchPad_SetUp, ScratchPad_CleanUp, ScratchPad_Update, nullptr,
                                     ScratchPad_Render};
constexpr WorldModule kTutorial = {Tutorial_SetUp, Tutorial_CleanUp, Tutorial_Update, Tutorial_UpdateIntro,
                                   Tutorial_Render};
constexpr WorldModule kMission1 = {Mission1_SetUp, Mission1_CleanUp, Mission1_Update, Mission1_UpdateIntro,
                                   Mission1_Render};
constexpr WorldModule kMission2 = {Mission2_SetUp, Mission2_CleanUp, Mission2_Update, Mission2_UpdateIntro,
                                   Mission2_Render};
constexpr WorldModule kMission3 = {Mission3_SetUp, Mission3_CleanUp, Mission3_Update, Mission3_UpdateIntro,
                                   Mission3_Render};
constexpr WorldModule kMission4 = {Mission4_SetUp, Mission4_CleanUp, Mission4_Update, Mission4_UpdateIntro,
                                   Mission4_Render};
constexpr WorldModule kMission5 = {Mission5_SetUp, Mission5_CleanUp, Mission5_Update, Mission5_UpdateIntro,
                                   Mission5_Render};
constexpr WorldModule kArcadeBoxes = {ArcadeBoxes_SetUp, ArcadeBoxes_CleanUp, ArcadeBoxes_Update, nullptr,
                                      ArcadeBoxes_Render};
constexpr WorldModule kArcadeBoxesBumpers = {ArcadeBoxesBumpers_SetUp, ArcadeBoxesBumpers_CleanUp,
                                             ArcadeBoxesBumpers_Update, nullptr, ArcadeBoxesBumpers_Render};

// When non-null, World_FindModule returns it for every id that has a module; an unknown id still
// gets none.
const WorldModule* g_replacementModule;
// Called with 1 after the update, 2 after the overlays and 3 after the frame is shown; while null
// nothing is called.
void (*g_frameMarkHook)(int mark);

// The tutorial and the missions open with a fly-by; every other world clears the intro flag in
// its first frame.
bool opensWithFlyBy(int worldId) {
    return worldId == WORLD_TUTORIAL || (worldId >= WORLD_MISSION1 && worldId <= WORLD_MISSION5);
}

float clamp01(double v) {
    if (v < 0.0) return 0.0f;
    if (v > 1.0) return 1.0f;
    return static_cast<float>(v);
}

// A missing framework counts as lost, as does a failed cooperative-level test; World_Start and
// World_RunFrame then return 0 without touching the world.
bool displayLost() { return !g_framework || FAILED(g_framework->TestCooperativeLevel()); }
}  // namespace

// Example: WORLD_ARCADE with ARCADE_BOXES gives the boxes module, with any other variant the
// boxes-and-bumpers module. An id that matches no case returns null at once, before the
// replacement is considered.
const WorldModule* World_FindModule(int worldId, int arcadeVariant) {
    const WorldModule* m = nullptr;
    switch (worldId) {
    case WORLD_RADIALITY: m = &kRadiality; break;
    case WORLD_ORTHOGONALITY: m = &kOrthogonality; break;
    case WORLD_ARENA: m = &kArena; break;
    case WORLD_SCRATCH_PAD: m = &kScratchPad; break;
    case WORLD_TUTORIAL: m = &kTutorial; break;
    case WORLD_MISSION1: m = &kMission1; break;
    case WORLD_MISSION2: m = &kMission2; break;
    case WORLD_MISSION3: m = &kMission3; break;
    case WORLD_MISSION4: m = &kMission4; break;
    case WORLD_MISSION5: m = &kMission5; break;
    case WORLD_ARCADE: m = arcadeVariant == ARCADE_BOXES ? &kArcadeBoxes : &kArcadeBoxesBumpers; break;
    default: return nullptr;
    }
    return g_replacementModule ? g_replacementModule : m;
}

void WorldTest_ReplaceModules(const WorldModule* module) { g_replacementModule = module; }

// The interceptor frame and completion flag are reset even on a lost display, but then nothing is
// cleared, stopped or loaded, and 0 tells the caller no world started. Otherwise the screen is
// cleared and all sounds stopped before the set-up loads its own.
int World_Start() {
    WorldObjects_ResetInterceptorFrame();
    g_worldComplete = 0;
    if (displayLost()) return 0;
    Screen_Clear(g_framework->GetD3DDevice(), g_framework->GetViewport(), g_framework->GetViewportRect());
    Sound_StopAll();
    World_Load();
    return 1;
}

// The order matters. The intro flags and camera paths exist before the set-up runs. The campaign
// snapshot is taken before the world can change it. The object tables are emptied so that the
// set-up fills them from a clean state.
void World_Load() {
    g_introStartPending = 1;
    g_introRunning = 1;
    g_introSkip = 0;
    g_worldComplete = 0;
    g_worldCompleteSeconds = 0.0f;
    // A world left while a message played must not start the next one with its effects and music
    // ducked.
    VoiceQueue_ResetDucking();

    // Deleting first frees paths left by an earlier load; World_Unload nulls them, so these
    // deletes are harmless after it.
    delete g_introEyePath;
    delete g_introTargetPath;
    g_introEyePath = new CameraPath(5);
    g_introTargetPath = new CameraPath(5);

    // World_Unload loads the menu assets back as its last step, both after play and on the
    // stopped-set-up path below.
    Menu_FreeAssets();
    g_savedMission = g_playerRoster.activeMission;
    g_savedSpareBalls = g_playerRoster.activeBalls;
    WorldObjects_ClearTables();

    // Cleared here so that only this set-up's texture failures count; an id with no module runs no
    // set-up and is still marked loaded.
    g_worldSetUpStopped = 0;
    if (const WorldModule* m = World_FindModule(g_worldId, g_arcadeVariant)) m->setUp();
    if (g_worldSetUpStopped) {
        // Half a world never runs: it is cleaned up now and play goes back to the mode's page.
        g_menuMode = 1;
        g_screenState = Frame_SelectionPage(g_worldId);
        World_Unload();
        return;
    }
    if (g_worldId == WORLD_ARCADE) WorldObjects_ResetCraftSmoothing();
    g_worldLoaded = 1;
}

// A paused frame still reads input, mixes the volumes and stops distant retriever voices. It then
// returns before any module update or music step, and it resets the craft smoothing, so the
// histories restart on resume.
void World_Update() {
    if (g_joystickPresent) Input_PollJoystick();
    Input_ReadMouse();
    Input_ReadKeyboard();

    // Example: with g_frameFactor 1.0 each frame adds 0.05.
    if (g_worldComplete) g_worldCompleteSeconds += g_frameFactor * 0.05f;

    Mixer_UpdateShotVolumes(nullptr, &g_lowShotVolumeFactor, &g_highShotVolumeFactor, &g_enemyShotVolumeFactor,
                            &g_shotHitVolumeFactor);
    Mixer_UpdateMiscVolumes(&g_miscVolumeFactor, &g_collisionVolumeFactor);

    // The stolen-ball and engine voices stop once no retriever is near the ball.
    if (WorldObjects_RetrieversAway(1, 400.0)) {
        Sound_Stop(g_sndCueStolen[0]);
        Sound_Stop(g_sndCueStolen[1]);
    }
    // The engine check uses a ten times wider reach, measured from the retriever itself. With no
    // cue ball both checks answer 1, so the voices are stopped.
    if (WorldObjects_RetrieversAway(0, 4000.0)) {
        Sound_Stop(g_sndRetrieverEngines[0]);
        Sound_Stop(g_sndRetrieverEngines[1]);
    }

    if (g_screenState == SCREEN_PAUSE) {
        if (g_worldId >= 51 && g_worldId <= 99) World_UpdateIntroFlyBy();
        WorldObjects_ResetCraftSmoothing();
        return;
    }

    // The pressed flag is cleared here, so code that reads g_enterKey later sees no press from the
    // key that skipped the intro.
    if (g_enterKey.pressed && g_introRunning) {
        g_enterKey.pressed = 0;
        g_introSkip = 1;
    }

    if (const WorldModule* m = World_FindModule(g_worldId, g_arcadeVariant)) {
        // Worlds without a fly-by clear g_introRunning every frame before their update, which also
        // lets the music start. Fly-by worlds run their intro update and the shared fly-by until
        // g_introRunning drops, and only then their play update.
        if (!opensWithFlyBy(g_worldId)) {
            g_introRunning = 0;
            m->update();
        } else if (g_introRunning) {
            if (m->updateIntro) m->updateIntro();
            World_UpdateIntroFlyBy();
        } else {
            m->update();
        }
    }

    // The playlist: each track once, one after the other, round and round.
    const float music = g_activeSettings->musicVolume;
    // A new track starts only when all of these hold: music volume is at least 0.1, the current
    // track's low status bit is clear, no menu or intro is up, and the playlist is not empty.
    // Example: with 4 tracks at index 3, the index steps to 4 and wraps to 0; volume 0.5 plays at
    // 50.
    if (music >= 0.1 && !(Sound_GetStatus(g_worldMusicSound) & 1) && !g_menuMode && !g_introRunning &&
        g_worldMusicSound >= -29999 && g_musicTrackCount > 0) {
        g_musicTrackIndex += 1;
        if (g_musicTrackIndex >= g_musicTrackCount || g_musicTrackIndex < 0) g_musicTrackIndex = 0;
        g_worldMusicSound = g_musicPlaylist[g_musicTrackIndex];
        Sound_SetVolume(g_worldMusicSound, static_cast<int>(music * 100.0));
        Sound_Play(g_worldMusicSound, 0);
    }
}

void World_Render(GfxDevice* device) {
    // Nothing is drawn while paused, and an id with no module draws nothing.
    if (g_screenState == SCREEN_PAUSE) return;
    if (const WorldModule* m = World_FindModule(g_worldId, g_arcadeVariant)) m->render(device);
}

void World_DrawScene() {
    GfxDevice* device = g_framework->GetD3DDevice();
    // Target and depth are cleared every frame. If BeginScene fails, the frame is still shown,
    // cleared.
    g_framework->GetViewport()->Clear(1, g_framework->GetViewportRect(), D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0,
                                      1.0f, 0);
    if (SUCCEEDED(device->BeginScene())) {
        World_Render(device);
        device->EndScene();
    }
}

void World_SetFrameMarkHook(void (*hook)(int mark)) { g_frameMarkHook = hook; }

// On a lost display 0 is returned before the update, so no world time passes. A surface lost while
// showing is restored and the device confirmed, and the frame still counts as run.
int World_RunFrame() {
    if (displayLost()) return 0;
    World_Update();
    if (g_frameMarkHook) g_frameMarkHook(1);
    World_DrawScene();
    Frame_DrawGameOverlays();
    if (g_frameMarkHook) g_frameMarkHook(2);
    if (g_framework->ShowFrame() == DDERR_SURFACELOST) {
        g_framework->RestoreSurfaces();
        Render_ConfirmDevice(nullptr);
    }
    if (g_frameMarkHook) g_frameMarkHook(3);
    return 1;
}

// Example: a mission loaded at campaign 2 with 3 spare balls and left still at 2 gets its 3 balls
// back, whatever it won or lost. One that raised progress to 3 keeps its new count.
void World_Unload() {
    g_worldComplete = 0;
    g_worldCompleteSeconds = 0.0f;
    g_worldLoaded = 0;
    // Spare balls won or lost count only when the world raised the campaign progress.
    if (g_playerRoster.activeMission == g_savedMission) g_playerRoster.activeBalls = g_savedSpareBalls;
    // The save prompt opens on its first entry with no glide in progress.
    if (g_savePromptCursor) {
        g_savePromptCursor->index = 0;
        g_savePromptCursor->glide = 0.0f;
    }
    // The end of an arcade game asks nothing of its own: the game changes no roster value (its
    // balls were set back above), and the Enter that files the initials must not answer a
    // question. Changes made before it stay flagged for the player page and Quit.
    g_playerRoster.CheckUnsaved();
    if (g_playerRoster.unsavedChanges && g_worldId != WORLD_ARCADE) g_screenState = SCREEN_SAVE_PROMPT;
    // The paths are nulled so the next World_Load's deletes are harmless. The module's clean-up
    // runs after them, and the menu assets come back last.
    delete g_introTargetPath;
    delete g_introEyePath;
    g_introTargetPath = nullptr;
    g_introEyePath = nullptr;
    if (const WorldModule* m = World_FindModule(g_worldId, g_arcadeVariant)) m->cleanUp();
    Menu_LoadAssets();
}

void World_LoadCommonSounds() {
    g_sndTocLow = Sound_Load("newersounds/Toc Low.voc");
    g_sndTimeExpired = Sound_Load("newersounds/time expired.voc");
    g_sndCueLost = Sound_Load("newersounds/que lost.voc");
    g_sndCueReacquired = Sound_Load("newersounds/que reaquired.voc");
    g_sndSpareCueAppearing = Sound_Load("newersounds/sparequeappearing.voc");
    g_sndSpareCueAcquired = Sound_Load("newersounds/spare que acquired.voc");
    g_sndDroneExplosion = Sound_Load("newersounds/drone explosion.voc");
    g_sndRetrieverEngines[0] = Sound_Load("newersounds/retriever engines.voc");
    // Each second handle is a duplicate of the first load, not a second file load.
    g_sndRetrieverEngines[1] = Sound_Duplicate(g_sndRetrieverEngines[0]);
    g_sndCueStolen[0] = Sound_Load("newersounds/que stolen.voc");
    g_sndCueStolen[1] = Sound_Duplicate(g_sndCueStolen[0]);
    g_sndBumperExplode[0] = Sound_Load("newersounds/bumper explode.voc");
    g_sndBumperExplodeLast = 0;
    // Up to seven copies, fewer when the sound table runs out.
    for (int i = 1; i < 8 && g_sndBumperExplode[i - 1] != SOUND_SLOT_COUNT - 1; ++i) {
        g_sndBumperExplode[i] = Sound_Duplicate(g_sndBumperExplode[0]);
        g_sndBumperExplodeLast = i;
    }
}

// The count goes back to 0 as well, so the bumper pool reads as one handle until a world loads it
// again.
void World_ClearCommonSounds() {
    SoundHandles_ResetCommon();
    g_sndBumperExplodeLast = 0;
}

// d is the ducking level. At d = 1 with gun-shot volume 0.8, low shot is 0.1, high shot 0.08,
// enemy shot 0.04 and hit 0.1. At d = 0 only the floors remain (0.0125 and 0.01), while enemy
// shots and hits fall to 0.
void Mixer_UpdateShotVolumes(const PlayerCraft*, float* lowShot, float* highShot, float* enemyShot, float* shotHit) {
    const double d = g_voiceDuckLevel;
    const double g = g_activeSettings->gunShotVolume;
    *lowShot = clamp01(d * g * 0.125 + (1.0 - d) * 0.0125);
    *highShot = clamp01(d * g * 0.1 + (1.0 - d) * 0.01);
    *enemyShot = clamp01(d * g * 0.05);
    *shotHit = clamp01(d * g * 0.125);
}

// Misc and collision share one formula: at d = 0 both sit at 0.04; at d = 1 with misc volume 1
// both reach 0.4.
void Mixer_UpdateMiscVolumes(float* misc, float* collision) {
    const double d = g_voiceDuckLevel;
    const double m = g_activeSettings->miscVolume;
    *misc = clamp01(d * m * 0.4 + (1.0 - d) * 0.04);
    *collision = clamp01(d * m * 0.4 + (1.0 - d) * 0.04);
}
