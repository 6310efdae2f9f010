// The tutorial's world: box 0 ahead of the cue ball with an interceptor above it, six more boxes in
// a row beyond, the craft behind the ball; the fly-by that circles them; the lesson clips, of which
// only the one being heard is kept in memory; and the drawing of whatever the script shows.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "objects/ball_box.h"
#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "worlds/camera_path.h"
#include "worlds/instant_world.h"
#include "worlds/tutorial.h"
#include "worlds/world.h"
#include "worlds/world_build.h"
#include "worlds/world_frame.h"
#include "worlds/world_modules.h"
#include "worlds/world_runner.h"
#include "worlds/world_shared.h"

int g_tutorialBoxCount;
int g_tutorialFirstBox;
int g_tutorialLastBox;
int g_tutorialInterceptorCount;
int g_tutorialActiveInterceptors;
double g_tutorialGuardPoints[TUTORIAL_GUARD_POINT_SLOTS][3];
int g_tutorialGuardPointIndex = -1;
int* g_tutorialCounters[TUTORIAL_COUNTER_SLOTS];
int g_tutorialCounterCount;
MipTexture* g_texTutorialClouds;
MipTexture* g_texTutorialBackground;
int g_tutorialClips[TUTORIAL_CLIP_ENTRIES];

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- Clips ------------------------------------------------------------------------------------

// The clips by lesson, step and part; lesson 4 step 0 part 1 repeats msg19b.
const char* const kClips[TUTORIAL_LESSONS][5][4] = {
    {{"msg0"}, {"msg1"}, {"msg2", "msg2b", "msg2c"}, {"msg3", "msg3b", "msg3c", "msg3d"}, {"msg4"}},
    {{"msg5"}, {"msg6", "msg6b"}, {"msg7"}, {"msg8", "msg8b", "msg8c", "msg8d"}, {"msg9"}},
    {{"msg10"}, {"msg11"}, {"msg12"}, {"msg13", "msg13b"}, {"msg14", "msg14b", "msg14c"}},
    {{"msg15"}, {"msg16"}, {"msg17"}, {"msg18"}, {"msg19", "msg19b"}},
    {{"msg20", "msg19b", "msg20c", "msg20d"}, {"msg21"}, {}, {}, {}},
};

// A file is read at most once a frame: a device that refuses buffers or a missing file then costs
// one quick try, never a frame full of them.
int g_clipReadsLeft = 1;

int currentEntry() {
    const int e = g_tutorialStep * 4 + g_tutorialPart;
    return e >= 0 && e < TUTORIAL_CLIP_ENTRIES ? e : -1;
}

// ---- Fly-by ---------------------------------------------------------------------------------

struct Vec {
    double x, y, z;
};
Vec of(const double p[3]) { return {p[0], p[1], p[2]}; }
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(Vec a, double k) { return {a.x * k, a.y * k, a.z * k}; }
Vec lerp(Vec a, Vec b, double v) { return a * (1.0 - v) + b * v; }

enum Turn { TURN_Y, TURN_Z, TURN_YZ };

Vec turn(Vec d, double a, Turn how) {
    const double c = std::cos(a), s = std::sin(a);
    switch (how) {
    case TURN_Y: return {d.x * c + d.z * s, d.y, d.z * c - d.x * s};
    case TURN_Z: return {d.x * c - d.y * s, d.x * s + d.y * c, d.z};
    default: {
        const double p = d.x * c + d.z * s;
        return {p * c - d.y * s, p * s + d.y * c, d.z * c - d.x * s};
    }
    }
}

struct Keys {
    CameraPath* eye;
    CameraPath* target;
    int count;
    uint32_t lastTime;
    Vec lastEye, lastTarget;

    void add(uint32_t t, Vec e, Vec g) {
        const double ep[3] = {e.x, e.y, e.z}, gp[3] = {g.x, g.y, g.z};
        eye->keyTimes[count] = target->keyTimes[count] = t;
        std::memcpy(eye->keyPositions[count], ep, sizeof ep);
        std::memcpy(target->keyPositions[count], gp, sizeof gp);
        ++count;
        lastTime = t;
        lastEye = e;
        lastTarget = g;
    }
};

