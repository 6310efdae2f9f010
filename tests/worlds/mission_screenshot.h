// The campaign missions on the offscreen GL driver with the generated assets, for screenshots a
// person looks at: a mission is built through its module as the runner builds it, its fly-by or
// its play run on a manual clock, and frames drawn and saved.
#pragma once
#include <gtest/gtest.h>

#include "gfx_support.h"
#include "harness.h"
#include "worlds/world_modules.h"

namespace sk_test {

// Pixels of a region brighter than `level` (sum of the three channels).
int Lit(const Image& img, int x0, int y0, int x1, int y1, int level);

class MissionScreenshot : public ::testing::Test {
protected:
    // Mission `number` (1 .. 5), whose sky `sky` the generated assets must hold.
    MissionScreenshot(int number, const char* sky);
    void SetUp() override;
    void TearDown() override;

    // The game clock moves on by one 50 ms frame, as the frame step moves it.
    static void Tick();
    // One frame drawn without reading it back: the crafts fade in over their first renders.
    void Draw();
    // The fly-by moved on to `ms` after its start, drawn over its last five seconds.
    void FlyTo(int ms);
    // The fly-by left where it is; n frames of play, the last hundred drawn.
    void Play(int n);
    // A frame drawn, read back and saved as a PNG at `file`.
    Image Shoot(const char* file);

    int number_;
    const WorldModule* module_ = nullptr;
    InDataFolder data_;
    GlDisplay gl_{640};
};

}  // namespace sk_test
