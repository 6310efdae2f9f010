// The animated ball box behind the title menu.
#pragma once

class GfxDevice;

class TitleBallBox {
public:
    TitleBallBox(const double position[3], const double angles[3], float mass, float hue);
    void Update(const double point[3], int flag);
    void Render(GfxDevice* device, const double point[3], int detail);
};
