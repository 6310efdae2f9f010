/*
 * Installs one recording world module in place of every world for each test, and undoes it
 * afterwards. Each runner call on the module appends its name to a shared log that SetUp clears
 * and TakeCalls drains. The module's set-up also runs the test's optional setUp_ hook. The sound
 * helpers write silent voice files, load them through the sound manager and read a slot's buffer
 * back from the manual audio device.
 */
#include "world_fixture.h"


#include "platform/audio.h"
#include "shell/frame.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "worlds/world.h"
#include "worlds/world_frame.h"
#include "worlds/world_modules.h"

namespace sk_test {
namespace {
std::vector<std::string> g_calls;

void RecordSetUp() {
    g_calls.push_back("setUp");
    // The hook runs after "setUp" is logged, so anything it causes appears later in the log.
    if (WorldTest::setUp_) WorldTest::setUp_();
}
// Like every world's clean-up, it releases the textures the set-up listed.
void RecordCleanUp() {
    g_calls.push_back("cleanUp");
    World_ReleaseTextures();
}
void RecordUpdate() { g_calls.push_back("update"); }
void RecordIntro() { g_calls.push_back("intro"); }
void RecordRender(GfxDevice*) { g_calls.push_back("render"); }

const WorldModule kRecorder = {RecordSetUp, RecordCleanUp, RecordUpdate, RecordIntro, RecordRender};
}  // namespace

std::function<void()> WorldTest::setUp_;

void WorldTest::SetUp() {
    ShellTest::SetUp();
    g_calls.clear();
    // Clearing the hook here stops one left by an earlier test from running in this one.
    setUp_ = nullptr;
    WorldTest_ReplaceModules(&kRecorder);
}

void WorldTest::TearDown() {
    // Unloads before the module table is reset, undoing SetUp in reverse order.
    if (g_worldLoaded) World_Unload();
    WorldTest_ReplaceModules(nullptr);
    setUp_ = nullptr;
    ShellTest::TearDown();
}

std::vector<std::string> WorldTest::TakeCalls() {
    std::vector<std::string> out;
    out.swap(g_calls);
    return out;
}

void WorldTest::Start(int id, int arcadeVariant) {
    RequestWorldAsPage(id, arcadeVariant, g_craftStartPos);
    Frames(1);
}

void WorldTest::WriteSound(const std::string& path, int ms) {
    // 100 ms gives 100 * 11025 / 1000 = 1102 samples, each 128, the middle of the unsigned 8-bit
    // range.
    ASSERT_TRUE(WriteBytes(path, VocBytes(std::vector<uint8_t>(static_cast<size_t>(ms) * 11025 / 1000, 128))));
}

int WorldTest::LoadSound(const std::string& path, int ms) {
    WriteSound(path, ms);
    return Sound_Load(path.c_str());
}

void WorldTest::Play(int ms) { Audio_ManualAdvance(g_directSound, static_cast<uint32_t>(ms), nullptr); }

bool WorldTest::Playing(int handle) {
    return handle >= 0 && g_soundSlots[handle].buffer &&
           (Audio_GetStatus(g_soundSlots[handle].buffer) & AUDIO_STATUS_PLAYING) != 0;
}

// A level of 0 reads as 100, and a level of -3000 reads as 0.
int WorldTest::Volume(int handle) { return (Audio_GetVolume(g_soundSlots[handle].buffer) + 3000) / 30; }

unsigned WorldTest::Frequency(int handle) { return Audio_GetFrequency(g_soundSlots[handle].buffer); }

}  // namespace sk_test
