// The retrievers' drop point and a trap for the cue ball: it keeps its opening turned toward the
// ball (or the anchor of a towed ball), opens its lid as the ball approaches and closes it when
// the ball is very near, and swallows the ball when it comes within 100 while armed. The ball is
// then marked dumped and its anchor eased into the dumpster; the cue ball's own update brings it
// back at the checkpoint for a spare ball, and only then is the dumpster armed again.
#pragma once
#include "objects/object_common.h"

class GfxDevice;

class Dumpster : public WorldObject {
public:
    float frame[3][3];      // rows X, Y, Z; Y is the opening's direction
    float hatchOffset[3];   // (0, 75.06, 59.73) in the frame
    double hatchPoint[3];   // the lid's hinge, where the lid is drawn
    float lidFrame[3][3];   // the frame turned about its X axis by the lid angle
    double lidAngle;        // 0 closed, pi wide open
    float aimFrame[3][3];   // steered toward the ball
    int armed;              // 0 from a swallow until the swallowed ball is back
    float swallowFade;
    float swallowBlend;     // 0.5 - 0.5 cos(pi x swallowFade)
    double swallowPoint[3]; // where the ball (or its anchor) was when it was swallowed

    explicit Dumpster(const double position[3]);
    // Reads and writes g_cueBall.
    void Update();
    void Render(GfxDevice* device, const double eye[3], int detailRadius);
};
