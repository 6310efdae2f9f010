// A respawn point. When the free cue ball passes within 200 it becomes the player craft's active
// checkpoint (the one before it goes back to inactive) and the craft's heading at that moment is
// kept for the respawn. It spins while the ball is within 15,000 and shows red while inactive,
// green while active.
#pragma once
#include "objects/object_common.h"

class GfxDevice;

class CheckpointBeacon : public WorldObject {
public:
    int active;             // this is the craft's active checkpoint
    float rotation[3][3];   // rows of the spin about the world y axis
    float spinAngle;        // radians, below 2 pi

    explicit CheckpointBeacon(const double position[3]);
    // Reads g_cueBall, writes g_playerCraft.
    void Update();
    // eye is not used: the beacon is drawn by the cue ball's distance.
    void Render(GfxDevice* device, const double eye[3], int detailRadius);
};
