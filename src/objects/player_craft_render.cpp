// Drawing the player craft: the tow crane while the ball is held or just released, the shots in
// flight, the barrel turning with the full body frame and the body that only turns about the
// vertical. The body and barrel fade in after Init and turn see-through when the craft hides
// the ball from the eye.
#include <cmath>

#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"
#include "objects/craft_vector.h"
#include "objects/cue_ball.h"
#include "objects/player_craft.h"
#include "platform/gfx.h"
#include "shell/frame.h"
#include "shell/matrix.h"
#include "shell/render.h"
#include "worlds/world.h"
#include "worlds/world_shared.h"

namespace {

// The crane and body material: emissive 0.2 (through the hook), white diffuse, no ambient or
// specular.
void PartMaterial() {
    Object_SetColour(&g_materialDesc.ambient, 0.0f, 0.0f, 0.0f);
    Object_SetColour(&g_materialDesc.emissive, 0.2f, 0.2f, 0.2f);
    Material_EmissiveHook(0.2f, 0.2f, 0.2f);
    Object_SetColour(&g_materialDesc.diffuse, 1.0f, 1.0f, 1.0f);
    Object_SetColour(&g_materialDesc.specular, 0.0f, 0.0f, 0.0f);
}

void RowsToMatrix(D3DMATRIX& m, float s, const float x[3], const float y[3], const float z[3], const float t[3]) {
    m._11 = s * x[0], m._12 = s * x[1], m._13 = s * x[2], m._14 = 0.0f;
    m._21 = s * y[0], m._22 = s * y[1], m._23 = s * y[2], m._24 = 0.0f;
    m._31 = s * z[0], m._32 = s * z[1], m._33 = s * z[2], m._34 = 0.0f;
    m._41 = t[0], m._42 = t[1], m._43 = t[2], m._44 = 1.0f;
}

// One crane half's frame: forward toward the ball at the jaw's height, up as near the world's up
// as the forward axis allows.
void CraneFrame(const float origin[3], const double T[3], const double jaw[3], float side[3], float up[3],
                float dir[3]) {
    float d[3] = {static_cast<float>(T[0] - origin[0]), static_cast<float>(jaw[1] - origin[1]),
                  static_cast<float>(T[2] - origin[2])};
    vec::Unit(dir, d, 0.00000001f);
    const float worldUp[3] = {0.0f, 1.0f, 0.0f};
    const float k = vec::Dot(worldUp, dir);
    float u[3] = {worldUp[0] - k * dir[0], worldUp[1] - k * dir[1], worldUp[2] - k * dir[2]};
    const float len = std::sqrt(vec::Dot(u, u) + 0.00000001f);
    if (len < 0.001f) {
        float old[3] = {up[0], up[1], up[2]};
        vec::Orthogonalise(up, old, dir);
    } else {
        for (int a = 0; a < 3; ++a) up[a] = u[a] / len;
    }
    vec::Cross(side, up, dir);
}

}  // namespace

void PlayerCraft::UpdateSeeThrough(CueBall* cue, const double eye0[3]) {
    const double* T = cue->position;
    const double* P0 = bodyPoints[0];
    double v[3], w[3];
    vec::Sub(v, T, eye0);
    vec::Unit(v, v, 0.00001);
    vec::Sub(w, P0, eye0);
    const double Lw = std::sqrt(vec::Dot(w, w) + 0.000001);
    for (int a = 0; a < 3; ++a) w[a] /= Lw;
    const double q = std::sqrt(std::sqrt(std::sqrt(Lw)));
    const double a = (vec::Dot(v, rightDirection) - vec::Dot(w, rightDirection)) * 100.0 / q;
    const double b = (vec::Dot(v, upDirection) - vec::Dot(w, upDirection)) * 100.0 / q;
    const double m = (a * a + b * b) * 0.015625;
    if (m >= 1.0)
        seeThrough = 1.0f;
    else if (m < 0.33)
        seeThrough = 0.25f;
    else
        seeThrough = static_cast<float>(1.1194030069832182 * m - 0.11940300698321815);
}

