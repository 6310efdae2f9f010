/*
 * Runs the parts that every campaign mission shares, driven by one MissionConstants record per
 * mission. Mission_SetUp resets the module's state, then loads textures and sounds, then creates
 * the cue ball and both crafts. Update, intro update and render check built() first, and the
 * render calls the mission's script between the sky and the objects. Clean-up deletes what set-up
 * loaded and resets the module again. Between set-up and render, the guide-slot arrays carry the
 * halo settings from the mission to the cue ball's draw, while IntroKeys and Mission_OrbitEye fill
 * the two fly-by camera paths key by key.
 */
#include "worlds/mission_frame.h"

#include <cmath>

#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "platform/gfx.h"
#include "playerdata/roster.h"
#include "playerdata/settings.h"
#include "shell/sound.h"
#include "worlds/camera_path.h"
#include "worlds/countdown_clock.h"
#include "worlds/instant_world.h"
#include "worlds/objective_group.h"
#include "worlds/voice_queue.h"
#include "worlds/world.h"
#include "worlds/world_runner.h"
#include "worlds/world_shared.h"

// These are global arrays, so every slot starts all zero until Mission_SetGuideSlot or
// Mission_SetGuideTarget writes it.
double g_guideTarget[GUIDE_SLOTS][3];
double g_guideNearDistance[GUIDE_SLOTS];
double g_guideFarDistance[GUIDE_SLOTS];
double g_guideAxisScale[GUIDE_SLOTS][3];

namespace {
// Every slot index that comes in from a caller is checked here; a bad index makes the call do
// nothing instead of writing past the arrays.
bool validSlot(int slot) { return slot >= 0 && slot < GUIDE_SLOTS; }

// Nothing of a mission whose set-up stopped before its cue ball and crafts were made is touched.
bool built() { return g_cueBall && g_playerCraft; }

// The shared counts and the retriever count are zeroed before the module's own reset runs; a
// record with no counts or no reset function skips that part.
void resetModule(const MissionConstants& m) {
    if (m.counts) *m.counts = WorldObjectCounts{};
    g_retrieverCount = 0;
    if (m.resetState) m.resetState();
}
}  // namespace

void Mission_SetGuideSlot(int slot, double nearDistance, double farDistance, double scale) {
    if (!validSlot(slot)) return;
    g_guideNearDistance[slot] = nearDistance;
    g_guideFarDistance[slot] = farDistance;
    for (double& s : g_guideAxisScale[slot]) s = scale;
}

void Mission_SetGuideTarget(int slot, double x, double y, double z) {
    if (!validSlot(slot)) return;
    g_guideTarget[slot][0] = x;
    g_guideTarget[slot][1] = y;
    g_guideTarget[slot][2] = z;
}

int Mission_SetUp(const MissionConstants& m) {
    // The counts, lists and groups first: a set-up that stops below must leave nothing that the
    // clean-up, which follows at once, could take for objects of this load.
    resetModule(m);

    World_ClearTextureList();
    char sky[96];
    if (!World_LoadTexture(World_SkyName(sky, sizeof sky, m.sky, 4), &g_texSky)) return 0;
    if (!InstantWorld_LoadObjectTextures(1, 1)) return 0;

    World_LoadStandardPlaylist(m.playlistStart);
    World_LoadEffectSounds();

    g_introVoiceSound = Sound_Load(m.briefing);
    VoiceQueue_Reset();
    // A track index outside the loaded playlist gives SOUND_NONE instead of reading past the
    // playlist array.
    g_introMusicSound = m.introMusicTrack >= 0 && m.introMusicTrack < g_musicTrackCount
                            ? g_musicPlaylist[m.introMusicTrack]
                            : SOUND_NONE;
    g_introVoiceVolume = m.briefingVolume;
    g_introMusicVolume = 30;
    // Voice messages beyond VOICE_SLOTS are not loaded. Mission 5's four messages fill slots 0 to
    // 3, matching its Message enum, so MSG_COMPLETE is slot 3.
    for (int i = 0; i < m.messageCount && i < VOICE_SLOTS; ++i) g_voiceSlots[i] = Sound_Load(m.messages[i]);
    World_LoadCommonSounds();

    g_spaceDust = new SpaceDust;
    // The cue ball is created before the crafts because each PlayerCraft is given the cue ball
    // pointer.
    g_cueBall = new CueBall(m.cueStart);
    const int detail = g_displaySettings.detailRadius;
    g_playerCraft = new PlayerCraft(g_cueBall, detail, m.craftStart, m.craftRange);
    // The intro craft always gets a range of 28000, whatever the mission's craftRange is.
    g_introCraft = new PlayerCraft(g_cueBall, detail, m.introCraftStart, 28000.0);
    return 1;
}

