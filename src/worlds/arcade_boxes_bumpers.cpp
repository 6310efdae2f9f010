// "Boxes and Bumpers": the arcade game of "Boxes" played on a ring of nine stages, boxes of
// different colours and rules, a bumper lattice and two bumper pyramids, each with its own
// interceptor, and three spoken hints.
#include <cstring>

#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "shell/frame.h"
#include "shell/sound.h"
#include "worlds/arcade_common.h"
#include "worlds/instant_world.h"
#include "worlds/voice_queue.h"
#include "worlds/world_frame.h"
#include "worlds/world_modules.h"

// Bonus seconds per completed level. lastBonus is 19 here, so all 20 entries can be read; the
// entries of 5 fall at indexes 3, 7, 8, 12, 17 and 18.
int g_arcadeBonusTimeBumpers[20];

namespace {

constexpr int kStages = 9;

ArcadeState s;
// Stays 0 until every stage is built, then becomes 9; Update wraps currentStage on it.
int stageCount;
int currentStage;
// Starts at 1 at set-up, then is set by levelStarts at the end of each level intro.
int interceptorsOn;
// One completion counter per stage. Interceptor i gets &counterTable[i] as its one-entry list.
int* counterTable[kStages];
// The single guard point (0, 0, 200), shared by all nine interceptors.
double guardPoints[1][3];
int made;  // the stages built so far; the clean-up deletes exactly these

enum StageKind { STAGE_BOX, STAGE_LATTICE, STAGE_PYRAMID };
// kind decides which fields are read: hue, limit and threshold go to a BallBox, the last four to a
// lattice or pyramid.
struct Stage {
    StageKind kind;
    float hue;         // boxes
    int limit, threshold;
    int fragments, hitsToDestroy, chain, collapse;  // lattices and pyramids
};
// Boxes sit at stages 0, 2, 3, 4, 6 and 8, pyramids at 1 and 7, and the lattice at 5.
const Stage kStageTable[kStages] = {
    {STAGE_BOX, 0.0f, 0, 123, 0, 0, 0, 0},     {STAGE_PYRAMID, 0, 0, 0, 24, 0, 0, 72},
    {STAGE_BOX, 1.5f, 0, 123, 0, 0, 0, 0},     {STAGE_BOX, 2.25f, 4, 96, 0, 0, 0, 0},
    {STAGE_BOX, 3.0f, 0, 123, 0, 0, 0, 0},     {STAGE_LATTICE, 0, 0, 0, 12, 10, 15, 75},
    {STAGE_BOX, 4.5f, 0, 123, 0, 0, 0, 0},     {STAGE_PYRAMID, 0, 0, 0, 24, 0, 14, 72},
    {STAGE_BOX, 6.0f, 4, 96, 0, 0, 0, 0},
};

// Every range starts at the current stage and ends one past it once that stage is built. An
// unbuilt stage gives empty ranges, and so does the interceptor range while interceptors are off.
WorldObjectSet stageSet() {
    const int i = currentStage;
    WorldObjectSet set{};
    set.boxFirst = set.latticeFirst = set.pyramidFirst = set.interceptorFirst = set.shotFirst = i;
    set.boxEnd = set.latticeEnd = set.pyramidEnd = set.shotEnd = i < made ? i + 1 : i;
    set.interceptorEnd = interceptorsOn ? set.shotEnd : i;
    return set;
}

// Interceptors take part on levels 2, 3, 6, 7 and 10 and up. Level 10 sets lead aiming to 0 and
// levels 11 and up set it to 1; the earlier rows leave it as it was.
void levelStarts(int level) {
    struct Row {
        int on, fireWindow;
        float wander;
        int lead;  // -1: unchanged
    };
    Row r{0, 0, 0.0f, -1};
    if (level == 2) r = {1, 10, 4.0f, 0};
    else if (level == 3) r = {1, 20, 4.0f, 0};
    else if (level == 6) r = {1, 40, 3.0f, 0};
    else if (level == 7) r = {1, 60, 2.0f, 0};
    else if (level == 10) r = {1, 81, 1.0f, 0};
    else if (level >= 11) r = {1, 81, 1.0f, 1};
    interceptorsOn = r.on;
    if (!r.on) return;
    // Every built stage's interceptor is tuned, not only the current one, so the next stage starts
    // with this level's settings.
    for (int i = 0; i < made; ++i) {
        Interceptor* icpt = g_interceptors[i];
        if (!icpt) continue;
        icpt->fireWindow = static_cast<float>(r.fireWindow);
        icpt->wanderScale = r.wander;
        if (r.lead >= 0) icpt->leadAiming = r.lead;
    }
}

// Each kind has its own bar: a box above 127 converted, a pyramid above 119 exploded, a lattice
// above 124. Set-up builds only one kind per index, so at most one test applies.
bool stageCleared(int i) {
    if (g_ballBoxes[i] && g_ballBoxes[i]->convertedCount > 127) return true;
    if (g_bumperPyramids[i] && g_bumperPyramids[i]->explodedCount > 119) return true;
    return g_bumperLattices[i] && g_bumperLattices[i]->explodedCount > 124;
}

// Runs through Arcade_LoadAssets between the effect sounds and the common sounds. The queue is
// reset before the three hint voices are loaded.
void loadVoices() {
    VoiceQueue_Reset();
    g_voiceSlots[0] = Sound_Load("voices/campaign1/Msg6UseTheSec_11_8.voc");
    g_voiceSlots[1] = Sound_Load("voices/campaign1/Msg7TakeOut_11_8.voc");
    g_voiceSlots[2] = Sound_Load("voices/campaign1/Msg8TenCollisions_11_8.voc");
}

void drawScene(GfxDevice* device) {
    if (!g_cueBall || !g_playerCraft) return;
    // Hints are requested once the cue ball rises above 50 on levels 2 and 6; level 6 reuses voice
    // 0.
    if (g_cueBall->position[2] > 50.0) {
        if (s.level == 2) g_voiceRequested[0] = g_voiceRequested[1] = 1;
        if (s.level == 6) g_voiceRequested[0] = g_voiceRequested[2] = 1;
    }
    Arcade_DrawSceneBackground(device, &s);
    World_RenderObjects(device, stageSet(), g_playerCraft->position, g_playerCraft->detailRadius);
    g_playerCraft->Render(device);
}

}  // namespace

