// A started game on the harness with a world module of the test's own in place of every world:
// it records the runner's calls, and its set-up runs whatever the test gives it. Sounds are
// voice files written on the spot and played on the manual audio device.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "shell_harness.h"

namespace sk_test {

class WorldTest : public ShellTest {
public:
    // Runs inside the module's set-up (after the call is recorded).
    static std::function<void()> setUp_;

protected:
    void SetUp() override;
    void TearDown() override;

    // The calls the runner made on the module since the last TakeCalls(): "setUp", "update", "intro",
    // "render", "cleanUp".
    std::vector<std::string> TakeCalls();

    // Starts world `id` the way a page does and runs the frame that loads it.
    void Start(int id, int arcadeVariant = 1);

    // A voice file of `ms` milliseconds of samples at `path`, loaded: its handle.
    int LoadSound(const std::string& path, int ms = 100);
    static void WriteSound(const std::string& path, int ms = 100);
    // The manual audio device moves on by `ms`.
    static void Play(int ms);
    static bool Playing(int handle);
    // The sound manager's volume 0..100 that set the buffer's level.
    static int Volume(int handle);
    static unsigned Frequency(int handle);
};

}  // namespace sk_test
