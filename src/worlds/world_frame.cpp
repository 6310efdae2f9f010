/*
 * Per-world services shared by the worlds. A texture list records everything a world loads so one
 * pass can free it. Other services load the playlist and effect sounds, draw the sky, space dust
 * and light, and update, render and delete the object tables over index ranges held in a
 * WorldObjectSet. Loaders raise g_worldSetUpStopped on failure instead of aborting. The update
 * helpers return without doing anything unless both the cue ball and the player craft exist, and
 * every range is clipped to the table size before use.
 */
#include "worlds/world_frame.h"

#include <cmath>
#include <cstdio>

#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"
#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/checkpoint_beacon.h"
#include "objects/cue_ball.h"
#include "objects/dumpster.h"
#include "objects/interceptor.h"
#include "objects/player_craft.h"
#include "objects/retriever.h"
#include "objects/spare_pickup.h"
#include "platform/display.h"
#include "playerdata/settings.h"
#include "shell/game.h"
#include "shell/miptexture.h"
#include "shell/render.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "shell/winmain.h"
#include "worlds/world_shared.h"

MipTexture* g_worldTextureList[WORLD_TEXTURE_SLOTS];
int g_worldTextureCount;
int g_musicPlaylist[MUSIC_TRACK_SLOTS];
int g_musicTrackCount;
int g_musicTrackIndex;
int g_worldSetUpStopped;
SpaceDust* g_spaceDust;

namespace {
// World_ReleaseTextures sets each of these shared pointers to null after deleting the listed
// textures, so none is left pointing at a deleted one.
MipTexture** const kSharedSlots[] = {
    &g_texSky,          &g_texBrick,        &g_texCheaperBox,    &g_texBumper,       &g_texBumperB,
    &g_texCheapTetBumpers, &g_texCheapBumpers, &g_texCheapBumpersB, &g_texBarrel,   &g_texCraftBase,
    &g_texCraftArms,    &g_texCraftEngines, &g_texCraftNozzles,  &g_texCraftJaw,     &g_texCraftCrane,
    &g_texEnemySocket,  &g_texEnemyBarrel,  &g_texEnemyBase,     &g_texEnemyArms,    &g_texEnemyMount,
    &g_texEnemyEngines, &g_texRetrieverTop, &g_texRetrieverSkirt, &g_texMagnet,      &g_texDumpster,
};

// Sets only r, g and b. Alpha keeps its value, which lets SpaceDust_Draw set and later zero alpha
// itself.
void setWhite(D3DCOLORVALUE& c) { c.r = c.g = c.b = 1.0f; }

void commitMaterial() {
    // Without a material object the descriptor changes but nothing is applied to the device.
    if (g_material) g_material->SetMaterial(&g_materialDesc);
}
}  // namespace

void World_ClearTextureList() {
    // Only forgets the pointers; the textures themselves are freed by World_ReleaseTextures.
    for (MipTexture*& t : g_worldTextureList) t = nullptr;
    g_worldTextureCount = 0;
}

int World_LoadTexture(const char* name, MipTexture** slot) {
    *slot = nullptr;
    // A list that is full could not be released again: no world comes near it.
    if (g_worldTextureCount >= WORLD_TEXTURE_SLOTS || FAILED(MipTexture_LoadOrWarn(name, slot, g_launcherWindow))) {
        // The flag stays set; nothing in this file clears it.
        g_worldSetUpStopped = 1;
        return 0;
    }
    // Listed before it is made resident, so that the clean-up frees it even when the device refuses.
    g_worldTextureList[g_worldTextureCount++] = *slot;
    // With no framework a null device is passed to Restore.
    if (FAILED(MipTexture::Restore(*slot, g_framework ? g_framework->GetD3DDevice() : nullptr))) {
        g_worldSetUpStopped = 1;
        return 0;
    }
    return 1;
}

