/*
 * Test helpers built on the graphics trace. PageTest turns tracing on, runs some frames or a
 * single call, filters the recorded entries by kind or reads the drawn text lines from them, and
 * then turns tracing off. DrawnGlyphs and IsGlyphDraw let tests tell text draws apart from the
 * page quad and the ball meshes by comparing vertex pointers. BoundMaterial swaps the shared
 * g_material for one made on the test's own device and puts the old pointer back when it is
 * destroyed.
 */
#include "page_frame_fixture.h"

#include <cstring>

#include "frontend/menu_cursor.h"
#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"
#include "shell/frame.h"
#include "shell/input.h"
#include "shell/render.h"
#include "worlds/world.h"

namespace sk_test {

int DrawnGlyphs(const std::string& text) {
    int n = 0;
    // Only spaces and apostrophes are skipped, so "Instant Action" counts 7 + 6 = 13 glyphs.
    for (char c : text) n += c != ' ' && c != '\'';
    return n;
}

bool IsGlyphDraw(const GfxTraceEntry& e) {
    if (e.kind != GfxTraceKind::Draw) return false;
    return e.vertices != g_pageQuadVertices && e.vertices != g_ballHighVertices &&
           e.vertices != g_ballLowStrip1Vertices && e.vertices != g_ballBoxFrameNearVertices;
}

BoundMaterial::BoundMaterial(GfxDevice& device) : saved_(g_material) {
    // Nulled first so that CreateMaterial fills a fresh pointer, while saved_ keeps the one the
    // destructor restores.
    g_material = nullptr;
    EXPECT_EQ(device.CreateMaterial(&g_material), S_OK);
    D3DMATERIALHANDLE handle = 0;
    g_material->GetHandle(&device, &handle);
    device.SetLightState(D3DLIGHTSTATE_MATERIAL, handle);
}

BoundMaterial::~BoundMaterial() {
    g_material->Release();
    g_material = saved_;
}

void PageTest::SetUp() {
    // The keyboard as the last test's final frame read it is not this test's.
    memset(g_keyState, 0, sizeof g_keyState);
    WriteMenuTextures();
    ShellTest::SetUp();
}

std::vector<GfxTraceEntry> PageTest::FrameTrace(GfxTraceKind kind, int frames) {
    return CallTrace(kind, [&] { Frames(frames); });
}

std::vector<GfxTraceEntry> PageTest::CallTrace(GfxTraceKind kind, const std::function<void()>& call) {
    Gfx_TraceEnable(true);
    call();
    std::vector<GfxTraceEntry> out;
    for (const GfxTraceEntry& e : Gfx_Trace())
        if (e.kind == kind) out.push_back(e);
    Gfx_TraceEnable(false);
    return out;
}

std::vector<DrawnLine> PageTest::FrameLines(bool* background) {
    Gfx_TraceEnable(true);
    Frames(1);
    // True only if some draw of the frame used the page quad's vertices.
    if (background) {
        *background = false;
        for (const GfxTraceEntry& e : Gfx_Trace())
            if (e.kind == GfxTraceKind::Draw && e.vertices == g_pageQuadVertices) *background = true;
    }
    std::vector<DrawnLine> lines = DrawnLines(Gfx_Trace());
    Gfx_TraceEnable(false);
    return lines;
}

void PageTest::PutCursor(MenuCursor* cursor, int index) {
    cursor->index = index;
    // Setting glide equal to index puts the cursor at rest on that stop, so no glide runs in later
    // frames.
    cursor->glide = static_cast<float>(index);
}

void PageTest::StartWorld(int worldId, int screen) {
    g_worldId = worldId;
    g_menuMode = 0;
    g_gameStartPending = 1;
    g_screenState = screen;
    // The test stops at once unless these two frames have loaded the world.
    Frames(2);
    ASSERT_EQ(g_worldLoaded, 1);
}

}  // namespace sk_test
