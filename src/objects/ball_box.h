// A box of 128 balls in a 4 x 4 x 8 grid. The cue ball knocks into it and converts the balls it
// hits; the balls collide with each other, and a freshly converted ball converts the balls it
// hits while its count of collisions as an unconverted ball is below the box's conversion limit.
// Unconverted balls stay inside the walls, converted ones drift out. Past its auto-complete
// threshold the box converts every remaining ball at once.
#pragma once
#include "objects/object_common.h"

class GfxDevice;

constexpr int BALLBOX_BALLS = 128;
constexpr int BALLBOX_RED = 0x7C00;   // state word of an unconverted ball
constexpr int BALLBOX_BLUE = 0x001F;  // state word of a converted ball

class BallBox : public WorldObject {
public:
    double savedPosition[3];  // where Reset rebuilds the box (the tutorial moves a box through it)
    float savedSpin[3];
    float savedBallMass;
    float savedHue;
    int savedConversionLimit;
    int savedAutoCompleteThreshold;
    double spin[3];  // Euler angles of the frame mesh
    double ballPositions[BALLBOX_BALLS][3];
    double ballSpin[3];  // Euler angles of every ball mesh, 4 degrees per frame unit each
    float ballVelocities[BALLBOX_BALLS][3];
    float ballMasses[BALLBOX_BALLS];
    float ballRadius;                 // 10
    int ballColours[BALLBOX_BALLS];   // BALLBOX_RED or BALLBOX_BLUE
    int redHits[BALLBOX_BALLS];       // ball-ball collisions while unconverted
    int conversionLimit;
    float frameColour[3];        // hue + 2
    float unconvertedColour[3];  // hue + 4
    float convertedColour[3];    // hue
    int convertedCount;          // 0..128; 128 means done
    int ballCount;               // 128
    int hitFlag;                 // set by the cue ball when it converts one of the balls
    int autoCompleteThreshold;
    int autoCompleted;

    BallBox(const double position[3], const float spin[3], float ballMass, float hue, int conversionLimit,
            int autoCompleteThreshold);
    void Init(const double position[3], const float spin[3], float ballMass, float hue, int conversionLimit,
              int autoCompleteThreshold);
    void Reset();
    // reference: the record whose position decides the distance tests (the world's cue ball).
    // divisor: passed by the worlds; it changes nothing.
    void Update(const WorldObject* reference, float divisor);
    void Render(GfxDevice* device, const double eye[3], int detailRadius);
    // Far from the eye Render draws only the far frame: true, and how, in that case.
    bool FarCopyOf(const double eye[3], int detailRadius, FarCopy* copy) const;

    // Marks ball k converted and counts it for the box, the score and the converted total.
    void Convert(int k);
};