char* World_SkyName(char* out, size_t size, const char* sky, int setCount) {
    static const char* const kSets[4] = {"Low", "Medium", "High", "VeryHigh"};
    int set = g_displaySettings.backgroundResolution;
    // Clamps the setting to the sets this sky has and to the four names. Setting 3 with setCount 2
    // gives set 1, "BackGrounds/Medium/<sky>". A setCount of 0 gives -1, then 0.
    if (set > setCount - 1) set = setCount - 1;
    if (set > 3) set = 3;
    if (set < 0) set = 0;
    // A buffer too small for the path truncates it; snprintf still terminates it when size is
    // above 0.
    std::snprintf(out, size, "BackGrounds/%s/%s", kSets[set], sky);
    return out;
}

void World_ReleaseTextures() {
    // Each texture's surface and bitmaps are released before the object is deleted. The second
    // bound keeps a count above the array's size from reading past it.
    for (int i = 0; i < g_worldTextureCount && i < WORLD_TEXTURE_SLOTS; ++i) {
        MipTexture* t = g_worldTextureList[i];
        MipTexture::ReleaseSurface(t);
        MipTexture::DeleteBitmaps(t);
        delete t;
    }
    World_ClearTextureList();
    for (MipTexture** slot : kSharedSlots) *slot = nullptr;
}

void World_LoadPlaylist(const char* const* files, int count, int startIndex) {
    g_musicTrackCount = 0;
    // Files beyond MUSIC_TRACK_SLOTS are dropped.
    for (int i = 0; i < count && g_musicTrackCount < MUSIC_TRACK_SLOTS; ++i)
        g_musicPlaylist[g_musicTrackCount++] = Sound_Load(files[i]);
    g_musicTrackIndex = startIndex;
    // g_musicTrackIndex keeps startIndex even when it is out of range, while the current music
    // becomes SOUND_NONE. With the standard four tracks, start 2 selects motherb.voc.
    g_worldMusicSound = (startIndex >= 0 && startIndex < g_musicTrackCount) ? g_musicPlaylist[startIndex] : SOUND_NONE;
}

void World_LoadStandardPlaylist(int startIndex) {
    static const char* const kTracks[] = {"system.voc", "andromeda.voc", "motherb.voc", "vortex.voc"};
    World_LoadPlaylist(kTracks, 4, startIndex);
}

void World_LoadEffectSounds() {
    struct Pool {
        const char* file;
        int* handles;
    };
    const Pool pools[] = {
        {"que2red1.voc", g_sndCueHitsRed}, {"kathorshot.voc", g_sndCraftShot},
        {"kathorshot2.voc", g_sndCraftShot2}, {"enemyshot.voc", g_sndEnemyShot},
        {"kathor2que.voc", g_sndCraftHitsCue},
    };
    // Index 0 holds the loaded sound and indexes 1 to 3 duplicates of it, so each handle array
    // must hold at least four entries.
    for (const Pool& p : pools) {
        p.handles[0] = Sound_Load(p.file);
        for (int i = 1; i < 4; ++i) p.handles[i] = Sound_Duplicate(p.handles[0]);
    }
    for (int i = 0; i < 8; ++i) {
        char file[32];
        // Produces red2red1.voc through red2red8.voc into g_sndRedToRed[0..7].
        std::snprintf(file, sizeof file, "red2red%d.voc", i + 1);
        g_sndRedToRed[i] = Sound_Load(file);
    }
}

void World_DrawSky(GfxDevice* device) { World_DrawSkyTexture(device, g_texSky); }

void World_DrawSkyTexture(GfxDevice* device, MipTexture* texture) {
    setWhite(g_materialDesc.diffuse);
    setWhite(g_materialDesc.ambient);
    setWhite(g_materialDesc.specular);
    setWhite(g_materialDesc.emissive);
    commitMaterial();
    // A null texture pointer unbinds stage 0, so the sphere is drawn untextured.
    device->SetTexture(0, texture ? texture->texture : nullptr);
    device->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_identityMatrix);
    // The linear mip filter stays set on stage 0 after this draw.
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);
    device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, g_nebulaSphereVertices, NEBULA_SPHERE_VERTEX_COUNT,
                                 g_nebulaSphereIndices, NEBULA_SPHERE_INDEX_COUNT, 0);
}

