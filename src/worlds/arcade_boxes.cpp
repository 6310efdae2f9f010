// "Boxes": one ball box ahead of the player, turned blue against the level timer; an interceptor
// guards it on the even levels.
#include <cstring>

#include "objects/ball_box.h"
#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "shell/frame.h"
#include "shell/sound.h"
#include "worlds/arcade_common.h"
#include "worlds/instant_world.h"
#include "worlds/world_frame.h"
#include "worlds/world_modules.h"

// Bonus seconds per completed level. Arcade_Complete reads index min(new level - 2, 18), so
// clearing level 1 gives entry 0 (90 seconds) and clearing level 5 gives entry 3 (50 seconds).
int g_arcadeBonusTimeBoxes[20];

namespace {

ArcadeState s;
int interceptorCount;  // 0 or 1: whether interceptor 0 takes part in this level
// Holds the single box's convertedCount pointer, handed to the interceptor as the counter that
// destroys it.
int* counterTable[1];
// Eight guard points. All are zeroed except the first, which is set to the box's position (0, 0,
// 200).
double guardPoints[8][3];
// Set only after each object is created, so a set-up that stopped at its assets deletes nothing in
// the clean-up.
int boxMade, interceptorMade;

// With no interceptor this level, interceptorEnd and shotEnd are 0, so both ranges are empty and
// it is neither updated nor drawn.
WorldObjectSet levelSet() {
    WorldObjectSet set{};
    set.boxEnd = boxMade;
    set.interceptorEnd = interceptorCount;
    set.shotEnd = interceptorCount;
    return set;
}

// The interceptor schedule of a level that begins.
void levelStarts(int level) {
    struct Row {
        int fireWindow;
        float wander;
        int lead;
    };
    // Level 3 has no interceptor, level 4 has one, and from level 10 on every level has one.
    interceptorCount = (level % 2 == 0 || level >= 10) ? 1 : 0;
    if (!interceptorCount || !g_interceptors[0]) return;
    // This default row serves levels 10 and up; only levels 11 and up turn lead aiming on.
    Row r{81, 1.0f, level >= 11 ? 1 : 0};
    if (level == 2) r = {10, 4.0f, 0};
    else if (level == 4) r = {20, 4.0f, 0};
    else if (level == 6) r = {40, 3.0f, 0};
    else if (level == 8) r = {60, 2.0f, 0};
    Interceptor* icpt = g_interceptors[0];
    icpt->fireWindow = static_cast<float>(r.fireWindow);
    icpt->wanderScale = r.wander;
    icpt->leadAiming = r.lead;
}

void drawScene(GfxDevice* device) {
    Arcade_DrawSceneBackground(device, &s);
    if (!g_playerCraft) return;
    World_RenderObjects(device, levelSet(), g_playerCraft->position, g_playerCraft->detailRadius);
    g_playerCraft->Render(device);
}

}  // namespace

void ArcadeBoxes_SetUp() {
    static const int kBonus[20] = {90, 75, 60, 50, 40, 30, 30, 30, 30, 30, 25, 25, 25, 25, 25, 20, 20, 15, 10, 10};
    std::memcpy(g_arcadeBonusTimeBoxes, kBonus, sizeof kBonus);
    Arcade_Start(&s);
    interceptorCount = 0;
    boxMade = interceptorMade = 0;
    // On failure boxMade stays 0, so Update stops at its box check and CleanUp frees no objects.
    if (!Arcade_LoadAssets(&s, nullptr)) return;

    g_retrieverCount = 0;
    InstantWorld_NewSingles(32000.0);

    std::memset(guardPoints, 0, sizeof guardPoints);
    guardPoints[0][2] = 200.0;
    const double boxAt[3] = {0.0, 0.0, 200.0};
    const float spin[3] = {0.0f, 0.0f, 0.0f};
    g_ballBoxes[0] = new BallBox(boxAt, spin, 2.0f, 0.0f, 0, 123);
    boxMade = 1;
    counterTable[0] = &g_ballBoxes[0]->convertedCount;

    g_interceptors[0] = Arcade_NewInterceptor(boxAt, guardPoints, 8, counterTable, g_ballBoxes[0]->ballCount);
    interceptorMade = 1;
    // The interceptor stays in play until the first intro ends and levelStarts(1) clears
    // interceptorCount.
    interceptorCount = 1;
}

void ArcadeBoxes_Update() {
    if (!Arcade_UpdateScreens(&s, levelStarts)) return;
    Arcade_RunTimer(&s);
    BallBox* box = boxMade ? g_ballBoxes[0] : nullptr;
    if (!box) return;
    World_UpdateObjects(levelSet(), 1);
    // The box counts as cleared above 127 converted balls. The resets below run only once the
    // completion wait is over.
    if (Arcade_Complete(&s, box->convertedCount > 127, g_arcadeBonusTimeBoxes, 18)) {
        // The hue wraps into [0, 6): 5.0 becomes 7.51, then 1.51.
        box->savedHue += 2.51f;
        if (box->savedHue >= 6.0f) box->savedHue -= 6.0f;
        g_cueBall->Reset();
        g_playerCraft->Reset(g_cueBall);
        box->Reset();
        // interceptorCount still belongs to the level just finished, because the new level's
        // levelStarts runs only when its intro ends.
        for (int i = 0; i < interceptorCount; ++i) g_interceptors[i]->Reset();
    }
    // This runs after Arcade_Complete, so a level cleared in this frame is not lost to the timer.
    Arcade_TimeOut(&s);
}

void ArcadeBoxes_Render(GfxDevice* device) { Arcade_Render(device, &s, drawScene); }

void ArcadeBoxes_CleanUp() {
    g_arcadeState = nullptr;
    World_ReleaseTextures();
    Sound_ReleaseAll();
    if (boxMade) {
        delete g_ballBoxes[0];
        g_ballBoxes[0] = nullptr;
    }
    if (interceptorMade) {
        delete g_interceptors[0];
        g_interceptors[0] = nullptr;
    }
    boxMade = interceptorMade = 0;
    interceptorCount = 0;
    InstantWorld_DeleteSingles();
}