// One of the eight nine-key segments: the eye circles a centre that moves from c0 to c1, at a
// distance that scales from scale0 by scaleSlope, looking from t0 toward t1.
struct Segment {
    uint32_t endMs;
    double stepAngle;
    Turn how;
    double scale0, scaleSlope;
    Vec c0, c1, t0, t1;
};

// The 87 keys of the eye and target paths, from the cue ball Q, the craft C and box 0 B as the
// set-up placed them; S is the craft's start.
void keyIntroPaths(CameraPath* eyePath, CameraPath* targetPath, Vec Q, Vec C, Vec B, Vec S) {
    Keys k{eyePath, targetPath, 0, 0, {}, {}};
    const Vec origin{0.0, 0.0, 0.0};
    k.add(0, S, origin);

    // Up from behind box 0, turning the look from the box to the ball.
    const Vec sb = S - B;
    const double R = std::sqrt(sb.x * sb.x + sb.y * sb.y + sb.z * sb.z);
    for (int i = 0; i < 3; ++i) {
        const double u = i / 2.0, a = (i + 1) * kPi / 32.0, r = R * (1.0 + 0.3 * u);
        k.add(k.lastTime + 2000, B + Vec{0.1 * r * std::sin(a), r * std::sin(a), -r * std::cos(a)}, lerp(B, Q, u));
    }
    // Round box 0, over and across.
    const Vec d3 = k.lastEye - B;
    for (int j = 0; j < 5; ++j) {
        const double a = (j + 1) * kPi / 32.0, b = 1.5 * a, c = 3.0 * a;
        const double y1 = d3.z * std::sin(b) + d3.y * std::cos(b);
        const double z1 = d3.z * std::cos(b) - d3.y * std::sin(b);
        const Vec d{d3.x * std::cos(c) + z1 * std::sin(c), y1, z1 * std::cos(c) - d3.x * std::sin(c)};
        k.add(k.lastTime + 2000, B + d, Q);
    }
    const Vec d8 = k.lastEye - k.lastTarget;
    for (int j = 0; j < 4; ++j) {
        const double c = 3.0 * (j + 1) * kPi / 32.0;
        const Vec d{d8.x * std::cos(c) + d8.y * std::sin(c), d8.y * std::cos(c) - d8.x * std::sin(c), d8.z};
        k.add(k.lastTime + 2000, B + d, Q);
    }

    const Segment segments[8] = {
        {28978, kPi / 16.0, TURN_Y, 1.0, -0.8, Q, C, Q, C},        // to the craft, closing in
        {30978, kPi / 32.0, TURN_Y, 1.0, 0.0, C, C, C, C},         // round the craft
        {32978, kPi / 24.0, TURN_Y, 1.0, 0.0, C, C, C, Q},         // turning to the ball
        {38741, kPi / 24.0, TURN_Y, 1.0, -0.5, Q, Q, Q, Q},        // round the ball
        {40663, kPi / 48.0, TURN_Y, 1.0, 0.5, Q, B, Q, B},         // on to the box
        {50178, 3.0 * kPi / 32.0, TURN_Z, 1.0, 0.5, B, B, B, B},   // round the box
        {56758, kPi / 24.0, TURN_YZ, 1.0, 0.0, B, Q, B, Q},        // back to the ball
        {66035, kPi / 8.0, TURN_Z, 1.0, 0.0, Q, Q, Q, Q},          // round the ball
    };
    for (const Segment& s : segments) {
        const Vec d = k.lastEye - k.lastTarget;
        uint32_t step = (s.endMs - k.lastTime) / 9u;
        if (step == 0) step = 25;
        const uint32_t from = k.lastTime;
        for (int j = 0; j < 9; ++j) {
            const double v = j / 8.0, a = (j + 1) * s.stepAngle;
            const Vec centre = lerp(s.c0, s.c1, v);
            k.add(from + static_cast<uint32_t>(j + 1) * step, centre + turn(d, a, s.how) * (s.scale0 + s.scaleSlope * v),
                  lerp(s.t0, s.t1, v));
        }
    }

    // Behind the craft, at the eye's own distance, looking at box 0; the last key is the run-out.
    const Vec end{S.x, S.y, S.z - CRAFT_EYE_OFFSET};
    k.add(70000, end, B);
    k.add(72000, end, B);
    eyePath->keyCount = targetPath->keyCount = k.count;
}

}  // namespace