void SpaceDust_Draw(GfxDevice* device, const double viewer[3]) {
    device->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 1);
    device->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);

    const double x = viewer[0], y = viewer[1], z = viewer[2];
    // Opacity falls with the viewer's distance r from the origin. r = 25000 gives d = 0.5^3 =
    // 0.125 and alpha 0.875; at r = 50000, d reaches 1 and the dust is invisible.
    double d = std::pow(0.00002 * std::sqrt(x * x + y * y + z * z + 10.0), 3.0);
    if (d > 1.0) d = 1.0;
    if (d < 0.0) d = 0.0;

    setWhite(g_materialDesc.diffuse);
    setWhite(g_materialDesc.ambient);
    setWhite(g_materialDesc.specular);
    setWhite(g_materialDesc.emissive);
    // Only the diffuse and emissive alphas carry the fade.
    g_materialDesc.diffuse.a = static_cast<float>(1.0 - d);
    g_materialDesc.emissive.a = static_cast<float>(1.0 - d);
    commitMaterial();

    device->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_identityMatrix);
    device->SetTexture(0, g_texBrick ? g_texBrick->texture : nullptr);
    device->DrawPrimitive(D3DPT_POINTLIST, D3DFVF_VERTEX, g_spaceDustVertices, SPACE_DUST_VERTEX_COUNT, 0);

    // Blending is switched off and both alphas are zeroed after the draw. The source and
    // destination blend factors stay set.
    device->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 0);
    g_materialDesc.diffuse.a = 0.0f;
    g_materialDesc.emissive.a = 0.0f;
    commitMaterial();
}

void World_PlaceLight(double x, double y, double z) {
    Display_InitLight(&g_lightDesc, D3DLIGHT_POINT, static_cast<float>(x), static_cast<float>(y),
                      static_cast<float>(z));
    if (g_light) g_light->SetLight(&g_lightDesc);
}

void World_DrawBackdrop(GfxDevice* device, const double light[3], const double dustViewer[3]) {
    World_PlaceLight(light[0], light[1], light[2]);
    // Without a craft, the view transform from the previous frame stays in effect.
    if (g_playerCraft) device->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_playerCraft->viewMatrix);
    // Exactly one of the sky and the space dust is drawn, chosen by nebulaOn; the cue ball is
    // drawn between them.
    if (g_displaySettings.nebulaOn) World_DrawSky(device);
    const double origin[3] = {0.0, 0.0, 0.0};
    const double unit[3] = {1.0, 1.0, 1.0};
    if (g_cueBall) g_cueBall->Render(device, 0, origin, 10.0, 100.0, unit);
    if (!g_displaySettings.nebulaOn) SpaceDust_Draw(device, dustViewer);
}

const double* World_SceneLightPoint() {
    if (!g_cueBall) return nullptr;
    // A free ball carries the light; otherwise its anchor does. Without a ball this returns null,
    // and World_PlaceSceneLight then leaves the light where it was.
    return g_cueBall->towState == CUEBALL_FREE ? g_cueBall->position : g_cueBall->anchor;
}

void World_PlaceSceneLight() {
    if (const double* p = World_SceneLightPoint()) World_PlaceLight(p[0], p[1], p[2]);
}

