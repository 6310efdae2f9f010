// An arcade game started the way the "Arcade Mode" page starts it, on the real world modules,
// with every texture the arcade loads written as a tiny picture in the working folder.
#pragma once
#include "world_fixture.h"

namespace sk_test {

class ArcadeTest : public WorldTest {
protected:
    void SetUp() override;
    // Starts the variant from the arcade page's craft position and runs frames until it plays.
    void StartArcade(int variant);
    // Frames until the game shows the bonus screen, at most `limit`; the frames taken.
    int FramesUntilBonus(int limit);
    // Taps the keys of a word's letters, one per frame.
    void TypeLetters(const char* letters);
};

}  // namespace sk_test