WorldObjectSet Tutorial_ShownObjects() {
    WorldObjectSet set{};
    set.boxFirst = g_tutorialFirstBox;
    set.boxEnd = g_tutorialLastBox + 1;
    set.interceptorEnd = set.shotEnd = g_tutorialActiveInterceptors;
    return set;
}

// ---- Clips --------------------------------------------------------------------------------------

const char* Tutorial_ClipFile(int lesson, int step, int part) {
    static char path[64];
    if (lesson < 0 || lesson >= TUTORIAL_LESSONS || step < 0 || step > 4 || part < 0 || part > 3) return nullptr;
    const char* name = kClips[lesson][step][part];
    if (!name) return nullptr;
    std::strcpy(path, "voices/tutorial/");
    std::strcat(path, name);
    std::strcat(path, ".voc");
    return path;
}

void Tutorial_ReleaseClips() {
    Sound_Release(&g_introVoiceSound);
    for (int& clip : g_tutorialClips) Sound_Release(&clip);
}

void Tutorial_NewFrame() { g_clipReadsLeft = 1; }

void Tutorial_RetryClip() {
    const int e = currentEntry();
    if (e >= 0 && g_tutorialClips[e] == SOUND_FAILED) g_tutorialClips[e] = TUTORIAL_CLIP_UNLOADED;
}

void Tutorial_LoadClip() {
    const int current = currentEntry();
    if (current < 0 || g_tutorialClips[current] >= 0) return;
    // A failed try stands until the part starts again: its part runs silent meanwhile.
    if (g_tutorialClips[current] == SOUND_FAILED) return;

    Tutorial_ReleaseClips();
    for (int& clip : g_tutorialClips) clip = SOUND_NONE;
    for (int step = 0; step < 5; ++step)
        for (int part = 0; part < 4; ++part) {
            const char* file = Tutorial_ClipFile(g_tutorialLesson, step, part);
            if (!file) continue;
            int& entry = g_tutorialClips[step * 4 + part];
            entry = TUTORIAL_CLIP_UNLOADED;
            if (step * 4 + part != current || g_clipReadsLeft <= 0) continue;
            // One plain try: a failed clip waits for its part's next start, so nothing here ever
            // pauses the frame for the sound manager's retries.
            --g_clipReadsLeft;
            entry = Sound_ReadVoc(file);
            if (entry < 0) entry = SOUND_FAILED;
        }
}

// ---- The world module ---------------------------------------------------------------------------

