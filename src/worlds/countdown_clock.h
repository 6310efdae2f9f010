// The pendulum clock of the timed objectives; advanced and drawn by the in-game overlay.
#pragma once

class GfxDevice;

class CountdownClock {
public:
    int active;
    float remaining;
    float total;
    float base;
    double phase;
    double pendulumAngle;
    int expired;

    CountdownClock();
    void Start(float remaining, float base, float total);
    void AddTime(float seconds);
    void Update();
    void Draw(GfxDevice* device, const double position[3], double scale);
};

extern CountdownClock g_countdownClock;
