// The campaign missions on the offscreen GL driver with the generated assets: a mission set up the
// way the campaign page leaves it, its fly-by moved on and its play run on a 50 ms clock, and
// frames read back and saved for a person to look at.
#pragma once
#include <gtest/gtest.h>

#include "gfx_support.h"

class GfxDevice;

namespace sk_test {

class MissionScreenshot : public ::testing::Test {
protected:
    explicit MissionScreenshot(int number);  // 1 .. 5
    void SetUp() override;
    void TearDown() override;

    // The game clock moves on by one 50 ms frame, as the frame step moves it.
    static void Tick();
    // One frame drawn without reading it back: the crafts fade in over their first renders.
    void Draw();
    // The fly-by moved on to `ms` after its start, drawn over its last five seconds.
    void FlyTo(int ms);
    // n frames of play, the last hundred drawn.
    void Play(int n);
    // A frame drawn, read back and written to `file`.
    Image Shoot(const char* file);

    // Pixels of a region brighter than `level` (sum of the three channels).
    static int Lit(const Image& img, int x0, int y0, int x1, int y1, int level);

private:
    struct Module {
        int worldId;
        void (*setUp)();
        void (*update)();
        void (*updateIntro)();
        void (*render)(GfxDevice*);
        void (*cleanUp)();
        const char* sky;  // the coarsest sky level, which the generated assets must hold
    };
    static Module ModuleOf(int number);

    Module module_;
    InDataFolder data_;
    GlDisplay gl_{640};
};

}  // namespace sk_test
