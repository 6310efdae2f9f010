// The world selections. The planets are the worlds' sky sphere, each dressed in its world's sky,
// standing in a row that bends away from the viewer; Left and Right slide the row and the name of
// the middle planet shows under it. Once Enter has turned the page into its fly-in, a camera flies
// in about a second from the viewing point to a point 500000 units from the chosen planet while
// the rest fades, and the planet's world is requested with that point as the craft's start.
#include <cmath>
#include <optional>

#include "frontend/menu_cursor.h"
#include "frontend/menu_resources.h"
#include "frontend/page_frame.h"
#include "frontend/pages.h"
#include "frontend/selection_pages.h"
#include "meshes/world_meshes.h"
#include "playerdata/roster.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/menu_frame.h"
#include "shell/miptexture.h"
#include "shell/render.h"
#include "shell/text3d.h"
#include "worlds/world.h"

MenuCursor* g_campaignCursor;
MenuCursor* g_instantCursor;
D3DMATRIX g_selectionViewMatrix;

namespace {

// The fly-in paths of the camera's eye, from (0, 0, -500000) at t = 0.
enum Path { PATH_ABOVE, PATH_LEFT, PATH_ABOVE_BEHIND, PATH_HIGH_BEHIND, PATH_BEHIND, PATH_BEHIND_SWEEP };

struct Selection {
    int selectScreen;
    MenuCursor** cursor;
    int planetCount;
    int drawOrder[5];
    MipTexture** textures[5];
    int worlds[5];
    Path paths[5];
    char (*names)[40];
    bool limitedByProgress;
};

const Selection kCampaign = {
    SCREEN_CAMPAIGN_SELECT,
    &g_campaignCursor,
    5,
    {4, 3, 0, 1, 2},
    {&g_texWorldFive, &g_texWorldSix, &g_texEarthLights, &g_texWorldFour, &g_texWorldSeven},
    {WORLD_MISSION1, WORLD_MISSION2, WORLD_MISSION3, WORLD_MISSION4, WORLD_MISSION5},
    {PATH_ABOVE, PATH_LEFT, PATH_ABOVE, PATH_ABOVE_BEHIND, PATH_HIGH_BEHIND},
    g_missionNames,
    true,
};

const Selection kInstant = {
    SCREEN_INSTANT_SELECT,
    &g_instantCursor,
    3,
    {0, 1, 2},
    {&g_texMenuBackground, &g_texMenuClouds, &g_texMenuWorldThree},
    {WORLD_RADIALITY, WORLD_ORTHOGONALITY, WORLD_SCRATCH_PAD},
    {PATH_BEHIND, PATH_ABOVE, PATH_BEHIND_SWEEP},
    g_instantWorldNames,
    false,
};

// What each page keeps from frame to frame.
struct SelectionState {
    float lightPhase;
    float t;  // fly-in progress
    float basis[9];
    Text3D** nameLine;
};

Text3D* g_instantNameText;
SelectionState g_campaignState = {0.0f, 0.0f, {1, 0, 0, 0, 1, 0, 0, 0, 1}, &g_missionNameText};
SelectionState g_instantState = {0.0f, 0.0f, {1, 0, 0, 0, 1, 0, 0, 0, 1}, &g_instantNameText};

// The camera's raw eye on its path at progress t with the ease e.
void rawEye(Path path, double t, double e, double p[3]) {
    const double a = 0.26179939166666666, b = 0.5235987833333333, c = 1.0471975666666666;
    const double d = 2.0943951333333333, h = 3.403392091666667;
    switch (path) {
    case PATH_ABOVE:
        p[0] = -200000.0 * e - 1000.0 * t;
        p[1] = 500000.0 * (t + e);
        p[2] = 50000.0 * t - 500000.0 * (1.0 - t) + 500000.0 * e;
        break;
    case PATH_LEFT:
        p[0] = -500000.0 * t;
        p[1] = 0.0;
        p[2] = -500000.0 * (1.0 - t);
        break;
    case PATH_ABOVE_BEHIND:
        p[0] = 500000.0 * t * std::sin(a) * std::cos(b);
        p[1] = 500000.0 * t * std::sin(b);
        p[2] = 500000.0 * t * std::cos(a) * std::cos(b) - 500000.0 * (1.0 - t);
        break;
    case PATH_HIGH_BEHIND:
        p[0] = 500000.0 * t * std::cos(c);
        p[1] = 156250.0 * t;
        p[2] = 500000.0 * t * std::sin(c) - 500000.0 * (1.0 - t);
        break;
    case PATH_BEHIND:
        p[0] = -500000.0 * e - 1000.0 * t;
        p[1] = 50000.0 * t;
        p[2] = 500000.0 * t - 500000.0 * (1.0 - t);
        break;
    case PATH_BEHIND_SWEEP:
        p[0] = 500000.0 * t * std::cos(d) + 500000.0 * e * std::cos(h);
        p[1] = 50000.0 * t;
        p[2] = 500000.0 * t * std::sin(d) - 500000.0 * (1.0 - t) + 500000.0 * e * std::sin(h);
        break;
    }
}

void identity(D3DMATRIX& m) {
    m = D3DMATRIX{};
    m._11 = m._22 = m._33 = m._44 = 1.0f;
}

void resetView(SelectionState& state) {
    state.t = 0.0f;
    const float basis[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) state.basis[i] = basis[i];
    identity(g_selectionViewMatrix);
    g_selectionViewMatrix._43 = 500000.0f;  // a camera at (0, 0, -500000) looking along +z
}

void flyIn(GfxDevice* device, const Selection& page, SelectionState& state, MenuCursor* cursor,
           Text3D& loading) {
    state.t += 0.05f * g_frameFactor;
    const float e = static_cast<float>((1.0 - std::cos(6.2831854 * state.t)) / 2.0);
    int index = cursor->index;
    if (index < 0) index = 0;
    if (index >= page.planetCount) index = page.planetCount - 1;
    // The world is asked for once the camera has arrived and the row stands still.
    if (state.t > 1.0f && cursor->glideDirection == 0) {
        state.t = 1.0f;
        loading.Draw(device);
        g_startWorldRequest = 1;
        g_fixedStepMode = 0;
        g_worldId = page.worlds[index];
    }
    double p[3] = {0.0, 0.0, 0.0};  // every path sets it; zero keeps the compiler sure of that
    rawEye(page.paths[index], state.t, e, p);
    const double scale = 500000.0 / std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2] + 100.0);
    for (int i = 0; i < 3; ++i) g_craftStartPos[i] = p[i] * scale;
    const double target[3] = {0.0, 0.0, 0.0};
    Camera_BuildLookAt(state.basis, g_craftStartPos, target, 1);

    const float* r = state.basis;
    const float* u = state.basis + 3;
    const float* f = state.basis + 6;
    const double* q = g_craftStartPos;
    D3DMATRIX& v = g_selectionViewMatrix;
    v._11 = r[0], v._21 = r[1], v._31 = r[2];
    v._12 = u[0], v._22 = u[1], v._32 = u[2];
    v._13 = f[0], v._23 = f[1], v._33 = f[2];
    v._14 = v._24 = v._34 = 0.0f;
    v._41 = static_cast<float>(-(q[0] * r[0] + q[1] * r[1] + q[2] * r[2]));
    v._42 = static_cast<float>(-(q[0] * u[0] + q[1] * u[1] + q[2] * u[2]));
    v._43 = static_cast<float>(-(q[0] * f[0] + q[1] * f[1] + q[2] * f[2]));
    v._44 = 1.0f;
}

