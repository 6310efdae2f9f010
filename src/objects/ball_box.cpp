/*
 * Simulates and draws a box of balls that turn from red to blue as they collide, under a frame
 * whose colour comes from one hue. The constructor saves its arguments and calls Init, and Reset
 * replays them through Init, so a reset box matches a new one. Each Update first converts every
 * remaining red ball once enough are blue, then collides all pairs, then bounces red balls off the
 * walls and moves and damps every ball. Render draws one far copy, a middle frame or a near frame,
 * then batches the balls per colour, sharing g_materialDesc, g_worldMatrix and one MeshBatch with
 * other draws.
 */
#include "objects/ball_box.h"

#include <cmath>

#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"
#include "objects/color.h"
#include "platform/gfx.h"
#include "shell/frame.h"
#include "shell/matrix.h"
#include "shell/random.h"
#include "shell/render.h"
#include "shell/sound_handles.h"
#include "worlds/world.h"
#include "worlds/world_shared.h"

namespace {

constexpr double kFrozenDistance2 = 2500.0 * 2500.0;   // outside the arcade nothing moves beyond
constexpr double kCollideDistance2 = 400.0 * 400.0;    // ball-ball collisions only nearer than this
// Red balls reflect when their centre passes a wall less the ball radius, so with radius 10 the x
// bound lies 70 from the centre.
constexpr double kHalfSize[3] = {80.0, 60.0, 100.0};   // the walls from the centre

// One subtraction brings hue plus offset back under 6: for hue 5, +2 gives 1 and +4 gives 3.
float WrapHue(float hue) { return hue >= 6.0f ? hue - 6.0f : hue; }

// The collision voices: the pool ends at the highest handle that holds a sound (the first
// handle alone when none does).
int CollisionVoiceCount() {
    int last = 0;
    // For handles {4, -1, 7, -1, -1, -1, -1, -1} the last with a sound is index 2, so the pool is
    // 3 voices, the -1 at index 1 included.
    for (int i = 0; i < 8; ++i)
        if (g_sndRedToRed[i] >= 0) last = i;
    return last + 1;
}

// The scaled emissive is what both the material and Material_EmissiveHook see; specular is always
// zeroed, and nothing takes effect until Object_CommitMaterial.
void SetEmissiveAndDiffuse(const float emissive[3], float emissiveScale, const float diffuse[3]) {
    Object_SetColour(&g_materialDesc.emissive, emissive[0] * emissiveScale, emissive[1] * emissiveScale,
                     emissive[2] * emissiveScale);
    Material_EmissiveHook(g_materialDesc.emissive.r, g_materialDesc.emissive.g, g_materialDesc.emissive.b);
    Object_SetColour(&g_materialDesc.diffuse, diffuse[0], diffuse[1], diffuse[2]);
    Object_SetColour(&g_materialDesc.specular, 0.0f, 0.0f, 0.0f);
    Object_CommitMaterial();
}

}  // namespace

// The saved copies exist so that Reset can rebuild the box from these same arguments.
BallBox::BallBox(const double pos[3], const float spinArg[3], float ballMass, float hue, int limit,
                 int threshold) {
    SetPosition(pos);
    for (int k = 0; k < 3; ++k) {
        savedPosition[k] = pos[k];
        savedSpin[k] = spinArg[k];
    }
    savedBallMass = ballMass;
    savedHue = hue;
    savedConversionLimit = limit;
    savedAutoCompleteThreshold = threshold;
    Init(pos, spinArg, ballMass, hue, limit, threshold);
}

void BallBox::Init(const double pos[3], const float spinArg[3], float ballMass, float hue, int limit,
                   int threshold) {
    for (int k = 0; k < 3; ++k) {
        position[k] = pos[k];
        spin[k] = spinArg[k];
    }
    for (int ix = 0; ix < 4; ++ix)
        for (int iy = 0; iy < 4; ++iy)
            for (int iz = 0; iz < 8; ++iz) {
                // Ball 32 ix + 8 iy + iz sits on a 4 by 4 by 8 grid spaced 30, 24 and 24; ball 37
                // (ix 1, iy 0, iz 5) is offset (-15, -36, 36). The outermost balls stay inside the
                // walls at 80, 60 and 100.
                double* p = ballPositions[32 * ix + 8 * iy + iz];
                p[0] = position[0] + (-45 + 30 * ix);
                p[1] = position[1] + (-36 + 24 * iy);
                p[2] = position[2] + (-84 + 24 * iz);
            }
    for (int b = 0; b < BALLBOX_BALLS; ++b) {
        for (int k = 0; k < 3; ++k) ballVelocities[b][k] = 0.0f;
        ballMasses[b] = ballMass;
        ballColours[b] = BALLBOX_RED;
        redHits[b] = 0;
    }
    ballRadius = 10.0f;
    for (int k = 0; k < 3; ++k) ballSpin[k] = 0.0;
    // Converted balls take the hue, the frame hue + 2, unconverted balls hue + 4: for hue 5 these
    // are 5, 1 and 3.
    Color_HueToRgb(hue, convertedColour);
    Color_HueToRgb(WrapHue(hue + 2.0f), frameColour);
    Color_HueToRgb(WrapHue(hue + 4.0f), unconvertedColour);
    convertedCount = 0;
    hitFlag = 0;
    autoCompleted = 0;
    conversionLimit = limit;
    autoCompleteThreshold = threshold;
    ballCount = BALLBOX_BALLS;
}

