/*
 * Animates and draws the title-menu ball box. The constructor records the frame angles, ball mass
 * and hue, then calls Init, which places the camera and the 128 balls. Each Update moves the
 * orbiting camera, rebuilds the basis through BuildLookAt from the previous basis, and writes
 * viewMatrix. It then tests all 8128 ball pairs, bounces the balls off the walls and moves them.
 * Render uses the last viewMatrix, which stays identity until the first Update. It overwrites the
 * shared light, material and world-matrix globals.
 */
#include "frontend/title_ball_box.h"

#include <cmath>

#include "frontend/menu_cursor.h"
#include "frontend/menu_resources.h"
#include "meshes/world_meshes.h"
#include "objects/color.h"
#include "objects/object_common.h"
#include "platform/display.h"
#include "platform/gfx.h"
#include "shell/frame.h"
#include "shell/matrix.h"
#include "shell/miptexture.h"
#include "shell/render.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr float kTwoPi = 6.2831853f;

// The box's inner half-sizes.
constexpr double kHalfX = 80.0, kHalfY = 60.0, kHalfZ = 100.0;

// Turns a velocity component back when the ball is beyond a wall and still moving outward.
void bounce(double p, double centre, double half, float r, float& v) {
    // Only an outward velocity is flipped, so a ball that overshoots is not turned again while it
    // travels back. With half 80 and r 7.5 the x limit is 72.5: p 73 with v +2 gives v −2, and on
    // the next frame p 71 is left alone.
    if ((p > centre + half - r && v > 0.0f) || (p < centre - half + r && v < 0.0f)) v = -v;
}

// Writes the shared g_materialDesc, with emissive at 1% of diffuse and specular off. When
// g_material is null the description changes but nothing is applied.
void setColourMaterial(const float rgb[3]) {
    g_materialDesc.diffuse.r = rgb[0];
    g_materialDesc.diffuse.g = rgb[1];
    g_materialDesc.diffuse.b = rgb[2];
    g_materialDesc.emissive.r = 0.01f * rgb[0];
    g_materialDesc.emissive.g = 0.01f * rgb[1];
    g_materialDesc.emissive.b = 0.01f * rgb[2];
    g_materialDesc.specular.r = g_materialDesc.specular.g = g_materialDesc.specular.b = 0.0f;
    if (g_material) g_material->SetMaterial(&g_materialDesc);
}

void setBrick(GfxDevice* device) {
    // With no brick texture loaded, stage 0 is left with no texture.
    device->SetTexture(0, g_texMenuBrick ? g_texMenuBrick->texture : nullptr);
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);
}
}  // namespace

TitleBallBox::TitleBallBox(const double pos[3], const float spin[3], float ballMass, float hue)
    : spin_{spin[0], spin[1], spin[2]}, mass_(ballMass), hue_(hue) {
    // Must come before Init, which places the target, eye and balls relative to position.
    SetPosition(pos);
    Init();
}

void TitleBallBox::SetPosition(const double pos[3]) {
    for (int k = 0; k < 3; ++k) position[k] = startPosition[k] = pos[k];
}

void TitleBallBox::Init() {
    orbitPhase = 0.0f;
    orbitTilt = 0.0f;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) basis[r][c] = r == c ? 1.0f : 0.0f;
    for (int k = 0; k < 3; ++k) {
        target[k] = position[k];
        eye[k] = position[k];
        spinAngles[k] = spin_[k];
        ballSpin[k] = 0.0;
    }
    // Identity until the first Update builds the orbit view.
    viewMatrix = D3DMATRIX{};
    viewMatrix._11 = viewMatrix._22 = viewMatrix._33 = viewMatrix._44 = 1.0f;

    // Spacing is 30 in x and 24 in y and z. The extremes ±45, ±36 and ±84 stay inside the wall
    // limits of 72.5, 52.5 and 92.5 for radius 7.5. z runs fastest, so ball b sits at xs[b/32],
    // ys[(b/8)%4], zs[b%8].
    static const double xs[4] = {-45, -15, 15, 45};
    static const double ys[4] = {-36, -12, 12, 36};
    static const double zs[8] = {-84, -60, -36, -12, 12, 36, 60, 84};
    int b = 0;
    for (double x : xs)
        for (double y : ys)
            for (double z : zs) {
                ballPositions[b][0] = position[0] + x;
                ballPositions[b][1] = position[1] + y;
                ballPositions[b][2] = position[2] + z;
                ++b;
            }
    for (auto& v : ballVelocities) v[0] = v[1] = v[2] = 0.0f;
    // Ball 0, at offset (−45, −36, −84), is the only one moving at start.
    ballVelocities[0][0] = 10.1f;
    ballVelocities[0][1] = 7.3f;
    ballVelocities[0][2] = 6.3f;

    ballRadius = 7.5f;
    for (float& m : ballMasses) m = mass_;
    // The frame hue is two steps past the given hue, wrapped once. For example, hue 5 gives 7,
    // which wraps to 1.
    float h = hue_ + 2.0f;
    if (h >= 6.0f) h -= 6.0f;
    Color_HueToRgb(h, frameColour);
}