void ArcadeBoxesBumpers_SetUp() {
    static const int kBonus[20] = {90, 75, 60, 5, 40, 30, 30, 5, 5, 30, 25, 25, 5, 20, 15, 15, 10, 5, 5, 10};
    std::memcpy(g_arcadeBonusTimeBumpers, kBonus, sizeof kBonus);
    Arcade_Start(&s);
    made = 0;
    stageCount = 0;
    currentStage = 0;
    // Kept on until the first level intro ends and levelStarts(1) turns it off.
    interceptorsOn = 1;
    if (!Arcade_LoadAssets(&s, loadVoices)) return;

    g_retrieverCount = 0;
    InstantWorld_NewSingles(32000.0);

    // Clears twenty slots of each shared array, so the null checks in stageCleared, the update and
    // the clean-up see only this game's objects.
    for (int i = 0; i < 20; ++i) {
        g_ballBoxes[i] = nullptr;
        g_interceptors[i] = nullptr;
        g_bumperLattices[i] = nullptr;
        g_bumperPyramids[i] = nullptr;
    }
    guardPoints[0][0] = 0.0;
    guardPoints[0][1] = 0.0;
    guardPoints[0][2] = 200.0;
    const double at[3] = {0.0, 0.0, 200.0};
    const float spin[3] = {0.0f, 0.0f, 0.0f};
    // made advances after each stage, so the clean-up deletes exactly the stages that were built.
    for (int i = 0; i < kStages; ++i) {
        const Stage& st = kStageTable[i];
        int total = 0;
        if (st.kind == STAGE_BOX) {
            g_ballBoxes[i] = new BallBox(at, spin, 2.0f, st.hue, st.limit, st.threshold);
            counterTable[i] = &g_ballBoxes[i]->convertedCount;
            total = g_ballBoxes[i]->ballCount;
        } else if (st.kind == STAGE_LATTICE) {
            g_bumperLattices[i] = new BumperLattice(at, st.fragments, st.hitsToDestroy, st.chain, st.collapse, 1.0f);
            counterTable[i] = &g_bumperLattices[i]->explodedCount;
            total = BUMPER_LATTICE_ELEMENTS;
        } else {
            g_bumperPyramids[i] = new BumperPyramid(at, st.fragments, st.hitsToDestroy, st.chain, st.collapse, 1.0f);
            counterTable[i] = &g_bumperPyramids[i]->explodedCount;
            total = BUMPER_PYRAMID_ELEMENTS;
        }
        // Each stage's interceptor watches that stage's counter and is destroyed when it reaches
        // total, the ball count or the element count.
        g_interceptors[i] = Arcade_NewInterceptor(at, guardPoints, 1, &counterTable[i], total);
        made = i + 1;
    }
    stageCount = kStages;
}

