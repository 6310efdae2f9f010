// A glowing ball in a cycling colour that gives the player a spare ball when the free cue ball
// touches it. A locked pickup stays hidden until its unlock trigger list fires, then fades in and
// becomes collectable. Collected, it counts the spare ball at once and flies into the cue ball,
// shrinking away. Trigger lists of the worlds sum the pickups' states.
#pragma once
#include "objects/object_common.h"

class GfxDevice;

constexpr int PICKUP_WAITING = 0;
constexpr int PICKUP_COLLECTED = 1;
constexpr int PICKUP_GONE = 2;

constexpr int PICKUP_OPEN = 0;
constexpr int PICKUP_APPEARING = 1;
constexpr int PICKUP_LOCKED = 2;

struct SparePickupParams {
    double position[3];
    TriggerList unlock;  // enabled: the pickup starts locked
};

class SparePickup : public WorldObject {
public:
    int state;               // PICKUP_WAITING, PICKUP_COLLECTED, PICKUP_GONE
    double homePosition[3];  // where the flight into the ball starts
    float hue;               // 0..6, cycling
    float colour[3];
    float radius;            // 60
    float fade;              // 1 hidden .. 0 shown while appearing; 0 .. 1 while flying into the ball
    double rangeFactor;      // 81: multiplies the squared distance limits
    TriggerList unlock;
    int lock;                // PICKUP_OPEN, PICKUP_APPEARING, PICKUP_LOCKED

    explicit SparePickup(const SparePickupParams* params);
    // Reads g_cueBall; adds collected balls to the active player's spare balls.
    void Update();
    void Render(GfxDevice* device, const double eye[3], int detailRadius);

    // The six-step colour wheel for a hue already in 0..6.
    static void HueToRgb(float hue, float rgb[3]);
};