void Mission_Update(const MissionConstants& m) {
    if (!built()) return;
    World_UpdateObjects(World_ObjectsOf(*m.counts), 1);
    VoiceQueue_Update();
}

void Mission_UpdateIntro(const MissionConstants& m) {
    if (!built()) return;
    World_UpdateIntroObjects(World_ObjectsOf(*m.counts), g_introEye);
}

const double* Mission_Eye() {
    if (g_introRunning || !g_playerCraft) return g_introEye;
    return g_playerCraft->position;
}

void Mission_Render(GfxDevice* device, const MissionConstants& m, void (*script)(GfxDevice* device)) {
    if (!built()) return;
    if (g_introRunning)
        World_PlaceLight(g_introEye[0], g_introEye[1], g_introEye[2]);
    else
        World_PlaceSceneLight();
    // The view matrix comes from the player craft even during the intro.
    device->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_playerCraft->viewMatrix);
    if (g_displaySettings.nebulaOn) World_DrawSky(device);

    // The script runs after the sky and before the objects, so its guide writes and group updates
    // take effect within the same frame.
    if (script) script(device);

    const double* eye = Mission_Eye();
    if (!g_displaySettings.nebulaOn) SpaceDust_Draw(device, eye);
    World_RenderObjects(device, World_ObjectsOf(*m.counts), eye, g_playerCraft->detailRadius);
    PlayerCraft* shown = g_introRunning && g_introCraft ? g_introCraft : g_playerCraft;
    shown->Render(device);
}

void Mission_CleanUp(const MissionConstants& m) {
    World_ReleaseTextures();
    Sound_ReleaseAll();
    if (m.counts) World_DeleteObjects(*m.counts);
    InstantWorld_DeleteSingles();
    delete g_introCraft;
    g_introCraft = nullptr;
    // Mission 5 sets stopsClock, so leaving it stops any countdown its inner structure started.
    if (m.stopsClock) g_countdownClock.active = 0;
    // The module's lists point into what was just deleted.
    resetModule(m);
}

void Mission_DrawCueBall(GfxDevice* device, const double target[3], double nearDistance, double farDistance,
                         const double scale[3]) {
    if (g_cueBall) g_cueBall->Render(device, 1, target, nearDistance, farDistance, scale);
}

// Mission 5's last stage passes a factor of 1000, which turns slot 0's distances of 1200 and 2400
// into 1.2 million and 2.4 million.
void Mission_DrawCueBallGuided(GfxDevice* device, int targetSlot, int distanceSlot, double distanceFactor) {
    if (!validSlot(targetSlot) || !validSlot(distanceSlot)) return;
    Mission_DrawCueBall(device, g_guideTarget[targetSlot], g_guideNearDistance[distanceSlot] * distanceFactor,
                        g_guideFarDistance[distanceSlot] * distanceFactor, g_guideAxisScale[distanceSlot]);
}

// The search starts at the squared limit, so with the default 1e9 only positions closer than about
// 31,623 units can be found.
GuideSearch::GuideSearch(double limit2) : bestDistance2_(limit2), best_{0.0, 0.0, 0.0}, found_(false) {}

void GuideSearch::Consider(const double position[3]) {
    if (!g_cueBall) return;
    const double d2 = Geometry_Distance2(position, g_cueBall->position);
    // Because only a strictly smaller distance replaces the best, of two candidates at equal
    // distance the first one offered wins.
    if (d2 >= bestDistance2_) return;
    bestDistance2_ = d2;
    for (int i = 0; i < 3; ++i) best_[i] = position[i];
    found_ = true;
}

