// The campaign and instant-action world selections: a row of planets slid with Left and Right, and
// the camera's fly-in to the chosen one, at whose end the planet's world is requested.
#pragma once
#include "platform/d3dtypes.h"

class MenuCursor;

// Their cursors, never drawn: only the index (the chosen planet) and the glide (the row's
// animated position) are used.
extern MenuCursor* g_campaignCursor;
extern MenuCursor* g_instantCursor;

// The view of the planets on both pages.
extern D3DMATRIX g_selectionViewMatrix;

// Turns an eye and a target into a camera orientation: basis holds nine floats, the unit vectors
// right, up and forward in this order. Up is the world's y axis made perpendicular to the view;
// where that is nearly impossible (looking straight up or down), or when useWorldUp is 0, it is
// the up vector the basis held before, made perpendicular. Returns 0.
int Camera_BuildLookAt(float basis[9], const double eye[3], const double target[3], int useWorldUp);
