// The campaign missions on the offscreen GL driver with the generated assets: a mission set up as
// the campaign page starts it, its fly-by moved on or its play run through the module's own
// operations, and frames saved for a person to look at.
#pragma once
#include <gtest/gtest.h>

#include "gfx_support.h"
#include "worlds/world_modules.h"

namespace sk_test {

class MissionScreenshot : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Mission `number` set up as the campaign page's fly-in leaves it, high above the world.
    void Open(int number);

    // The fly-by moved on to `ms` after its start, drawn over its last five seconds.
    void FlyTo(int ms);
    // The fly-by ended where it stands; n frames of play, the last hundred drawn.
    void Play(int n);
    // One frame drawn and read back, saved as `file`.
    Image Shoot(const char* file);
    // Pixels of a region brighter than `level` (sum of the three channels).
    static int Lit(const Image& img, int x0, int y0, int x1, int y1, int level);

private:
    static void Tick();
    void Draw();

    InDataFolder data_{"BRICK0.bmp", "BackGrounds/Low/WORLDFIVE0.bmp"};
    GlDisplay gl_{640};
    const WorldModule* module_ = nullptr;
};

}  // namespace sk_test