void GuideSearch::WriteSlot(int slot) const {
    if (!found_ || !validSlot(slot)) return;
    for (int i = 0; i < 3; ++i) g_guideTarget[slot][i] = best_[i];
}

// For Mission 5's group this counts 8 boxes, 1 lattice and 6 pyramids, so the result is at most
// 15.
int Mission_GroupFinished(const ObjectiveGroup& g) {
    int n = 0;
    for (int i = g.boxFirst; i < g.boxEnd; ++i) n += WorldObjects_Finished(OBJECTIVE_BOX, i);
    for (int i = g.latticeFirst; i < g.latticeEnd; ++i) n += WorldObjects_Finished(OBJECTIVE_LATTICE, i);
    for (int i = g.pyramidFirst; i < g.pyramidEnd; ++i) n += WorldObjects_Finished(OBJECTIVE_PYRAMID, i);
    return n;
}

void Mission_RunGroup(ObjectiveGroup* group, int finished) {
    // The old count is saved before it is overwritten, so ObjectiveGroup_Update sees both this
    // frame's count and the last one.
    group->finishedLastFrame = group->finished;
    group->finished = finished;
    ObjectiveGroup_Update(group);
}

void Mission_Complete(const MissionConstants& m) {
    if (m.completeMessage >= 0 && m.completeMessage < VOICE_SLOTS) VoiceQueue_Request(m.completeMessage);
    g_worldComplete = 1;
    // Mission 5's progress is 0, so completing it leaves the roster untouched.
    if (m.progress > 0 && g_playerRoster.activeMission < m.progress) g_playerRoster.activeMission = m.progress;
}

IntroKeys::IntroKeys() : count_(0) {}

void IntroKeys::Add(uint32_t timeMs, const double eye[3], const double target[3]) {
    // A dropped key does not advance count_, so later Eye and Time calls only see keys that were
    // actually written.
    if (!g_introEyePath || !g_introTargetPath || count_ >= CAMERA_PATH_KEYS) return;
    g_introEyePath->keyTimes[count_] = timeMs;
    g_introTargetPath->keyTimes[count_] = timeMs;
    for (int i = 0; i < 3; ++i) {
        g_introEyePath->keyPositions[count_][i] = eye[i];
        g_introTargetPath->keyPositions[count_][i] = target[i];
    }
    ++count_;
}

// Mission 5 works out its run starts from these indices: keys 0 to 2 come first and the first run
// adds keys 3 to 38, so Time(38) is that run's last key.
const double* IntroKeys::Eye(int k) const {
    static const double kNone[3] = {0.0, 0.0, 0.0};
    if (!g_introEyePath || k < 0 || k >= count_) return kNone;
    return g_introEyePath->keyPositions[k];
}

uint32_t IntroKeys::Time(int k) const {
    if (!g_introEyePath || k < 0 || k >= count_) return 0;
    return g_introEyePath->keyTimes[k];
}

void IntroKeys::Finish() {
    if (g_introEyePath) g_introEyePath->keyCount = count_;
    if (g_introTargetPath) g_introTargetPath->keyCount = count_;
}

// With s = 1 and all angles 0 the eye comes back unchanged, while s = 0.5 halves its distance to
// the pivot. Mission 5 always starts from the run's base eye and scales the parameters by k, so
// the steps do not compound.
void Mission_OrbitEye(const double eye[3], const double pivot[3], double s, double b, double c, double a,
                      double out[3]) {
    const double x = eye[0] - pivot[0], y = eye[1] - pivot[1], z = eye[2] - pivot[2];
    const double x1 = x * s;
    const double y1 = (y * std::cos(b) - z * std::sin(b)) * s;
    const double z1 = (y * std::sin(b) + z * std::cos(b)) * s;
    const double x2 = x1 * std::cos(c) + y1 * std::sin(c);
    const double y2 = y1 * std::cos(c) - x1 * std::sin(c);
    const double z2 = z1;
    out[0] = pivot[0] + x2 * std::cos(a) + z2 * std::sin(a);
    out[1] = pivot[1] + y2;
    out[2] = pivot[2] + z2 * std::cos(a) - x2 * std::sin(a);
}
