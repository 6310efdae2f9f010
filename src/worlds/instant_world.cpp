/*
 * Gives the instant-action worlds and the arena their shared set-up, frame start and clean-up:
 * name tables bound to global texture slots, the sound loads, the start of a play frame from the
 * player craft's position, and the making and deleting of the space dust, cue ball and player
 * craft. NewSingles must run before BeginRender, which reads g_playerCraft, and it makes the cue
 * ball first because the craft's constructor takes it.
 */
#include "worlds/instant_world.h"

#include "objects/cue_ball.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "worlds/world_frame.h"
#include "worlds/world_runner.h"
#include "worlds/world_shared.h"

namespace {
// A texture name and the global pointer World_LoadTexture fills for it.
struct TextureSlot {
    const char* name;
    MipTexture** slot;
};

const TextureSlot kObjectTextures[] = {
    {"CHEAPERBOX", &g_texCheaperBox},   {"BUMPER", &g_texBumper},
    {"BUMPERB", &g_texBumperB},         {"CHEAPTETBUMPERS", &g_texCheapTetBumpers},
    {"CHEAPBUMPERS", &g_texCheapBumpers}, {"CHEAPBUMPERSB", &g_texCheapBumpersB},
    {"BARREL", &g_texBarrel},           {"KATHORBASE", &g_texCraftBase},
    {"KATHORARMS", &g_texCraftArms},    {"KATHORENGINES", &g_texCraftEngines},
    {"KATHORNOZZLES", &g_texCraftNozzles}, {"KATHORJAW", &g_texCraftJaw},
    {"KATHORCRANE", &g_texCraftCrane},  {"ENEMYSOCKET", &g_texEnemySocket},
    {"ENEMYBARREL", &g_texEnemyBarrel}, {"ENEMYBASE", &g_texEnemyBase},
    {"ENEMYARMS", &g_texEnemyArms},     {"ENEMYMOUNT", &g_texEnemyMount},
    {"ENEMYENGINES", &g_texEnemyEngines},
};
const TextureSlot kRetrieverTextures[] = {
    {"RETRIEVERTOP", &g_texRetrieverTop},
    {"RETRIEVERSKIRT", &g_texRetrieverSkirt},
    {"MAGNET", &g_texMagnet},
    {"DUMPSTER", &g_texDumpster},
};
}  // namespace

// Stops at the first failed load and returns 0; textures loaded before it stay in their slots.
int InstantWorld_LoadObjectTextures(int withBrick, int withRetrieverSet) {
    if (withBrick && !World_LoadTexture("BRICK", &g_texBrick)) return 0;
    for (const TextureSlot& t : kObjectTextures)
        if (!World_LoadTexture(t.name, t.slot)) return 0;
    if (withRetrieverSet)
        for (const TextureSlot& t : kRetrieverTextures)
            if (!World_LoadTexture(t.name, t.slot)) return 0;
    return 1;
}

void InstantWorld_LoadSounds(int startIndex) {
    World_LoadStandardPlaylist(startIndex);
    World_LoadEffectSounds();
    World_LoadCommonSounds();
}

void InstantWorld_BeginRender(GfxDevice* device, double viewer[3], const double* dustViewer) {
    for (int i = 0; i < 3; ++i) viewer[i] = g_playerCraft->position[i];
    World_DrawBackdrop(device, World_SceneLightPoint(), dustViewer ? dustViewer : viewer);
}

void InstantWorld_NewSingles(double craftRange) {
    g_spaceDust = new SpaceDust;
    const double origin[3] = {0.0, 0.0, 0.0};
    g_cueBall = new CueBall(origin);
    g_playerCraft = new PlayerCraft(g_cueBall, g_displaySettings.detailRadius, g_craftStartPos, craftRange);
}

// Each pointer is nulled after its delete, so a second call deletes nothing.
void InstantWorld_DeleteSingles() {
    delete g_cueBall;
    g_cueBall = nullptr;
    delete g_playerCraft;
    g_playerCraft = nullptr;
    delete g_spaceDust;
    g_spaceDust = nullptr;
}