void PlayerCraft::UpdateCraneFrames(CueBall* cue) {
    if (cue->towState == CUEBALL_FREE && !(cue->releaseCountdown > 0.0f)) return;
    vec::Copy(beamOrigin, bodyPoints[4]);
    CraneFrame(beamOrigin, cue->position, cue->jawPointA, beamSideA, beamUpA, beamDirA);
    CraneFrame(beamOrigin, cue->position, cue->jawPointB, beamSideB, beamUpB, beamDirB);
}

void PlayerCraft::Render(GfxDevice* device) {
    CueBall* cue = g_cueBall;
    const bool ballFree = !cue || cue->towState == CUEBALL_FREE;

    // 1. The tow crane from the muzzle to the jaws, shrinking away as a released ball settles.
    if (cue && (!ballFree || cue->releaseCountdown > 0.0f)) {
        PartMaterial();
        Object_CommitMaterial();
        const float s = 1.0f - cue->freeFade;
        RowsToMatrix(partMatrix, s, beamSideA, beamUpA, beamDirA, beamOrigin);
        device->SetTransform(D3DTRANSFORMSTATE_WORLD, &partMatrix);
        Object_SetTexture(device, g_texCraftCrane);
        Object_DrawMesh(device, g_craneHalfAVertices, CRANE_HALF_A_VERTEX_COUNT, g_craneHalfAIndices, CRANE_HALF_A_INDEX_COUNT);
        RowsToMatrix(partMatrix, s, beamSideB, beamUpB, beamDirB, beamOrigin);
        device->SetTransform(D3DTRANSFORMSTATE_WORLD, &partMatrix);
        Object_SetTexture(device, g_texCraftCrane);
        Object_DrawMesh(device, g_craneHalfBVertices, CRANE_HALF_B_VERTEX_COUNT, g_craneHalfBIndices, CRANE_HALF_B_INDEX_COUNT);
    }

    // 2. Shots in flight: magenta, every fourth dark blue.
    if (ballFree) {
        static const double kOrigin[3] = {0.0, 0.0, 0.0};
        D3DMATRIX shotMatrix;
        Matrix_BuildWorld(&shotMatrix, kOrigin, spinAngles, 0.5);
        for (int pass = 0; pass < 2; ++pass) {
            Object_SetColour(&g_materialDesc.ambient, 0.0f, 0.0f, 0.0f);
            if (pass == 0)
                Object_SetColour(&g_materialDesc.emissive, 1.0f, 0.0f, 1.0f);
            else
                Object_SetColour(&g_materialDesc.emissive, 0.0f, 0.0f, 0.5f);
            Object_SetColour(&g_materialDesc.diffuse, 0.0f, 0.0f, 0.0f);
            Object_SetColour(&g_materialDesc.specular, 0.0f, 0.0f, 0.0f);
            Object_CommitMaterial();
            for (int i = 1; i < PLAYER_SHOT_SLOTS; ++i) {
                if (!shotActive[i] || ((i % 4 == 0) != (pass == 1))) continue;
                shotMatrix._41 = static_cast<float>(shotPosition[i][0]);
                shotMatrix._42 = static_cast<float>(shotPosition[i][1]);
                shotMatrix._43 = static_cast<float>(shotPosition[i][2]);
                device->SetTransform(D3DTRANSFORMSTATE_WORLD, &shotMatrix);
                Object_SetTexture(device, g_texBrick);
                Object_DrawLowBall(device);
            }
        }
    }

    // 3. The barrel and the body blend with their alpha.
    device->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 1);
    device->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);

    const double* P0 = bodyPoints[0];
    // 4. The barrel turns with the full body frame.
    if (ballFree) {
        PartMaterial();
        const float alpha = fadeIn < 0.0f ? 0.0f : fadeIn;
        g_materialDesc.diffuse.a = alpha;
        g_materialDesc.emissive.a = alpha;
        Object_CommitMaterial();
        float right[3], up[3], fwd[3], muzzle[3];
        for (int a = 0; a < 3; ++a) {
            right[a] = static_cast<float>(bodyPoints[1][a] - P0[a]);
            up[a] = static_cast<float>(bodyPoints[2][a] - P0[a]);
            fwd[a] = static_cast<float>(bodyPoints[3][a] - P0[a]);
            muzzle[a] = static_cast<float>(bodyPoints[4][a]);
        }
        RowsToMatrix(partMatrix, 1.0f, right, up, fwd, muzzle);
        device->SetTransform(D3DTRANSFORMSTATE_WORLD, &partMatrix);
        Object_SetTexture(device, g_texBarrel);
        Object_DrawMesh(device, g_craftBarrelVertices, CRAFT_BARREL_VERTEX_COUNT, g_craftBarrelIndices, CRAFT_BARREL_INDEX_COUNT);
    }

    // 5. The body's frame turns only about the vertical: forward is the body's forward laid flat.
    // A forward axis exactly vertical has nothing to lay flat (its frame would have no forward
    // and no side axis); the body then keeps the heading it had and only moves with the muzzle.
    const double* O = bodyPoints[4];
    const double fx = bodyPoints[3][0] - P0[0], fz = bodyPoints[3][2] - P0[2];
    const double L = std::sqrt(fx * fx + fz * fz + 0.01);
    const float upArm[3] = {0.0f, 5.0f, 0.0f};
    const float fwdArm[3] = {static_cast<float>(5.0 * fx / L), 0.0f, static_cast<float>(5.0 * fz / L)};
    if (fwdArm[0] != 0.0f || fwdArm[2] != 0.0f) {
        float sideArm[3];
        Geometry_ScaledCross(upArm, fwdArm, sideArm);
        for (int a = 0; a < 3; ++a) {
            levelFramePoints[0][a] = O[a];
            levelFramePoints[1][a] = O[a] + sideArm[a];
            levelFramePoints[2][a] = O[a] + upArm[a];
            levelFramePoints[3][a] = O[a] + fwdArm[a];
        }
        Geometry_AnglesFromFrame(levelFramePoints, levelOrigin, levelAngles);
    } else {
        vec::Copy(levelOrigin, O);
    }
    Matrix_BuildWorld(&levelMatrix, levelOrigin, levelAngles, 1.0);
    device->SetTransform(D3DTRANSFORMSTATE_WORLD, &levelMatrix);

    // 6. The body.
    PartMaterial();
    float bodyAlpha = seeThrough * fadeIn;
    if (bodyAlpha < 0.0f) bodyAlpha = 0.0f;
    g_materialDesc.diffuse.a = bodyAlpha;
    g_materialDesc.emissive.a = bodyAlpha;
    Object_CommitMaterial();
    Object_SetTexture(device, g_texCraftBase);
    Object_DrawMesh(device, g_craftBaseVertices, CRAFT_BASE_VERTEX_COUNT, g_craftBaseIndices, CRAFT_BASE_INDEX_COUNT);
    Object_SetTexture(device, g_texCraftArms);
    Object_DrawMesh(device, g_craftArmsVertices, CRAFT_ARMS_VERTEX_COUNT, g_craftArmsIndices, CRAFT_ARMS_INDEX_COUNT);
    Object_SetTexture(device, g_texCraftEngines);
    Object_DrawMesh(device, g_craftEnginesVertices, CRAFT_ENGINES_VERTEX_COUNT, g_craftEnginesIndices, CRAFT_ENGINES_INDEX_COUNT);
    Object_SetTexture(device, g_texCraftNozzles);
    Object_DrawMesh(device, g_craftNozzlesVertices, CRAFT_NOZZLES_VERTEX_COUNT, g_craftNozzlesIndices, CRAFT_NOZZLES_INDEX_COUNT);

    // 7. Blending off and the alphas back to 0.
    device->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 0);
    g_materialDesc.diffuse.a = 0.0f;
    g_materialDesc.emissive.a = 0.0f;
    Object_CommitMaterial();

    // 8. Fade in: after a second and a half, over three seconds; at once in the arcade.
    if (g_worldId <= 99)
        fadeIn += g_frameFactor * 0.016666668f;
    else
        fadeIn = 1.0f;
    if (fadeIn > 1.0f) fadeIn = 1.0f;
}