void BallBox::Reset() {
    for (int k = 0; k < 3; ++k) position[k] = startPosition[k];
    Init(savedPosition, savedSpin, savedBallMass, savedHue, savedConversionLimit, savedAutoCompleteThreshold);
}

// Callers reach this only for a red ball, so each ball adds to the counts and the score at most
// once per Init.
void BallBox::Convert(int k) {
    ballColours[k] = BALLBOX_BLUE;
    ++convertedCount;
    ++g_score;
    ++g_ballsConverted;
}

void BallBox::Update(const WorldObject* reference, float) {
    const float f = g_frameFactor;
    const bool arcade = g_worldId == WORLD_ARCADE;
    const double d2 = Geometry_Distance2(reference->position, position);
    // Away from the arcade, a box at least 2500 from the reference does nothing, not even spin.
    if (d2 >= kFrozenDistance2 && !arcade) return;

    // Once more balls than the threshold are blue, every red ball turns blue with a random kick;
    // for a non-negative draw n, (n % 2000 - 1000) * 0.002 lies in -2.0 to 1.998.
    if (convertedCount < BALLBOX_BALLS && convertedCount > autoCompleteThreshold) {
        for (int b = 0; b < BALLBOX_BALLS; ++b) {
            if (ballColours[b] != BALLBOX_RED) continue;
            Convert(b);
            for (int k = 0; k < 3; ++k) ballVelocities[b][k] += (float)((Random_Next() % 2000 - 1000) * 0.002);
        }
        autoCompleted = 1;
    }

    // Every pair is tested; outside the arcade only near the box and while any red ball remains.
    if ((d2 < kCollideDistance2 && convertedCount < BALLBOX_BALLS) || arcade) {
        const bool voiced = ObjectSound_MiscOn();
        const int voices = CollisionVoiceCount();
        for (int i = 0; i < BALLBOX_BALLS; ++i) {
            for (int j = i + 1; j < BALLBOX_BALLS; ++j) {
                if (!Physics_CollideSpheres(ballPositions, ballVelocities, ballMasses, i, ballRadius, ballPositions,
                                            ballVelocities, ballMasses, j, ballRadius))
                    continue;
                // redHits counts collisions a ball takes while red. Once blue it converts a red
                // partner only while that count is under conversionLimit: with a limit of 3, a
                // ball hit three times before turning blue never converts another.
                if (ballColours[i] == BALLBOX_RED) ++redHits[i];
                if (ballColours[j] == BALLBOX_RED) ++redHits[j];
                // The two tests cannot chain within one pair: the first needs ball i blue, the
                // second needs it red.
                if (ballColours[i] == BALLBOX_BLUE && redHits[i] < conversionLimit && ballColours[j] == BALLBOX_RED)
                    Convert(j);
                if (ballColours[j] == BALLBOX_BLUE && redHits[j] < conversionLimit && ballColours[i] == BALLBOX_RED)
                    Convert(i);
                if (voiced) ObjectSound_PlayPooled(g_sndRedToRed, voices, (int)(50.0f * g_collisionVolumeFactor));
            }
        }
    }

    // Raising the factor to the power f keeps damping independent of frame length: at f = 1 a
    // speed halves in about 462 updates.
    const float drag = (float)std::pow(0.9985, (double)f);
    const double r = ballRadius;
    for (int b = 0; b < BALLBOX_BALLS; ++b) {
        double* p = ballPositions[b];
        float* v = ballVelocities[b];
        // Only red balls are held in by the walls; blue balls keep going.
        if (ballColours[b] == BALLBOX_RED) {
            for (int k = 0; k < 3; ++k) {
                // A velocity flips only while it points outward, so a ball already past a wall is
                // not flipped back and forth on later frames.
                if ((p[k] > position[k] + kHalfSize[k] - r && v[k] > 0.0f) ||
                    (p[k] < position[k] - kHalfSize[k] + r && v[k] < 0.0f))
                    v[k] = -v[k];
            }
        }
        for (int k = 0; k < 3; ++k) p[k] += f * v[k];
        for (int k = 0; k < 3; ++k) v[k] *= drag;
    }

    for (int k = 0; k < 3; ++k) {
        // All balls share one spin, growing 0.0698 radians per unit of f on each axis and dropping
        // a full turn past 6.2831855.
        ballSpin[k] += 0.06981317 * f;
        if (ballSpin[k] >= 6.2831855) ballSpin[k] -= 6.2831855;
    }
}

namespace {

// The balls of boxes are many copies of small meshes: each look goes in one draw.
MeshBatch g_batch;

// The material of a far frame: its colour as the emissive, no diffuse, no alpha.
void SetFarMaterial(const float frameColour[3]) {
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    g_materialDesc.diffuse.a = 0.0f;
    g_materialDesc.emissive.a = 0.0f;
    SetEmissiveAndDiffuse(frameColour, 1.0f, zero);
}

}  // namespace

