// What the five campaign missions do alike. A mission module describes itself once in a
// MissionConstants record and builds its five operations on the calls below:
//
//   void MissionN_SetUp()          { if (!Mission_SetUp(kMission)) return;  ...objects, guide slots...;
//                                    IntroKeys keys; keys.Add(...) ...; keys.Finish(); }
//   void MissionN_Update()         { Mission_Update(kMission); }
//   void MissionN_UpdateIntro()    { Mission_UpdateIntro(kMission); }
//   void MissionN_Render(device)   { Mission_Render(device, kMission, Script); }
//   void MissionN_CleanUp()        { Mission_CleanUp(kMission); }
//
// The script (the mission's objective logic) runs inside the render, after the sky and before the
// space dust and the objects; it draws the cue ball itself (Mission_DrawCueBall...), points the
// guide with a GuideSearch, runs its objective groups (Mission_RunGroup), requests voice messages
// (VoiceQueue_Request) and ends the mission with Mission_Complete.
#pragma once
#include <cstdint>

#include "objects/spare_pickup.h"
#include "worlds/world_frame.h"
#include "worlds/world_objects.h"

class GfxDevice;
struct InterceptorParams;
struct ObjectiveGroup;

// ---- Guide slots ----------------------------------------------------------------------------------

// Ten slots of guide settings shared by the missions (they use 0 to 2). A mission writes a slot's
// distances and scale in its set-up and its target in its script, and hands one slot's values to
// the cue ball's render each frame: the halo stays hidden up to the near distance of the target
// and is fully shown from the far distance on, the offset measured after each axis is divided by
// the scale.
constexpr int GUIDE_SLOTS = 10;
extern double g_guideTarget[GUIDE_SLOTS][3];
extern double g_guideNearDistance[GUIDE_SLOTS];
extern double g_guideFarDistance[GUIDE_SLOTS];
extern double g_guideAxisScale[GUIDE_SLOTS][3];

// Writes a slot's distances and per-axis scale (x, y, z all `scale`).
void Mission_SetGuideSlot(int slot, double nearDistance, double farDistance, double scale = 1.0);
// Writes a slot's target.
void Mission_SetGuideTarget(int slot, double x, double y, double z);

// ---- The mission's constants ---------------------------------------------------------------------

// One record per mission: everything the shared set-up, clean-up and completion need to know.
struct MissionConstants {
    const char* sky;          // sky name; "BackGrounds/<Low|Medium|High|VeryHigh>/" is put before it
    const char* briefing;     // the briefing voice of the fly-by
    int briefingVolume;       // 0 .. 100
    int playlistStart;        // the track index the world music starts at after the fly-by
    int introMusicTrack;      // the playlist track that plays under the briefing
    double craftRange;        // the player craft's approach range
    double cueStart[3];       // where the cue ball lies at the start
    double craftStart[3];     // where the player craft starts (not the campaign page's fly-in end)
    double introCraftStart[3];  // where the craft shown during the fly-by stands
    const char* const* messages;  // the voice table, loaded into g_voiceSlots from 0 on
    int messageCount;
    int completeMessage;      // index of "MissionComplete" in the table; requested at completion
    int progress;             // completion raises the roster's progress to at least this; 0 raises none
    int stopsClock;           // the clean-up stops the countdown clock
    WorldObjectCounts* counts;  // the module's seven object counts
    void (*resetState)();       // puts the module's lists, groups and flags to their start values
};

// ---- The five operations ---------------------------------------------------------------------------

// The shared part of a mission's set-up, in order: the module's counts, lists and groups back to
// their start (before anything is loaded, so that a set-up stopped by a texture leaves nothing of an
// earlier load for the clean-up to delete again); the sky and the 24 object textures; the playlist;
// the effect sounds; the briefing, the voice queue and the voice table; the common sounds; the
// space dust, the cue ball, the player craft and the intro craft. The two intro paths are the
// fresh pair the world's load made just before. 0 when a texture stopped it: the mission's set-up
// must return at once.
int Mission_SetUp(const MissionConstants& mission);

// One frame of play: the craft, every object of the mission's tables (the cue ball's collisions
// only while the craft is engaged), then the voice queue.
void Mission_Update(const MissionConstants& mission);

// One frame of the fly-by: only the cue ball, the lattices and pyramids, the ball boxes (measured
// from the camera), the pickups and the beacons move.
void Mission_UpdateIntro(const MissionConstants& mission);

// The render: light, view and sky; the mission's script (which draws the cue ball); the space dust
// when the nebula is off; every object; the intro craft during the fly-by, else the player craft.
// Nothing on a world whose set-up stopped.
void Mission_Render(GfxDevice* device, const MissionConstants& mission, void (*script)(GfxDevice* device));

// The clean-up: the textures, every sound, every object (entries nulled, counts zeroed), the cue
// ball, both crafts and the dust (pointers nulled), the clock when the mission stops it, and the
// module's state back to its start.
void Mission_CleanUp(const MissionConstants& mission);

// ---- Script helpers ----------------------------------------------------------------------------------

// The eye of the frame: the fly-by camera during the intro, else the player craft.
const double* Mission_Eye();

// The cue ball with its guide halo aimed at `target`.
void Mission_DrawCueBall(GfxDevice* device, const double target[3], double nearDistance, double farDistance,
                         const double scale[3]);
