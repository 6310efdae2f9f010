// The game's outer life cycle: the random tables filled at program start, the start of the 3D game
// from the launcher's "Start" command and its orderly stop, and the display's gamma ramp.
#pragma once
#include <cstdint>

#include "platform/d3dtypes.h"

// Fixed random points 2.5 to 7.45 from the origin (debris of exploding bumpers) and fixed random
// directions of length 0.3333 to 0.9997 (interceptor and retriever explosions).
extern float g_randomPoints[3000][3];
extern float g_randomVectors[300][3];

// Fills both tables from the shared generator, points first; run once at program start.
void Game_FillRandomTables();

class Text3D;

extern int g_gameRunning;    // set by "Start", never cleared
extern int g_gameReady;      // the start went through: frames may run
extern int g_quitRequested;  // ends the message loop
extern D3DMATRIX g_identityMatrix;
extern uint16_t g_gammaRamp[3][256];

// The heap texts of the player page and the campaign selection: zeroed by the start, deleted by
// the stop. g_playerRowTexts holds the name, mission and balls texts of the ten rows.
extern Text3D* g_playerPageTexts[16];
extern Text3D* g_missionNameText;
extern Text3D* g_playerRowTexts[3][10];

// 256 words of 65535 x (i / 255) ^ (10 ^ -brightness), truncated; red, green and blue alike.
void Gamma_BuildRamp(float brightness, uint16_t ramp[256]);
// Builds the ramp from the display settings' brightness and hands it to the display's final pass.
void Gamma_Apply();

int Game_Start();
int Game_Stop();