bool BallBox::FarCopyOf(const double eye[3], int detailRadius, FarCopy* copy) const {
    // Declines in the arcade or within Detail_Limit2(2500, detailRadius); otherwise fills the copy
    // with the far box mesh, the cheaper texture, SetFarMaterial, the frame colour and a world
    // matrix from position and spin.
    if (g_worldId == WORLD_ARCADE || Geometry_Distance2(eye, position) <= Detail_Limit2(2500.0, detailRadius))
        return false;
    *copy = {{g_ballBoxFarVertices, BALL_BOX_FAR_VERTEX_COUNT, g_ballBoxFarIndices, BALL_BOX_FAR_INDEX_COUNT},
             g_texCheaperBox,
             SetFarMaterial,
             {frameColour[0], frameColour[1], frameColour[2]},
             {}};
    Matrix_BuildWorld(&copy->world, position, spin, 1.0);
    return true;
}

void BallBox::Render(GfxDevice* device, const double eye[3], int detailRadius) {
    const bool arcade = g_worldId == WORLD_ARCADE;
    const double near2 = Detail_Limit2(600.0, detailRadius);
    const float zero[3] = {0.0f, 0.0f, 0.0f};

    FarCopy farCopy;
    // A far box draws only its far copy: no frame and no balls.
    if (FarCopyOf(eye, detailRadius, &farCopy)) {
        Object_DrawFarCopy(device, farCopy);
        return;
    }
    g_materialDesc.diffuse.a = 0.0f;
    g_materialDesc.emissive.a = 0.0f;
    Matrix_BuildWorld(&g_worldMatrix, position, spin, 1.0);
    // Between the near and far limits the middle frame shows the frame colour as full emissive
    // with no diffuse.
    if (Geometry_Distance2(eye, position) > near2 && !arcade) {
        SetEmissiveAndDiffuse(frameColour, 1.0f, zero);
        Object_SetWorld(device);
        Object_SetTexture(device, g_texBrick);
        Object_DrawMesh(device, g_ballBoxFrameMiddleVertices, BALL_BOX_FRAME_MIDDLE_VERTEX_COUNT,
                        g_ballBoxFrameMiddleIndices, BALL_BOX_FRAME_MIDDLE_INDEX_COUNT);
    } else {
        float diffuse[3];
        // Frame (1, 0, 0), converted (0, 0, 1) and unconverted (0, 1, 0) give a near-frame diffuse
        // of (0.7, 0.15, 0.15).
        for (int k = 0; k < 3; ++k)
            diffuse[k] = 0.7f * frameColour[k] + 0.15f * (convertedColour[k] + unconvertedColour[k]);
        SetEmissiveAndDiffuse(frameColour, 0.2f, diffuse);
        Object_SetWorld(device);
        Object_SetTexture(device, g_texBrick);
        Object_DrawMesh(device, g_ballBoxFrameNearVertices, BALL_BOX_FRAME_NEAR_VERTEX_COUNT,
                        g_ballBoxFrameNearIndices, BALL_BOX_FRAME_NEAR_INDEX_COUNT);
    }

    // The balls of one state in one colour: those far from the eye as tetrahedra, the others as
    // balls, each kind in one draw with the balls in their order.
    auto drawBalls = [&](int state, const float colour[3]) {
        SetEmissiveAndDiffuse(colour, 0.2f, colour);
        Object_SetTexture(device, g_texBrick);
        // The rotation is built once from ballSpin; each ball then overwrites only the translation
        // row, so all balls share one orientation.
        Matrix_BuildWorld(&g_worldMatrix, ballPositions[0], ballSpin, 1.0);
        const ObjectMesh tetrahedron = {g_tetrahedronVertices, TETRAHEDRON_VERTEX_COUNT, g_tetrahedronIndices,
                                        TETRAHEDRON_INDEX_COUNT};
        // Balls past the near limit draw as tetrahedra, the rest as ball meshes, each kind in one
        // batched draw; in the arcade every ball counts as near.
        for (const bool far : {true, false}) {
            g_batch.Begin(far ? tetrahedron : Object_BallMesh());
            for (int b = 0; b < BALLBOX_BALLS; ++b) {
                if (ballColours[b] != state) continue;
                if ((Geometry_Distance2(eye, ballPositions[b]) > near2 && !arcade) != far) continue;
                g_worldMatrix._41 = (float)ballPositions[b][0];
                g_worldMatrix._42 = (float)ballPositions[b][1];
                g_worldMatrix._43 = (float)ballPositions[b][2];
                g_batch.Add(g_worldMatrix);
            }
            g_batch.Draw(device);
        }
    };
    drawBalls(BALLBOX_RED, unconvertedColour);
    // Alpha blending is switched off after the red balls, so it holds for the blue ones and for
    // whatever draws next.
    device->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 0);
    drawBalls(BALLBOX_BLUE, convertedColour);
}
