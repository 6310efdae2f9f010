// The campaign missions on the real world modules, started from the campaign page the way a
// player starts them. Every texture, sky, track, effect and voice file the five missions name is
// written small in the working folder (voice files of kMessageMs, so that messages play and end on
// the manual audio device), and a player can be made active with a given progress.
//
// Objectives are driven at the objects (ObjectiveDriver: boxes have balls converted, lattices and
// pyramids are exploded, the cue ball is put where a test wants it); frames then run through the
// real frame step.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "objective_driver.h"
#include "worlds/voice_queue.h"
#include "world_fixture.h"

namespace sk_test {

class MissionTest : public WorldTest, public ObjectiveDriver {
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

    // Mission `number` started by a player at `progress` with `balls` spare balls, the fly-by
    // skipped and the cue ball taken by the craft. With `hearBriefing`, a first frame of the fly-by
    // in which the briefing plays.
    void StartPlayingMission(int number, int progress, int balls = 3, bool hearBriefing = false);

    // n frames in which the manual audio device moves on with the game clock, so that the voice
    // messages play and end as they do in the game.
    void Run(int n);
    // n frames as Run, noting after each the voice messages in the order they first start (order_).
    void Step(int n);
    // Notes the messages started since the last note.
    void Note();
    // Enter skips the fly-by; frames until it has ended. The frames taken (limit + 1 if it did not).
    int SkipIntro(int limit = 100);
    // The fly-by flown to its end without a skip. The frames taken (limit + 1 if it did not end).
    int RunIntro(int limit = 2500);

    // Frames until the craft has flown to the cue ball and taken it, as it does by itself after
    // the fly-by or a respawn. The frames taken (limit + 1 if it did not).
    int Engage(int limit = 400);
    // PutCueBall, ConvertBalls, ConvertAll, ExplodeAll, ExplodeElements, Finish, FinishAll and
    // Filled come from ObjectiveDriver; Engage takes the ball again after a PutCueBall.

    // What a mission builds, counted in the world's tables (retrievers both by the count the world
    // keeps and by the filled table).
    struct Built {
        int boxes, lattices, pyramids, interceptors, retrievers, dumpsters, pickups, checkpoints;
    };
    // World `worldId` is loaded from the page with its fly-by running and no message box, its 25
    // textures loaded, and exactly these objects built.
    static void ExpectBuilt(int worldId, const Built& built);
    // The set-up's sounds: messages 0 .. messages - 1 loaded and the next slot empty; the briefing
    // loaded at `briefingVolume` over the playlist's track `introTrack` at 30, and the playlist's
    // track `playTrack` for play after the fly-by.
    static void ExpectSounds(int messages, int briefingVolume, int introTrack, int playTrack);
    // The fly-by's eye and target paths written pairwise: `keys` keys each, every key of both at
    // the same time, the times rising (strictly when `strictly`).
    static void ExpectPairedKeys(int keys, bool strictly = true);

    // The countdown clock runs out in the next frame (its overlay step expires it) and the frame
    // after shows the expiry to the mission's script. Runs both frames.
    void ExpireClock();

    // Frames until the world has ended after its completion (7.5 s); the frames taken, or limit + 1.
    int RunToEnd(int limit = 220);

    // A completed mission run to its end, 7.5 s later (148 to 155 frames): the progress is `after`,
    // the spare balls `balls` (not checked when negative), and the save prompt follows when
    // `prompt`, else the campaign page, in menu mode.
    void ExpectEnd(int after, int balls, bool prompt);
    // Leaves the running world from the pause page (P, then Escape).
    void LeaveByPause();
    // Leaves by the pause page while a clock runs: the world is unloaded, the clock stopped and the
    // campaign page shown. With `restart` (a mission number) that mission is started again and its
    // first frames leave the clock at rest.
    void ExpectLeavingStopsTheClock(int restart = 0);

    // ---- Added for mission 5: pickups, a stopped set-up ----

    // ObjectiveDriver::CollectPickup with these frames (audio moving on).
    int CollectPickup(int index, int limit = 120);
    // Mission `number` is started and left once, `missing` is removed and the mission started
    // again: one "Mipmap" box, back on the campaign page with nothing of the world left, the page
    // running on. The file is put back afterwards.
    void ExpectStoppedSetUp(int number, const char* missing);
    // Frames (audio moving on) until `done` holds: the frames taken, or limit + 1 if it never did.
    int RunUntil(const std::function<bool()>& done, int limit);

    // ---- Added for missions 3 and 4 ----

    // A point within `tolerance` of (x, y, z) on every axis.
    static void ExpectAt(const double* p, double x, double y, double z, double tolerance, const char* what);

    // The voice messages in the order they first started, as Step and Note saw them.
    std::vector<int> order_;
    bool started_[VOICE_SLOTS] = {};
};

}  // namespace sk_test