namespace {
// A range clipped to the table, so that a bad count never reads past it.
int clip(int i) { return i < 0 ? 0 : (i > OBJECT_TABLE_SLOTS ? OBJECT_TABLE_SLOTS : i); }

// The objects after the craft's update: the interceptors (each one's shots against the ball right
// after it with shotsAfterEach), the collisions when `collide` is set, and the rest.
void updateAfterCraft(const WorldObjectSet& s, int collide, bool shotsAfterEach) {
    CueBall* ball = g_cueBall;
    PlayerCraft* craft = g_playerCraft;
    if (!ball || !craft) return;
    // Interceptors update first, against the ball's position and velocity before this frame's
    // collisions.
    for (int i = clip(s.interceptorFirst); i < clip(s.interceptorEnd); ++i)
        if (g_interceptors[i]) {
            g_interceptors[i]->Update(ball->position, ball->velocity, craft->detailRadius);
            if (shotsAfterEach) ball->CollideEnemyShots(g_interceptors[i]);
        }
    // With collide at 0, the ball skips every collision but all objects still update.
    if (collide) {
        if (!shotsAfterEach)
            for (int i = clip(s.shotFirst); i < clip(s.shotEnd); ++i)
                if (g_interceptors[i]) ball->CollideEnemyShots(g_interceptors[i]);
        for (int i = clip(s.boxFirst); i < clip(s.boxEnd); ++i)
            if (g_ballBoxes[i]) ball->CollideBallBox(g_ballBoxes[i]);
        for (int i = clip(s.latticeFirst); i < clip(s.latticeEnd); ++i)
            if (g_bumperLattices[i]) ball->CollideLattice(g_bumperLattices[i]);
        for (int i = clip(s.pyramidFirst); i < clip(s.pyramidEnd); ++i)
            if (g_bumperPyramids[i]) ball->CollidePyramid(g_bumperPyramids[i]);
    }
    // Collisions are applied before the ball's own update; bumpers and boxes update after it.
    ball->Update();
    for (int i = clip(s.latticeFirst); i < clip(s.latticeEnd); ++i)
        if (g_bumperLattices[i]) g_bumperLattices[i]->Update(craft->position);
    for (int i = clip(s.pyramidFirst); i < clip(s.pyramidEnd); ++i)
        if (g_bumperPyramids[i]) g_bumperPyramids[i]->Update(craft->position);
    for (int i = clip(s.boxFirst); i < clip(s.boxEnd); ++i)
        if (g_ballBoxes[i]) g_ballBoxes[i]->Update(ball, craft->shotSpeed);
    // Retrievers, dumpsters, pickups and checkpoints always start at index 0, since the set holds
    // only an end for them.
    for (int i = 0; i < clip(s.retrieverEnd); ++i)
        if (g_retrievers[i]) g_retrievers[i]->Update();
    for (int i = 0; i < clip(s.dumpsterEnd); ++i)
        if (g_dumpsters[i]) g_dumpsters[i]->Update();
    for (int i = 0; i < clip(s.pickupEnd); ++i)
        if (g_sparePickups[i]) g_sparePickups[i]->Update();
    for (int i = 0; i < clip(s.checkpointEnd); ++i)
        if (g_checkpoints[i]) g_checkpoints[i]->Update();
}
}  // namespace

void World_UpdateObjects(const WorldObjectSet& s, int engagedOnly) {
    if (!g_cueBall || !g_playerCraft) return;
    g_playerCraft->Update(g_cueBall);
    // Collisions run when engagedOnly is 0 or the craft is engaged.
    updateAfterCraft(s, !engagedOnly || g_playerCraft->engaged, false);
}

void World_UpdateObjectsShotsAfterEach(const WorldObjectSet& s) {
    if (!g_cueBall || !g_playerCraft) return;
    g_playerCraft->Update(g_cueBall);
    updateAfterCraft(s, 1, true);
}

// Skips the craft's update.
void World_UpdateObjectsAfterCraft(const WorldObjectSet& s, int collide) { updateAfterCraft(s, collide, false); }