void ArcadeBoxesBumpers_Update() {
    if (!Arcade_UpdateScreens(&s, levelStarts)) return;
    Arcade_RunTimer(&s);
    if (!g_cueBall || !g_playerCraft || made == 0) return;
    World_UpdateObjects(stageSet(), 1);
    if (Arcade_Complete(&s, stageCleared(currentStage), g_arcadeBonusTimeBumpers, 19)) {
        // Stages advance in order and wrap: clearing stage 8 leads to stage 0.
        currentStage += 1;
        if (currentStage >= stageCount) currentStage = 0;
        // Only box 0's hue advances, whichever stage was cleared.
        if (BallBox* first = g_ballBoxes[0]) {
            first->savedHue += 2.51f;
            if (first->savedHue >= 6.0f) first->savedHue -= 6.0f;
        }
        g_cueBall->Reset();
        g_playerCraft->Reset(g_cueBall);
        // Only the new stage's objects are reset; at most one of the first three tests finds an
        // object.
        const int i = currentStage;
        if (g_bumperLattices[i]) g_bumperLattices[i]->Reset();
        if (g_bumperPyramids[i]) g_bumperPyramids[i]->Reset();
        if (g_ballBoxes[i]) g_ballBoxes[i]->Reset();
        if (g_interceptors[i]) g_interceptors[i]->Reset();
    }
    Arcade_TimeOut(&s);
    // Level 4 play frames clear the hint flags, so the level 6 hints can play even though voice 0
    // already played on level 2.
    if (s.level == 4)
        for (int m = 0; m < 3; ++m) g_voiceRequested[m] = g_voicePlayed[m] = 0;
    VoiceQueue_Update();
}

void ArcadeBoxesBumpers_Render(GfxDevice* device) { Arcade_Render(device, &s, drawScene); }

void ArcadeBoxesBumpers_CleanUp() {
    g_arcadeState = nullptr;
    World_ReleaseTextures();
    Sound_ReleaseAll();
    // Deleting the kinds a stage does not have is harmless, because those slots were set to
    // nullptr at set-up.
    for (int i = 0; i < made; ++i) {
        delete g_ballBoxes[i];
        delete g_bumperLattices[i];
        delete g_bumperPyramids[i];
        delete g_interceptors[i];
        g_ballBoxes[i] = nullptr;
        g_bumperLattices[i] = nullptr;
        g_bumperPyramids[i] = nullptr;
        g_interceptors[i] = nullptr;
    }
    made = 0;
    InstantWorld_DeleteSingles();
}

// The stage being played, for the tests and the tools that watch a game.
int ArcadeBoxesBumpers_CurrentStage() { return currentStage; }
int ArcadeBoxesBumpers_InterceptorsOn() { return interceptorsOn; }