// The same with slot `targetSlot`'s target and the distances (times `distanceFactor`) and scale of
// slot `distanceSlot`. A factor of 1000 hides the halo.
void Mission_DrawCueBallGuided(GfxDevice* device, int targetSlot, int distanceSlot, double distanceFactor = 1.0);

// The search limit of the guide: nothing 31,623 units or more from the cue ball is chosen.
constexpr double GUIDE_SEARCH_LIMIT2 = 1e9;

// The nearest open objective to the cue ball, by squared distance. Candidates are offered in the
// mission's list order; one replaces the best only when strictly nearer, and the search starts
// from the limit, so a candidate at or beyond it is never chosen.
class GuideSearch {
public:
    explicit GuideSearch(double limit2 = GUIDE_SEARCH_LIMIT2);
    void Consider(const double position[3]);
    bool Found() const { return found_; }
    const double* Best() const { return best_; }
    // The best into slot's target; the slot keeps its last target when nothing qualified.
    void WriteSlot(int slot) const;

private:
    double bestDistance2_;
    double best_[3];
    bool found_;
};

// The spare balls a mission leads to once its objectives are done, in the order they were added:
// up to N of them are followed (a pickup added beyond that is in the world but not followed).
template <int N>
struct MissionPickups {
    int* states[N];
    double positions[N][3];
    int count;

    void Reset() {
        for (int k = 0; k < N; ++k) {
            states[k] = nullptr;
            positions[k][0] = positions[k][1] = positions[k][2] = 0.0;
        }
        count = 0;
    }
    void Add(SparePickup* pickup, const double at[3]) {
        if (count >= N) return;
        states[count] = &pickup->state;
        for (int i = 0; i < 3; ++i) positions[count][i] = at[i];
        ++count;
    }
    bool IsGone(int k) const { return *states[k] == PICKUP_GONE; }
    int Gone() const {
        int gone = 0;
        for (int k = 0; k < count; ++k) gone += IsGone(k);
        return gone;
    }
    // The nearest pickup still there into guide slot `slot` (kept when none is in reach).
    void GuideTo(int slot) const {
        GuideSearch search;
        for (int k = 0; k < count; ++k)
            if (!IsGone(k)) search.Consider(positions[k]);
        search.WriteSlot(slot);
    }
};

// A mission's objective items in the order they were added, up to N: where each stands (copied
// when it was added), the counter that measures it and the count at which it is done. Guards'
// guard, rest and hunt points and trigger lists point into these arrays, so an entry never moves
// once written; an item added beyond N is in the world but not on the list. Ranges [first, end)
// look only at entries already added.
template <int N>
struct MissionObjectives {
    double positions[N][3];
    int* counters[N];
    int fullCounts[N];
    int count;

    void Reset() {
        for (int k = 0; k < N; ++k) {
            positions[k][0] = positions[k][1] = positions[k][2] = 0.0;
            counters[k] = nullptr;
            fullCounts[k] = 0;
        }
        count = 0;
    }
    // The entry written, or -1 when the list is full.
    int Add(const double at[3], int* counter, int fullCount) {
        if (count >= N) return -1;
        for (int i = 0; i < 3; ++i) positions[count][i] = at[i];
        counters[count] = counter;
        fullCounts[count] = fullCount;
        return count++;
    }
    bool Done(int k) const { return *counters[k] >= fullCounts[k]; }
    int CountDone(int first, int end) const {
        int done = 0;
        for (int k = first; k < end && k < count; ++k) done += Done(k);
        return done;
    }
    // The nearest open item of [first, end) into guide slot `slot` (kept when none is in reach).
    void GuideTo(int first, int end, int slot, double limit2 = GUIDE_SEARCH_LIMIT2) const {
        GuideSearch search(limit2);
        for (int k = first; k < end && k < count; ++k)
            if (!Done(k)) search.Consider(positions[k]);
        search.WriteSlot(slot);
    }
};

// Members of an objective group whose count is full: a box at its ball count, a lattice or a
// pyramid at its element count (empty slots skipped).
int Mission_GroupFinished(const ObjectiveGroup& group);
// One frame of a group: the last count moves to finishedLastFrame, `finished` takes the new one,
// then the group runs against the countdown clock.
void Mission_RunGroup(ObjectiveGroup* group, int finished);

// The mission's objective is met: its "MissionComplete" message is requested, the world is marked
// complete (it ends 7.5 seconds later) and the campaign progress rises to the mission's, never
// falling. Called every frame from then on with the same result.
void Mission_Complete(const MissionConstants& mission);

// ---- Fly-by keys ------------------------------------------------------------------------------------

// Writes the two intro paths pairwise: each Add puts the eye key and the target key of the same
// index at the same time. Finish sets both paths' key counts to the keys written. Keys beyond the
// paths' capacity are dropped.
class IntroKeys {
public:
    IntroKeys();
    void Add(uint32_t timeMs, const double eye[3], const double target[3]);
    int Count() const { return count_; }
    // The eye and time of a key already written (later keys are often built from earlier ones).
    const double* Eye(int k) const;
    uint32_t Time(int k) const;
    void Finish();

private:
    int count_;
};

// The orbit step of the fly-bys: the eye's offset from the pivot turned by b about x and scaled
// by s, turned by c about z, then by a about y, and put back at the pivot (angles in radians).
void Mission_OrbitEye(const double eye[3], const double pivot[3], double s, double b, double c, double a,
                      double out[3]);

