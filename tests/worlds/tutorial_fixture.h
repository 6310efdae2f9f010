// The tutorial started the way the title's "Tutorial" starts it, on the real world module, with
// every texture it loads written as a tiny picture and every sound it loads as a short voice file
// in the working folder. The clips play on the manual audio device as the frames run.
#pragma once
#include <string>

#include "world_fixture.h"

namespace sk_test {

class TutorialTest : public WorldTest {
public:
    static constexpr int kClipMs = 400;       // every lesson clip
    static constexpr int kBriefingMs = 3000;  // the briefing under the fly-by

protected:
    void SetUp() override;

    // The world from the title's craft position, its loading frame run.
    void StartTutorial();
    // Enter during the fly-by, then frames until the lessons have begun.
    void SkipIntro();
    // Frames that also move the audio device on by a frame each, so clips play and end.
    void Run(int frames);
    // Runs until the current part has started and its clip has ended, at most `limit` frames;
    // false when it did not.
    bool RunPastClip(int limit = 100);
    // Presses a key for one frame and runs the frame that acts on it, the audio moving on.
    void Press(uint8_t dik);
    // Puts the script at global step g, part `part`, waiting to start, as going back there would;
    // the clip in memory is let go.
    static void GoTo(int g, int part = 0);
    static int Global();
    // The level-0 file of a texture the tutorial loads, and the colour it was written in.
    static std::string TextureFile(const std::string& name);
    static Rgb TextureColour(const std::string& name);
};

}  // namespace sk_test
