// What every world module does the same way: its texture list and the loading and release of its
// textures, the sky's folder by background resolution, the music playlist, the effect sounds of
// every world, the sky sphere and the space dust. A world's own module calls these from its
// set-up, render and clean-up.
#pragma once
#include <cstddef>

class GfxDevice;
struct MipTexture;

constexpr int WORLD_TEXTURE_SLOTS = 100;
constexpr int MUSIC_TRACK_SLOTS = 8;

// Every texture the running world loaded, in load order; the clean-up releases exactly these.
extern MipTexture* g_worldTextureList[WORLD_TEXTURE_SLOTS];
extern int g_worldTextureCount;

// The world's music tracks (sound handles), their number and the one now due; the world update
// plays them one after the other (g_worldMusicSound is the one playing).
extern int g_musicPlaylist[MUSIC_TRACK_SLOTS];
extern int g_musicTrackCount;
extern int g_musicTrackIndex;

// Set when a set-up stopped early on a texture that could not be loaded or made resident; the
// runner then cleans the world up at once and nothing of it runs. Cleared before every set-up.
extern int g_worldSetUpStopped;

// The space dust: it has no data of its own; every set-up makes one and SpaceDust_Draw draws it.
struct SpaceDust {};
extern SpaceDust* g_spaceDust;

// Empties the texture list (all entries cleared, count 0). The first step of every set-up's
// textures.
void World_ClearTextureList();

// Loads the texture `name` (levels "%s%d.bmp") into *slot, makes it resident on the display's
// device and appends it to the texture list. A missing level 0 shows the "Mipmap" box on the
// launcher window; a device that refuses it shows nothing. Either way g_worldSetUpStopped is set,
// 0 is returned and the set-up must stop at once. 1 when the texture is ready.
int World_LoadTexture(const char* name, MipTexture** slot);

// "BackGrounds/Low/<sky>" .. "BackGrounds/VeryHigh/<sky>" chosen by the display settings'
// background resolution 0 .. 3 among the first `setCount` folders (a world whose sky has three
// sets uses the third for resolution 3). Writes at most `size` bytes; returns out.
char* World_SkyName(char* out, size_t size, const char* sky, int setCount);

// Releases every texture of the list (device texture, level pictures, the record itself), empties
// the list and sets every shared texture slot to none. The first step of every clean-up.
void World_ReleaseTextures();

// The music: the tracks loaded in order into the playlist (at most MUSIC_TRACK_SLOTS), the index
// set to `startIndex` and g_worldMusicSound to that track (not started).
void World_LoadPlaylist(const char* const* files, int count, int startIndex);

// The playlist of the instant-action worlds, the arena and the missions: "system.voc",
// "andromeda.voc", "motherb.voc" and "vortex.voc", from `startIndex`.
void World_LoadStandardPlaylist(int startIndex);

// The effect sounds of every world: the cue-hits-red, craft shot, second craft shot, enemy shot
// and craft-hits-cue pools (each a load and three duplicates), then the eight red-to-red sounds.
void World_LoadEffectSounds();

// The sky sphere in the world's sky texture, white, with the linear mip filter.
void World_DrawSky(GfxDevice* device);

// The space dust seen from `viewer`: fully visible near the origin, faded out by 50,000.
void SpaceDust_Draw(GfxDevice* device, const double viewer[3]);

// ---- What the worlds do to their objects in the same way ------------------------------------

// The entries of the object tables a world updates and draws, as half-open index ranges
// [first, end). A world with one stage at a time names only that stage's entries. Interceptor
// shots are tested against the cue ball over their own range, so that a world can switch the
// interceptors off and still let the shots already flying hit the ball.
struct WorldObjectSet {
    int boxFirst, boxEnd;
    int latticeFirst, latticeEnd;
    int pyramidFirst, pyramidEnd;
    int interceptorFirst, interceptorEnd;
    int shotFirst, shotEnd;
    int retrieverEnd;  // from entry 0
    int dumpsterEnd, pickupEnd, checkpointEnd;  // from entry 0
};

// The filled entries of each object table of a world that fills its tables from the first entry
// (the retrievers are counted in the shared g_retrieverCount).
struct WorldObjectCounts {
    int ballBoxes, lattices, pyramids, interceptors, dumpsters, pickups, checkpoints;
};

// Every filled entry of all eight tables, by the counts (and g_retrieverCount).
WorldObjectSet World_ObjectsOf(const WorldObjectCounts& counts);

// Deletes every object the counts (and g_retrieverCount) say exists, lattices and pyramids with
// their elements, nulls their entries and zeroes the counts. Safe on counts of a set-up that
// stopped early: empty entries are skipped.
void World_DeleteObjects(WorldObjectCounts& counts);

// The one point light at p, set on the device's light.
void World_PlaceLight(double x, double y, double z);
// What a scene draws before its objects: the light at `light`, the player craft's view, the sky
// (nebula on), the cue ball with its guide off, and (nebula off) the space dust seen from
// `dustViewer`.
void World_DrawBackdrop(GfxDevice* device, const double light[3], const double dustViewer[3]);
// The point that lights a world scene: the cue ball, or its anchor while it is towed or dumped
// (the ball is drawn there). Null without a cue ball.
const double* World_SceneLightPoint();
// The one point light at World_SceneLightPoint(). Nothing without a cue ball.
void World_PlaceSceneLight();

// The play update in the common order: the craft, the interceptors, the cue ball's collisions
// (only while the craft is engaged when engagedOnly is set), the cue ball, the lattices and
// pyramids, the ball boxes, then the retrievers, dumpsters, pickups and beacons. Nothing without
// a cue ball and a craft.
void World_UpdateObjects(const WorldObjectSet& set, int engagedOnly);

// The same order with the collisions every frame, except that each interceptor's shots meet the
// cue ball right after that interceptor's own update (the set's shot range is not used), so that
// a shot fired in this update can hit the ball before the next interceptor moves.
void World_UpdateObjectsShotsAfterEach(const WorldObjectSet& set);

// The same without the craft, which the caller has updated: the interceptors, the cue ball's
// collisions when `collide` is set, the cue ball and the rest in the common order.
void World_UpdateObjectsAfterCraft(const WorldObjectSet& set, int collide);

// The update of a fly-by: only the cue ball, the lattices and pyramids (seen from `viewer`), the
// ball boxes (measured from `viewer` in place of the cue ball), the pickups and the beacons move.
// No craft, interceptor, retriever or dumpster moves and nothing collides. Nothing without a cue
// ball and a craft.
void World_UpdateIntroObjects(const WorldObjectSet& set, const double viewer[3]);

// The objects of the set seen from eye: lattices, pyramids, ball boxes, retrievers, dumpsters,
// pickups, the interceptors, then the beacons.
void World_RenderObjects(GfxDevice* device, const WorldObjectSet& set, const double eye[3], int detailRadius);

// The sky sphere drawn in a texture of the world's own (World_DrawSky uses g_texSky).
void World_DrawSkyTexture(GfxDevice* device, MipTexture* texture);
