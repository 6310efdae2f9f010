/*
 * Maps a hue on a six-step wheel to a fully saturated RGB triple.
 */
#include "objects/color.h"

void Color_HueToRgb(float hue, float rgb[3]) {
    float h = hue;
    while (h > 6.0f) h -= 6.0f;
    while (h < 0.0f) h += 6.0f;
    float r, g, b;
    // For example, hue 7.5 wraps to 1.5 and gives (0.5, 1, 0); hue -1 wraps to 5 and gives magenta
    // (1, 0, 1).
    if (h < 1.0f) {
        r = 1.0f; g = h; b = 0.0f;
    } else if (h < 2.0f) {
        r = 2.0f - h; g = 1.0f; b = 0.0f;
    } else if (h < 3.0f) {
        r = 0.0f; g = 1.0f; b = h - 2.0f;
    } else if (h < 4.0f) {
        r = 0.0f; g = 4.0f - h; b = 1.0f;
    } else if (h < 5.0f) {
        r = h - 4.0f; g = 0.0f; b = 1.0f;
    } else {
        r = 1.0f; g = 0.0f; b = 6.0f - h;
    }
    rgb[0] = r;
    rgb[1] = g;
    rgb[2] = b;
}
