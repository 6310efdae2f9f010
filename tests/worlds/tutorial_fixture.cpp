/*
 * Builds the tutorial fixture: SetUp writes every texture and sound the tutorial loads into the
 * working folder before any world starts, and StartTutorial loads the world from the title's craft
 * position. Run advances the frame loop and then the audio device by one frame, so clips play and
 * end. Press, SkipIntro and RunPastClip are built on Run, while GoTo and Global act directly on
 * the script's shared globals.
 */
#include "tutorial_fixture.h"

#include <cstdio>
#include <iterator>

#include "menu_textures.h"
#include "platform/input.h"
#include "shell/frame.h"
#include "shell/sound.h"
#include "worlds/tutorial.h"
#include "worlds/world.h"
#include "worlds/world_modules.h"

namespace sk_test {

namespace {
// The tutorial's textures beyond the menu's (which include the brick and its two skies).
const char* const kObjectTextures[] = {
    "CHEAPERBOX",   "BUMPER",      "BUMPERB",     "CHEAPTETBUMPERS", "CHEAPBUMPERS", "CHEAPBUMPERSB",
    "BARREL",       "KATHORBASE",  "KATHORARMS",  "KATHORENGINES",   "KATHORNOZZLES", "KATHORJAW",
    "KATHORCRANE",  "ENEMYSOCKET", "ENEMYBARREL", "ENEMYBASE",       "ENEMYARMS",    "ENEMYMOUNT",
    "ENEMYENGINES",
};
}  // namespace

std::string TutorialTest::TextureFile(const std::string& name) { return LevelZero(name); }

Rgb TutorialTest::TextureColour(const std::string& name) {
    // Each texture's colour comes from its index, so every one differs: index 0 gives (100,60,200)
    // and index 18 gives (190,60,110). Names not in the list fall back to the menu's colours.
    for (size_t i = 0; i < std::size(kObjectTextures); ++i)
        if (name == kObjectTextures[i]) return Rgb{static_cast<uint8_t>(100 + 5 * i), 60, static_cast<uint8_t>(200 - 5 * i)};
    return MenuTextureColour(name);
}

void TutorialTest::SetUp() {
    WorldTest::SetUp();
    WorldTest_ReplaceModules(nullptr);
    WriteMenuTextures();
    // The assertion ends SetUp at the first texture that cannot be written.
    for (const char* n : kObjectTextures) ASSERT_TRUE(WriteBmp24(LevelZero(n), 8, 8, TextureColour(n))) << n;
    for (const char* t : {"andromeda.voc", "vortex.voc"}) WriteSound(t, 60000);
    for (const char* e : {"que2red1.voc", "kathorshot.voc", "kathorshot2.voc", "enemyshot.voc", "kathor2que.voc",
                          "newersounds/drone explosion.voc"})
        WriteSound(e, 50);
    for (int i = 1; i <= 8; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "red2red%d.voc", i);
        WriteSound(name, 50);
    }
    WriteSound("voices/tutorial/Tutorial Briefing.voc", kBriefingMs);
    // Every lesson, step and part slot is asked for its file, and slots where Tutorial_ClipFile
    // gives null have no clip to write.
    for (int lesson = 0; lesson < TUTORIAL_LESSONS; ++lesson)
        for (int step = 0; step < 5; ++step)
            for (int part = 0; part < 4; ++part)
                if (const char* file = Tutorial_ClipFile(lesson, step, part)) WriteSound(file, kClipMs);
}

void TutorialTest::StartTutorial() {
    g_craftStartPos[0] = 0.0;
    g_craftStartPos[1] = 0.0;
    g_craftStartPos[2] = -300.0;
    Start(WORLD_TUTORIAL);
}

void TutorialTest::Run(int frames) {
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        // Audio moves on only after the frame, by exactly one frame's length.
        Play(static_cast<int>(kFrameMs));
    }
}

void TutorialTest::Press(uint8_t dik) {
    Hold(dik);
    Run(1);
    Release(dik);
    Run(1);
}

void TutorialTest::SkipIntro() {
    Run(1);
    Press(DIK_RETURN);
    // The intro gets at most 100 frames to end; if it is still running, the assertion fails.
    for (int i = 0; i < 100 && g_introRunning; ++i) Run(1);
    ASSERT_EQ(g_introRunning, 0);
}

bool TutorialTest::RunPastClip(int limit) {
    for (int i = 0; i < limit; ++i) {
        const int g = Global();
        // Clips are indexed within the lesson (step*4+part), but the started flags use the global
        // step: for g=7 part 1 that is clip slot 9 and flag 29.
        const int entry = g_tutorialClips[g_tutorialStep * 4 + g_tutorialPart];
        // A negative entry counts as not playing, so a silent part passes as soon as it has
        // started.
        const bool playing = entry >= 0 && Playing(entry);
        if (g_tutorialPartStarted[g * 4 + g_tutorialPart] && !playing) return true;
        Run(1);
    }
    return false;
}

void TutorialTest::GoTo(int g, int part) {
    // The clip table belongs to the lesson left: nothing of it is kept.
    Tutorial_ReleaseClips();
    for (int& clip : g_tutorialClips) clip = SOUND_NONE;
    g_tutorialLesson = g / 5;
    g_tutorialStep = g % 5;
    g_tutorialPart = part;
    // Only the flags from g onward are cleared: for g=9 that is index 36 up, so earlier steps
    // still count as started.
    for (int i = g * 4; i < TUTORIAL_PART_FLAGS; ++i) g_tutorialPartStarted[i] = 0;
}

int TutorialTest::Global() { return Tutorial_GlobalStep(); }

}  // namespace sk_test
