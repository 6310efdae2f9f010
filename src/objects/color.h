// The six-step colour wheel that turns a hue into a fully saturated RGB colour:
// 0 red, 1 yellow, 2 green, 3 cyan, 4 blue, 5 magenta, 6 red again; linear in between.
#pragma once

// Wraps the hue into 0..6 (6 itself stays 6) and writes red, green and blue in 0..1.
void Color_HueToRgb(float hue, float rgb[3]);