void setFade(float alpha) {
    g_materialDesc.diffuse.a = alpha;
    g_materialDesc.emissive.a = alpha;
}

int runSelection(const Selection& page, SelectionState& state) {
    if (Page_DisplayLost()) return 0;
    GfxDevice* device = Page_Device();
    Page_Clear(device);
    if (!Page_BeginScene(device)) return 1;
    // No page quad: the planets are the scene. The texture and filter are left as after one.
    Page_AfterBackground(device);
    Page_Light(&state.lightPhase);

    static std::optional<Text3D> loadingSlot;
    Text3D& loading = Page_FixedLine(loadingSlot, {"  Loading...", 0.0, -4.0, 0.4, 4.0f, TEXT_ALIGN_CENTRE});

    // The cursor's stops are placeholders: it is never drawn.
    MenuCursor*& cursor = *page.cursor;
    if (!cursor) {
        double stops[5][3];
        for (int i = 0; i < page.planetCount; ++i) {
            stops[i][0] = -2.0;
            stops[i][1] = -4.0 - i;
            stops[i][2] = 20.0;
        }
        cursor = new MenuCursor(stops, page.planetCount, 0.04);
    }

    if (g_screenState == page.selectScreen)
        resetView(state);
    else
        flyIn(device, page, state, cursor, loading);

    device->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 1);
    device->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);
    const float fade = 1.0f - state.t;
    setFade(fade);
    static std::optional<Text3D> hint;
    Page_FixedLine(hint, {"Use left and right arrows to select a world", 0.0, -8.0, 0.3, 0.0f, TEXT_ALIGN_CENTRE})
        .Draw(device);

    int right = g_keyState[DIK_RIGHT] ? 1 : 0;
    if (page.limitedByProgress) {
        // Only the missions up to the player's progress can be reached. A progress outside the
        // five missions (an edited roster file) is held to them.
        int m = g_playerRoster.activeMission;
        if (m < 0) m = 0;
        if (m > page.planetCount - 1) m = page.planetCount - 1;
        if (static_cast<float>(m) < cursor->glide || cursor->index > m) {
            cursor->index = m;
            cursor->glide = static_cast<float>(m);
        }
        if (cursor->index >= m) right = 0;
    }
    cursor->Update(right, g_keyState[DIK_LEFT] & 0xFF);

    int n = static_cast<int>(cursor->glide + 0.5f);
    if (n < 0) n = 0;
    if (n > page.planetCount - 1) n = page.planetCount - 1;
    Text3D*& nameLine = *state.nameLine;
    Page_ChangingLine(device, nameLine, page.names[n], 0.0, -4.0, PAGE_TEXT_DEPTH, 0.4, 4.2f, TEXT_ALIGN_CENTRE);

    device->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_selectionViewMatrix);
    const float g = cursor->glide;
    for (int i = 0; i < page.planetCount; ++i) {
        const int k = page.drawOrder[i];
        g_materialDesc.ambient.r = g_materialDesc.ambient.g = g_materialDesc.ambient.b = 0.0f;
        g_materialDesc.diffuse.r = g_materialDesc.diffuse.g = g_materialDesc.diffuse.b = 0.0f;
        g_materialDesc.specular.r = g_materialDesc.specular.g = g_materialDesc.specular.b = 0.0f;
        g_materialDesc.emissive.r = g_materialDesc.emissive.g = g_materialDesc.emissive.b = 1.0f;
        setFade(k == cursor->index ? 1.0f : fade);
        if (g_material) g_material->SetMaterial(&g_materialDesc);
        const MipTexture* texture = *page.textures[k];
        device->SetTexture(0, texture ? texture->texture : nullptr);
        device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTFP_LINEAR);
        // The farther from the middle, the deeper: the row bends away on a cosine.
        const float x = 1.5f * (200000.0f * static_cast<float>(k) - 200000.0f * g);
        const double z = 1600000.0 * (1.0 - std::cos(x * 9.8174771875e-7));
        identity(g_translationMatrix);
        g_translationMatrix._41 = x;
        g_translationMatrix._43 = static_cast<float>(z);
        device->SetTransform(D3DTRANSFORMSTATE_WORLD, &g_translationMatrix);
        device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, g_nebulaSphereVertices,
                                     NEBULA_SPHERE_VERTEX_COUNT, g_nebulaSphereIndices, NEBULA_SPHERE_INDEX_COUNT, 0);
    }

    device->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 0);
    setFade(0.0f);
    if (g_material) g_material->SetMaterial(&g_materialDesc);
    device->EndScene();
    return 1;
}

}  // namespace