void TitleBallBox::BuildLookAt(float b[3][3], const double from[3], const double to[3]) {
    double f[3] = {to[0] - from[0], to[1] - from[1], to[2] - from[2]};
    // The small terms keep the division finite when eye equals target. Because of them, forward
    // ends slightly shorter than unit length.
    double len = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2] + 0.0001);
    for (double& c : f) c /= len;
    len = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2] + 0.001);
    for (double& c : f) c /= len;

    // The up row of the previous basis is made perpendicular to forward and normalised. From the
    // identity basis set by Init with eye (0, 0, −200), this gives up (0, 1, 0), forward (0, 0, 1)
    // and right = up × forward = (1, 0, 0).
    double u[3] = {b[1][0], b[1][1], b[1][2]};
    const double along = u[0] * f[0] + u[1] * f[1] + u[2] * f[2];
    for (int k = 0; k < 3; ++k) u[k] -= along * f[k];
    len = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2] + 1e-8);
    for (double& c : u) c /= len;

    const double r[3] = {u[1] * f[2] - u[2] * f[1], u[2] * f[0] - u[0] * f[2], u[0] * f[1] - u[1] * f[0]};
    for (int k = 0; k < 3; ++k) {
        b[0][k] = static_cast<float>(r[k]);
        b[1][k] = static_cast<float>(u[k]);
        b[2][k] = static_cast<float>(f[k]);
    }
}

