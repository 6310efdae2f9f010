// The world runner as the shell sees it: the world ids, the start and frame of a world, its end,
// and the flags the frame step reads and writes while a world runs.
#pragma once

class GfxDevice;

constexpr int WORLD_RADIALITY = 1;
constexpr int WORLD_ORTHOGONALITY = 2;
constexpr int WORLD_ARENA = 3;
constexpr int WORLD_SCRATCH_PAD = 4;
constexpr int WORLD_TUTORIAL = 20;
constexpr int WORLD_MISSION1 = 51;
constexpr int WORLD_MISSION2 = 52;
constexpr int WORLD_MISSION3 = 53;
constexpr int WORLD_MISSION4 = 54;
constexpr int WORLD_MISSION5 = 55;
constexpr int WORLD_ARCADE = 200;

constexpr int ARCADE_BOXES = 1;
constexpr int ARCADE_BOXES_AND_BUMPERS = 2;

extern int g_worldId;
extern int g_arcadeVariant;
extern int g_worldLoaded;
extern int g_worldComplete;
extern float g_worldCompleteSeconds;
extern int g_introStartPending;
extern int g_introRunning;
extern int g_introSkip;
extern int g_savedMission;
extern int g_savedSpareBalls;
extern float g_voiceDuckLevel;
extern int g_enteringInitials;  // an arcade game is taking the player's initials

int World_Start();     // 1 when the world was loaded, 0 when the display was lost
int World_RunFrame();  // 1, or 0 when the display was lost (the frame is skipped)
void World_Load();
void World_Unload();
void World_Update();
void World_Render(GfxDevice* device);
// The world's part of a frame on the display: the back buffer cleared and the world drawn in
// one scene (no overlays, no present).
void World_DrawScene();
// Measurement seam: each world frame calls the hook after the update (1), after the scene and
// its overlays were submitted (2) and after the present (3). Null (the default): no calls.
void World_SetFrameMarkHook(void (*hook)(int mark));
