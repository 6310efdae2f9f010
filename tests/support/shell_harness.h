// A started game on the harness: headless display that only traces, injected keyboard, manual
// audio device, recorded message boxes and a launcher without a window, the manual clock at 50 ms a
// frame. Each test starts the game the way "Start" does and stops it afterwards.
#pragma once
#include <cstdint>
#include <vector>

#include "harness.h"

namespace sk_test {

// The scan code of a letter (either case) or a digit; 0 for anything else.
uint8_t DikOf(char c);

// A world id of the instant-action range that has no world: it starts, runs under the instant-action
// marker and ends like any world, but loads, moves and draws nothing.
constexpr int kEmptyInstantWorld = 5;

// A voice file of the given 8-bit samples, as the sound manager reads them.
std::vector<uint8_t> VocBytes(const std::vector<uint8_t>& samples);

// The test seams of a headless game switched on (or back off): a display that only traces,
// recorded message boxes, a launcher without a window, injected input, the manual audio device.
void HeadlessGameSeams(bool on);
// Everything the game keeps from one start to the next back to a fresh program's values, then
// the game started as the launcher's "Start" starts it; whether the start went through.
bool StartFreshGame();
// The game stopped as the program stops it, and the roster emptied for the next start.
void StopGame();
// For a game on the generated assets (LinkGeneratedData): the headless seams on, the one random
// generator and its tables as a fresh program has them (so that a seed replays a run), then the
// game started as "Start" starts it; whether the start went through.
bool StartSeededGame();
// Any world left, the game stopped and the seams off again.
void StopSeededGame();
// Asks for world `id` (with the arcade variant and the craft's start) the way a page does: the
// world loads in the next frame.
void RequestWorldAsPage(int id, int arcadeVariant, const double craftStart[3]);

// The worlds' pictures are not in most tests' folders: while one of these lives, every world is an
// empty one that loads, moves and draws nothing, so that the shell's handling of a running world
// can be seen on its own.
class EmptyWorlds {
public:
    EmptyWorlds();
    ~EmptyWorlds();
    EmptyWorlds(const EmptyWorlds&) = delete;
    EmptyWorlds& operator=(const EmptyWorlds&) = delete;
};

class ShellTest : public TempFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // n frames of 50 ms each.
    void Frames(int n = 1);
    // The key as the keyboard device will report it at its next read.
    void Hold(uint8_t dik);
    void Release(uint8_t dik);
    // Presses the key so that the frame step sees it go down: the key is read at the end of one
    // frame and its edge taken in the next; it is released after that frame.
    void Tap(uint8_t dik);
    // The title page with its cursor made, on the given item.
    void OnTitle(int item);

    ManualClock clock_{1000};
};

}  // namespace sk_test
