// The animated scene behind the title menu: a ball-box frame holding 128 balls in a 4 x 4 x 8
// grid; the first ball is set moving at start and elastic collisions spread the motion through the
// box, while a camera slowly circles it. It keeps no score, converts no ball and plays no sound.
#pragma once
#include "platform/d3dtypes.h"

class GfxDevice;

constexpr int TITLE_BOX_BALL_COUNT = 128;

class TitleBallBox {
public:
    // The object head: the box centre.
    double position[3];
    double startPosition[3];

    D3DMATRIX viewMatrix;   // the orbiting camera's view, rebuilt by every update
    float orbitPhase;       // frame units, 0 to 1200
    double eye[3];          // camera position
    double target[3];       // camera target: the box centre
    float basis[3][3];      // camera axes right, up, forward
    float orbitTilt;        // radians, 0 to 2 pi: turn of the orbit plane about the z axis
    double spinAngles[3];   // fixed angles of the frame
    double ballPositions[TITLE_BOX_BALL_COUNT][3];
    double ballSpin[3];     // one rotation shared by all balls, radians
    float ballVelocities[TITLE_BOX_BALL_COUNT][3];  // units per frame unit
    float ballMasses[TITLE_BOX_BALL_COUNT];
    float ballRadius;       // 7.5
    float frameColour[3];   // RGB of the frame

    TitleBallBox(const double position[3], const float spinAngles[3], float ballMass, float hue);

    void SetPosition(const double pos[3]);  // both position and start position
    void Init();
    // Rebuilds the camera axes looking from eye at target, carrying the up vector of the basis
    // over from the last call so that the camera does not flip over the poles.
    void BuildLookAt(float basis[3][3], const double eye[3], const double target[3]);
    // Moves the camera and the balls by one frame (g_frameFactor).
    void Update();
    // Draws the frame and the balls through the box's own camera; the caller sets its view, light
    // and world transform again afterwards.
    void Render(GfxDevice* device);

private:
    float spin_[3];  // the constructor's frame angles, mass and hue, for Init
    float mass_;
    float hue_;
};