int Camera_BuildLookAt(float basis[9], const double eye[3], const double target[3], int useWorldUp) {
    const double d[3] = {eye[0] - target[0], eye[1] - target[1], eye[2] - target[2]};
    // The 0.5 keeps the length above zero when eye and target meet.
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2] + 0.5);
    const float w[3] = {static_cast<float>(d[0] / length), static_cast<float>(d[1] / length),
                        static_cast<float>(d[2] / length)};
    const double c[3] = {-static_cast<double>(w[0]) * w[1], 1.0 - static_cast<double>(w[1]) * w[1],
                         -static_cast<double>(w[1]) * w[2]};
    const double n = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2] + 1e-8);
    double up[3];
    if (n >= 0.001 && useWorldUp) {
        for (int i = 0; i < 3; ++i) up[i] = c[i] / n;
    } else {
        const double u0[3] = {basis[3], basis[4], basis[5]};
        const double along = u0[0] * w[0] + u0[1] * w[1] + u0[2] * w[2];
        double k[3];
        for (int i = 0; i < 3; ++i) k[i] = u0[i] - along * w[i];
        const double m = std::sqrt(k[0] * k[0] + k[1] * k[1] + k[2] * k[2] + 1e-8);
        for (int i = 0; i < 3; ++i) up[i] = k[i] / m;
    }
    const double right[3] = {w[1] * up[2] - w[2] * up[1], w[2] * up[0] - w[0] * up[2], w[0] * up[1] - w[1] * up[0]};
    for (int i = 0; i < 3; ++i) {
        basis[i] = static_cast<float>(right[i]);
        basis[3 + i] = static_cast<float>(up[i]);
        basis[6 + i] = -w[i];
    }
    return 0;
}

int Page_RunCampaignSelect() { return runSelection(kCampaign, g_campaignState); }
int Page_RunInstantSelect() { return runSelection(kInstant, g_instantState); }
