// The campaign missions on the real world modules, started from the campaign page the way a
// player starts them. Every texture, sky, track, effect and voice file the five missions name is
// written small in the working folder (voice files of kMessageMs, so that messages play and end on
// the manual audio device), and a player can be made active with a given progress.
//
// Objectives are driven at the objects: boxes have balls converted, lattices and pyramids are
// exploded, the cue ball is put where a test wants it; frames then run through the real frame step.
#pragma once
#include <functional>
#include <string>

#include "objects/object_common.h"
#include "world_fixture.h"
#include "worlds/world_objects.h"

namespace sk_test {

class MissionTest : public WorldTest {
public:
    static constexpr int kMessageMs = 300;  // every briefing and message file lasts this long

    // The voice files the five missions load, briefings first (the names as the game opens them).
    static const char* const kVoiceFiles[];
    static const int kVoiceFileCount;

protected:
    void SetUp() override;
    void TearDown() override;

    // Slot 0 becomes the active player "pilot" with campaign progress `progress` and `balls` spare
    // balls, saved as they are (nothing unsaved).
    static void ChoosePlayer(int progress, int balls = 3);

    // Starts mission `number` (1 .. 5) from the campaign page: the page is opened, its cursor put on
    // the mission's planet, Enter pressed, and frames run until the fly-in has ended and the world
    // is loaded (or the page came back, when the set-up stopped). The fly-by is then running.
    void StartMission(int number);

    // n frames in which the manual audio device moves on with the game clock, so that the voice
    // messages play and end as they do in the game.
    void Run(int n);
    // Enter skips the fly-by; frames until it has ended. The frames taken (limit + 1 if it did not).
    int SkipIntro(int limit = 100);
    // The fly-by flown to its end without a skip. The frames taken (limit + 1 if it did not end).
    int RunIntro(int limit = 2500);

    // Frames until the craft has flown to the cue ball and taken it, as it does by itself after
    // the fly-by or a respawn. The frames taken (limit + 1 if it did not).
    int Engage(int limit = 400);
    // The cue ball at rest at p; the craft lets go of it, as at a respawn (Engage takes it again).
    static void PutCueBall(const double p[3]);

    // The first `count` red balls of box `index` turn blue at once, as a chain of conversions in
    // one update does: the box's automatic completion does not run for them.
    static void ConvertBalls(int index, int count);
    static void ConvertAll(int index) { ConvertBalls(index, 128); }
    // Every element of the lattice or pyramid exploded, its chain reaction marked started, its
    // count full: as a finished cluster is left.
    static void ExplodeAll(ObjectiveKind kind, int index);
    // Passes the objective at the table entry: a box all converted, a cluster all exploded.
    static void Finish(ObjectiveKind kind, int index);

    // The countdown clock runs out in the next frame (its overlay step expires it) and the frame
    // after shows the expiry to the mission's script. Runs both frames.
    void ExpireClock();

    // Frames until the world has ended after its completion (7.5 s); the frames taken, or limit + 1.
    int RunToEnd(int limit = 220);

    // Leaves the running world from the pause page (P, then Escape).
    void LeaveByPause();

    // ---- Added for mission 5: pickups, partial clusters, a stopped set-up ----

    // The cue ball put on spare-ball pickup `index` and frames run until the pickup has flown into
    // it and is gone (a locked pickup must have unlocked, or it never appears): the frames taken, or
    // limit + 1.
    int CollectPickup(int index, int limit = 120);
    // Every box, lattice and pyramid of the world finished at once (a mission's objects all passed;
    // its pickups, if any, are still to be collected).
    static void FinishAll();
    // The first `count` elements of the lattice or pyramid exploded, as hits leave them; its
    // exploded count follows at its next update.
    static void ExplodeElements(ObjectiveKind kind, int index, int count);
    // Mission `number` is started and left once, `missing` is removed and the mission started
    // again: one "Mipmap" box, back on the campaign page with nothing of the world left, the page
    // running on. The file is put back afterwards.
    void ExpectStoppedSetUp(int number, const char* missing);
    // Frames (audio moving on) until `done` holds: the frames taken, or limit + 1 if it never did.
    int RunUntil(const std::function<bool()>& done, int limit);

    // ---- Added for missions 3 and 4 ----

    // A point within `tolerance` of (x, y, z) on every axis.
    static void ExpectAt(const double* p, double x, double y, double z, double tolerance, const char* what);

    // Filled entries of an object table (g_ballBoxes, g_dumpsters ...), counted from the first.
    template <class T>
    static int Filled(T* const* table) {
        int n = 0;
        while (n < OBJECT_TABLE_SLOTS && table[n]) ++n;
        return n;
    }
};

}  // namespace sk_test