void TitleBallBox::Update() {
    const float fr = g_frameFactor;

    // The camera: a circle of radius 200 through (0, 0, -200) in a plane that turns about z.
    orbitPhase += fr;
    // Phase is mapped to angle by pi/600, so 1200 frame units make one full orbit.
    if (orbitPhase > 1200.0f) orbitPhase -= 1200.0f;
    // 0.0015708 is about pi/2000, so the orbit plane takes about 4000 frame units to turn once.
    orbitTilt += fr * 0.0015708f;
    if (orbitTilt > kTwoPi) orbitTilt -= kTwoPi;
    const double a = orbitPhase * kPi / 600.0;
    const double tilt = orbitTilt;
    eye[0] = 200.0 * std::sin(a) * std::cos(tilt);
    eye[1] = -200.0 * std::sin(a) * std::sin(tilt);
    eye[2] = -200.0 * std::cos(a);
    BuildLookAt(basis, eye, target);

    // Pitch the view up by 20 degrees, so that the box stands below the middle of the screen.
    const double c = std::cos(20.0 * kPi / 180.0), s = std::sin(20.0 * kPi / 180.0);
    double right[3], up2[3], fwd2[3];
    for (int k = 0; k < 3; ++k) {
        right[k] = basis[0][k];
        // The rotation is about the right axis, so right is kept and only up and forward mix.
        up2[k] = c * basis[1][k] - s * basis[2][k];
        fwd2[k] = c * basis[2][k] + s * basis[1][k];
    }
    auto dot = [](const double* p, const double* q) { return p[0] * q[0] + p[1] * q[1] + p[2] * q[2]; };
    viewMatrix._11 = static_cast<float>(right[0]);
    viewMatrix._12 = static_cast<float>(up2[0]);
    viewMatrix._13 = static_cast<float>(0.5 * fwd2[0]);
    viewMatrix._14 = 0.0f;
    viewMatrix._21 = static_cast<float>(right[1]);
    viewMatrix._22 = static_cast<float>(up2[1]);
    viewMatrix._23 = static_cast<float>(0.5 * fwd2[1]);
    viewMatrix._24 = 0.0f;
    viewMatrix._31 = static_cast<float>(right[2]);
    viewMatrix._32 = static_cast<float>(up2[2]);
    viewMatrix._33 = static_cast<float>(0.5 * fwd2[2]);
    viewMatrix._34 = 0.0f;
    // The depth column is halved but its translation is not.
    viewMatrix._41 = static_cast<float>(-dot(eye, right));
    viewMatrix._42 = static_cast<float>(-dot(eye, up2));
    viewMatrix._43 = static_cast<float>(-dot(eye, fwd2));
    viewMatrix._44 = 1.0f;

    // Every pair once; a colliding pair's velocities change before the next pair is tested.
    for (int i = 0; i < TITLE_BOX_BALL_COUNT; ++i)
        for (int j = i + 1; j < TITLE_BOX_BALL_COUNT; ++j)
            Physics_CollideSpheres(ballPositions, ballVelocities, ballMasses, i, ballRadius, ballPositions, ballVelocities,
                                   ballMasses, j, ballRadius);

    // Walls, then motion; no damping, so the balls keep their energy.
    for (int i = 0; i < TITLE_BOX_BALL_COUNT; ++i) {
        double* p = ballPositions[i];
        float* v = ballVelocities[i];
        // The bounce comes before the step, so a reversed velocity already takes effect in this
        // frame's move.
        bounce(p[0], position[0], kHalfX, ballRadius, v[0]);
        bounce(p[1], position[1], kHalfY, ballRadius, v[1]);
        bounce(p[2], position[2], kHalfZ, ballRadius, v[2]);
        for (int k = 0; k < 3; ++k) p[k] += fr * v[k];
    }

    for (double& angle : ballSpin) {
        // pi/45 is 4 degrees per frame unit, so the balls turn once every 90 frame units.
        angle += fr * (kPi / 45.0);
        if (angle >= 2.0 * kPi) angle -= 2.0 * kPi;
    }
}

void TitleBallBox::Render(GfxDevice* device) {
    // The light at the box centre.
    Display_InitLight(&g_lightDesc, D3DLIGHT_POINT, static_cast<float>(position[0]), static_cast<float>(position[1]),
                      static_cast<float>(position[2]));
    // The light description is rebuilt every call but applied only when g_light exists.
    if (g_light) g_light->SetLight(&g_lightDesc);
    device->SetTransform(D3DTRANSFORMSTATE_VIEW, &viewMatrix);

    // The frame.
    setColourMaterial(frameColour);
    Matrix_BuildWorld(&g_worldMatrix, position, spinAngles, 1.0);
    device->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_worldMatrix);
    setBrick(device);
    // The near frame mesh is always drawn, whatever the camera distance.
    device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, g_ballBoxFrameNearVertices,
                                 BALL_BOX_FRAME_NEAR_VERTEX_COUNT, g_ballBoxFrameNearIndices,
                                 BALL_BOX_FRAME_NEAR_INDEX_COUNT, 0);

    // The balls share one rotation and scale; each gets its own centre and a hue a 32nd of a
    // step further round the wheel, starting after cyan.
    Matrix_BuildWorld(&g_worldMatrix, ballPositions[0], ballSpin, 0.75);
    float h = 3.0f;
    for (int i = 0; i < TITLE_BOX_BALL_COUNT; ++i) {
        // Only the translation row changes, so ball 0's rotation and 0.75 scale carry over to
        // every ball.
        g_worldMatrix._41 = static_cast<float>(ballPositions[i][0]);
        g_worldMatrix._42 = static_cast<float>(ballPositions[i][1]);
        g_worldMatrix._43 = static_cast<float>(ballPositions[i][2]);
        device->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_worldMatrix);
        // Ball i gets hue 3 + (i+1)/32. Ball 95 reaches 6 and wraps to 0, so ball 127 ends at 1.
        h += 1.0f / 32.0f;
        if (h >= 6.0f) h -= 6.0f;
        float rgb[3];
        Color_HueToRgb(h, rgb);
        setColourMaterial(rgb);
        setBrick(device);
        MenuCursor_DrawBall(device);
    }
}