void World_UpdateIntroObjects(const WorldObjectSet& s, const double viewer[3]) {
    CueBall* ball = g_cueBall;
    PlayerCraft* craft = g_playerCraft;
    if (!ball || !craft) return;
    // The ball updates without collisions. The bumpers see the viewer instead of the craft, and
    // interceptors, retrievers and dumpsters are not updated at all.
    ball->Update();
    for (int i = clip(s.latticeFirst); i < clip(s.latticeEnd); ++i)
        if (g_bumperLattices[i]) g_bumperLattices[i]->Update(viewer);
    for (int i = clip(s.pyramidFirst); i < clip(s.pyramidEnd); ++i)
        if (g_bumperPyramids[i]) g_bumperPyramids[i]->Update(viewer);
    WorldObject camera{};
    // Boxes update against a zero-initialised object whose position and start position are both
    // the viewer.
    for (int i = 0; i < 3; ++i) camera.position[i] = camera.startPosition[i] = viewer[i];
    for (int i = clip(s.boxFirst); i < clip(s.boxEnd); ++i)
        if (g_ballBoxes[i]) g_ballBoxes[i]->Update(&camera, craft->shotSpeed);
    for (int i = 0; i < clip(s.pickupEnd); ++i)
        if (g_sparePickups[i]) g_sparePickups[i]->Update();
    for (int i = 0; i < clip(s.checkpointEnd); ++i)
        if (g_checkpoints[i]) g_checkpoints[i]->Update();
}

void World_RenderObjects(GfxDevice* device, const WorldObjectSet& s, const double eye[3], int detailRadius) {
    // Bumpers and boxes render over clipped first-to-end ranges. The other kinds render from index
    // 0, with interceptors drawn after pickups and checkpoints drawn last.
    Object_RenderAll(g_bumperLattices, clip(s.latticeFirst), clip(s.latticeEnd), device, eye, detailRadius);
    Object_RenderAll(g_bumperPyramids, clip(s.pyramidFirst), clip(s.pyramidEnd), device, eye, detailRadius);
    Object_RenderAll(g_ballBoxes, clip(s.boxFirst), clip(s.boxEnd), device, eye, detailRadius);
    for (int i = 0; i < clip(s.retrieverEnd); ++i)
        if (g_retrievers[i]) g_retrievers[i]->Render(device, eye, detailRadius);
    for (int i = 0; i < clip(s.dumpsterEnd); ++i)
        if (g_dumpsters[i]) g_dumpsters[i]->Render(device, eye, detailRadius);
    for (int i = 0; i < clip(s.pickupEnd); ++i)
        if (g_sparePickups[i]) g_sparePickups[i]->Render(device, eye, detailRadius);
    for (int i = clip(s.interceptorFirst); i < clip(s.interceptorEnd); ++i)
        if (g_interceptors[i]) g_interceptors[i]->Render(device, eye, detailRadius);
    for (int i = 0; i < clip(s.checkpointEnd); ++i)
        if (g_checkpoints[i]) g_checkpoints[i]->Render(device, eye, detailRadius);
}

WorldObjectSet World_ObjectsOf(const WorldObjectCounts& n) {
    WorldObjectSet set{};
    set.boxEnd = n.ballBoxes;
    set.latticeEnd = n.lattices;
    set.pyramidEnd = n.pyramids;
    // All First fields stay 0 from the zero-initialisation, so the set covers every counted
    // object. The retriever end is read from g_retrieverCount at call time, so build the set after
    // adding retrievers.
    set.interceptorEnd = set.shotEnd = n.interceptors;
    set.retrieverEnd = g_retrieverCount;
    set.dumpsterEnd = n.dumpsters;
    set.pickupEnd = n.pickups;
    set.checkpointEnd = n.checkpoints;
    return set;
}

namespace {
template <typename T>
void deleteTable(T** table, int& count) {
    // Deletes and nulls the clipped range. The count then goes to 0 even when it exceeded the
    // table, and a null entry is deleted harmlessly.
    for (int i = 0; i < clip(count); ++i) {
        delete table[i];
        table[i] = nullptr;
    }
    count = 0;
}
}  // namespace

void World_DeleteObjects(WorldObjectCounts& n) {
    deleteTable(g_ballBoxes, n.ballBoxes);
    deleteTable(g_bumperLattices, n.lattices);
    deleteTable(g_bumperPyramids, n.pyramids);
    deleteTable(g_interceptors, n.interceptors);
    // The shared retriever count is zeroed along with the world's own counts.
    deleteTable(g_retrievers, g_retrieverCount);
    deleteTable(g_dumpsters, n.dumpsters);
    deleteTable(g_sparePickups, n.pickups);
    deleteTable(g_checkpoints, n.checkpoints);
}