void Tutorial_SetUp() {
    Tutorial_ResetScript();

    for (int& track : g_musicPlaylist) track = SOUND_NONE;
    g_worldMusicSound = SOUND_NONE;
    g_enteringInitials = 0;
    g_score = 0;

    // Nothing of an earlier run survives into this one: a set-up that stops at a texture is
    // cleaned up at once, and must find only what it made itself.
    g_tutorialBoxCount = g_tutorialInterceptorCount = g_tutorialActiveInterceptors = 0;
    g_tutorialFirstBox = g_tutorialLastBox = 0;
    g_retrieverCount = 0;
    g_tutorialGuardPointIndex = -1;
    g_tutorialCounterCount = 0;
    for (int*& c : g_tutorialCounters) c = nullptr;
    g_texTutorialClouds = g_texTutorialBackground = nullptr;
    g_cueBall = nullptr;
    g_playerCraft = g_introCraft = nullptr;
    g_spaceDust = nullptr;
    for (int& clip : g_tutorialClips) clip = SOUND_NONE;
    g_introVoiceSound = g_introMusicSound = SOUND_NONE;
    // The shared effects the tutorial does not load must not name slots that its own sounds
    // will take.
    World_ClearCommonSounds();

    // Textures: the sky is always the low set.
    World_ClearTextureList();
    if (!World_LoadTexture("BRICK", &g_texBrick)) return;
    if (!World_LoadTexture("BackGrounds/Low/BACKGROUND", &g_texSky)) return;
    if (!World_LoadTexture("BackGrounds/Low/BKCLOUDS", &g_texTutorialClouds)) return;
    if (!World_LoadTexture("BackGrounds/Low/BACKGROUND", &g_texTutorialBackground)) return;
    if (!InstantWorld_LoadObjectTextures(0, 0)) return;

    static const char* const kTracks[] = {"andromeda.voc", "vortex.voc"};
    World_LoadPlaylist(kTracks, 2, 1);
    World_LoadEffectSounds();
    g_sndDroneExplosion = Sound_Load("newersounds/drone explosion.voc");

    g_introVoiceSound = Sound_Load("voices/tutorial/Tutorial Briefing.voc");
    g_introMusicSound = g_musicPlaylist[0];
    g_introVoiceVolume = 90;
    g_introMusicVolume = 20;

    // Every guard point the interceptor reads stands where this run puts it.
    std::memset(g_tutorialGuardPoints, 0, sizeof g_tutorialGuardPoints);
    InstantWorld_NewSingles(32000.0);
    g_introCraft = new PlayerCraft(g_cueBall, g_displaySettings.detailRadius, g_craftStartPos, 28000.0);

    // Box 0, its guard point and the counter the interceptor watches.
    const double home[3] = {0.0, 0.0, 200.0};
    World_NewGuardPoint(g_tutorialGuardPoints, TUTORIAL_GUARD_POINT_SLOTS, g_tutorialGuardPointIndex, home);
    BallBox* box0 = World_AddBox(g_tutorialBoxCount, home, 2.0f, 0.0f, 0, 96);
    World_NewCounter(g_tutorialCounters, g_tutorialCounterCount, &box0->convertedCount);

    // The interceptor above box 0: it falls when every ball of the box is converted.
    const double above[3] = {box0->position[0], box0->position[1] + 200.0, box0->position[2]};
    InterceptorParams p = World_GuardParams(above, &g_tutorialGuardPoints[0], 8, 4.0f);
    p.fireWindow = 10;
    p.predictiveGuarding = 0;
    p.fireRamp = TriggerList{0, g_tutorialCounters, 8, 8 * box0->ballCount};
    p.rampMaximum = 1.0f;
    p.destroy = TriggerList{1, g_tutorialCounters, 1, box0->ballCount};
    p.intensity = 1.0f;
    World_AddInterceptor(g_tutorialInterceptorCount, p);

    // The row of six, each a hue further round the wheel.
    float hue = 1.0f;
    for (int k = 1; k <= 6; ++k) {
        const double at[3] = {0.0, 0.0, 1200.0 * k - 600.0};
        World_AddBox(g_tutorialBoxCount, at, 2.0f, hue, 4, 96);
        hue += 1.0f;
        if (hue >= 6.0f) hue -= 6.0f;
    }

    if (g_introEyePath && g_introTargetPath)
        keyIntroPaths(g_introEyePath, g_introTargetPath, of(g_cueBall->position), of(g_playerCraft->position),
                      of(box0->position), of(g_craftStartPos));
}

void Tutorial_UpdateIntro() {
    const double origin[3] = {0.0, 0.0, 0.0};
    World_UpdateIntroObjects(Tutorial_ShownObjects(), origin);
}

void Tutorial_Render(GfxDevice* device) {
    if (g_menuMode || !g_playerCraft || !g_cueBall) return;
    double viewer[3] = {0.0, 0.0, 0.0};
    if (g_introRunning) {
        // The fly-by lights the scene from the origin and sees the objects from there; the dust is
        // still seen from the craft.
        const double origin[3] = {0.0, 0.0, 0.0};
        World_DrawBackdrop(device, origin, g_playerCraft->position);
    } else {
        InstantWorld_BeginRender(device, viewer);
    }
    World_RenderObjects(device, Tutorial_ShownObjects(), viewer, g_playerCraft->detailRadius);
    g_playerCraft->Render(device);
}

void Tutorial_CleanUp() {
    World_ReleaseTextures();
    g_texTutorialClouds = g_texTutorialBackground = nullptr;
    Sound_ReleaseAll();
    for (int& clip : g_tutorialClips) clip = SOUND_NONE;
    g_introVoiceSound = SOUND_NONE;
    WorldObjectCounts made{};
    made.ballBoxes = g_tutorialBoxCount;
    made.interceptors = g_tutorialInterceptorCount;
    World_DeleteObjects(made);
    g_tutorialBoxCount = g_tutorialInterceptorCount = g_tutorialActiveInterceptors = 0;
    g_tutorialCounterCount = 0;
    delete g_introCraft;
    g_introCraft = nullptr;
    InstantWorld_DeleteSingles();
}
