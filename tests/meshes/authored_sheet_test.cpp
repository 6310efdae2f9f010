// A contact sheet of the dumpster, checkpoint beacon, tow crane, tow jaws, guide arrow and
// retriever meshes, drawn through the game's render environment on the offscreen GL driver
// with a test texture (a checker whose red grows with tu and green with tv), saved for a
// person to look at: /tmp/sk_authored_meshes.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "gfx_support.h"
#include "meshes/mesh_registry.h"
#include "shell/matrix.h"
#include "shell/render.h"

using sk_test::GlDisplay;
using sk_test::PixelAt;
using sk_test::Rgb;

namespace {

// One mesh of a cell, turned about its own x axis by `tilt` and moved by `offset` (the lid
// on its hinge, the jaws opened).
struct Piece {
    const char* builder;
    float tilt;
    float offset[3];
};
struct Cell {
    const char* label;
    std::vector<Piece> pieces;
};

const std::vector<Cell>& Cells() {
    static const std::vector<Cell> cells = {
        {"dumpster", {{"Mesh_BuildDumpsterBody", 0, {0, 0, 0}}, {"Mesh_BuildDumpsterLid", 0, {0, 75.06f, 59.73f}}}},
        {"dumpster, lid open",
         {{"Mesh_BuildDumpsterBody", 0, {0, 0, 0}}, {"Mesh_BuildDumpsterLid", 1.0f, {0, 75.06f, 59.73f}}}},
        {"far dumpster",
         {{"Mesh_BuildDumpsterFarBody", 0, {0, 0, 0}}, {"Mesh_BuildDumpsterFarLid", 0, {0, 75.06f, 59.73f}}}},
        {"checkpoint beacon", {{"Mesh_BuildCheckpointBeacon", 0, {0, 0, 0}}}},
        {"tow crane", {{"Mesh_BuildCraneHalfA", 0, {0, 0, 0}}, {"Mesh_BuildCraneHalfB", 0, {0, 0, 0}}}},
        {"tow jaws, closed",
         {{"Mesh_BuildTowJawA", 0, {0, 0, 0}}, {"Mesh_BuildTowJawB", 0, {0, 0, 0}}}},
        {"tow jaws, open",
         {{"Mesh_BuildTowJawA", -0.5f, {0, 4, 0}}, {"Mesh_BuildTowJawB", 0.5f, {0, -4, 0}}}},
        {"guide arrow", {{"Mesh_BuildGuideArrow", 0, {0, 0, 0}}}},
        {"retriever body",
         {{"Mesh_BuildRetrieverTop", 0, {0, 0, 0}}, {"Mesh_BuildRetrieverSkirt", 0, {0, 0, 0}}}},
        {"magnet",
         {{"Mesh_BuildRetrieverMagnetA", 0, {0, 0, 0}},
          {"Mesh_BuildRetrieverMagnetB", 0, {0, 0, 0}},
          {"Mesh_BuildRetrieverMagnetC", 0, {0, 0, 0}}}},
        {"far retriever body",
         {{"Mesh_BuildRetrieverFarTop", 0, {0, 0, 0}}, {"Mesh_BuildRetrieverFarSkirt", 0, {0, 0, 0}}}},
        {"far magnet", {{"Mesh_BuildRetrieverFarMagnet", 0, {0, 0, 0}}}},
    };
    return cells;
}

constexpr int kCols = 4, kRows = 3;
constexpr float kCell = 2.0f;  // world units per cell; the eye sees 4 x 3 cells

D3DMATRIX Multiply(const D3DMATRIX& a, const D3DMATRIX& b) {
    const float* p = &a._11;
    const float* q = &b._11;
    D3DMATRIX r{};
    float* o = &r._11;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) o[4 * i + j] += p[4 * i + k] * q[4 * k + j];
    return r;
}

// Turned about x by `tilt`, then moved by `offset`, in the row-vector convention.
D3DMATRIX PieceMatrix(const Piece& p) {
    const float c = std::cos(p.tilt), s = std::sin(p.tilt);
    D3DMATRIX m{};
    m._11 = 1;
    m._22 = c, m._23 = s;
    m._32 = -s, m._33 = c;
    m._41 = p.offset[0], m._42 = p.offset[1], m._43 = p.offset[2];
    m._44 = 1;
    return m;
}

D3DVECTOR Transform(const D3DMATRIX& m, const D3DVERTEX& v) {
    return {v.x * m._11 + v.y * m._21 + v.z * m._31 + m._41, v.x * m._12 + v.y * m._22 + v.z * m._32 + m._42,
            v.x * m._13 + v.y * m._23 + v.z * m._33 + m._43};
}

// The test texture: 8 x 8 checker, red with tu, green with tv.
Image TestTexture() {
    Image img;
    img.width = img.height = 64;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float k = ((x / 8 + y / 8) & 1) ? 1.0f : 0.55f;
            img.rgb.push_back(static_cast<uint8_t>(k * (70 + 185 * x / 63)));
            img.rgb.push_back(static_cast<uint8_t>(k * (70 + 185 * y / 63)));
            img.rgb.push_back(static_cast<uint8_t>(k * 110));
        }
    return img;
}

TEST(AuthoredMeshSheet, EveryObjectIsDrawnTexturedAndTheSheetIsSaved) {
    GlDisplay gl(640);
    ASSERT_TRUE(gl.ok()) << std::hex << gl.result();
    GfxDevice* dev = gl.device();
    ASSERT_TRUE(dev->HasGL());
    const int W = dev->BackBufferWidth(), H = dev->BackBufferHeight();
    ASSERT_EQ(W * 3, H * 4);

    D3DMATRIX view, projection;
    const float distance = 40;
    ASSERT_EQ(Display_SetViewMatrix(&view, {0, 0, -distance}, {0, 0, 0}, {0, 1, 0}), S_OK);
    ASSERT_EQ(Display_SetProjectionMatrix(&projection, 2 * std::atan(kRows * kCell / 2 / distance), 0.75f, 1, 100),
              S_OK);
    dev->SetTransform(D3DTRANSFORMSTATE_VIEW, &view);
    dev->SetTransform(D3DTRANSFORMSTATE_PROJECTION, &projection);
    Display_InitLight(&g_lightDesc, D3DLIGHT_POINT, -30, 40, -60);
    g_light->SetLight(&g_lightDesc);

    const Image texImage = TestTexture();
    GfxTexture* tex = nullptr;
    ASSERT_EQ(dev->CreateTexture(&texImage, 1, &tex), S_OK);

    const uint32_t background = 0x202830;
    gl.BeginFrame(background);
    std::memset(&g_materialDesc, 0, sizeof g_materialDesc);
    g_materialDesc.dwSize = sizeof g_materialDesc;
    g_materialDesc.diffuse = {1, 1, 1, 1};
    g_materialDesc.emissive = {0.3f, 0.3f, 0.3f, 1};
    g_material->SetMaterial(&g_materialDesc);
    dev->SetTexture(0, tex);

    const auto& cells = Cells();
    for (size_t k = 0; k < cells.size(); ++k) {
        // Fit the cell's pieces into a ball of radius 0.8 about the cell's centre, seen
        // from the front, a little from the left and above.
        float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
        for (const Piece& p : cells[k].pieces) {
            const MeshInfo* m = Mesh_FindInRegistry(p.builder);
            ASSERT_NE(m, nullptr) << p.builder;
            const D3DMATRIX pm = PieceMatrix(p);
            for (const auto& t : Mesh_Triangles(*m))
                for (int s : t) {
                    const D3DVECTOR q = Transform(pm, m->vertices[s]);
                    const float c[3] = {q.x, q.y, q.z};
                    for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], c[i]), hi[i] = std::max(hi[i], c[i]);
                }
        }
        const float radius =
            0.5f * std::sqrt((hi[0] - lo[0]) * (hi[0] - lo[0]) + (hi[1] - lo[1]) * (hi[1] - lo[1]) +
                             (hi[2] - lo[2]) * (hi[2] - lo[2]));
        D3DMATRIX centre{};
        centre._11 = centre._22 = centre._33 = centre._44 = 1;
        centre._41 = -(lo[0] + hi[0]) / 2, centre._42 = -(lo[1] + hi[1]) / 2, centre._43 = -(lo[2] + hi[2]) / 2;
        const int col = static_cast<int>(k) % kCols, row = static_cast<int>(k) / kCols;
        const double pos[3] = {(col - (kCols - 1) / 2.0) * kCell, ((kRows - 1) / 2.0 - row) * kCell, 0};
        const double angles[3] = {-0.45, 0.6, 0};
        D3DMATRIX place;
        Matrix_BuildWorld(&place, pos, angles, 0.8 / radius);
        for (const Piece& p : cells[k].pieces) {
            const MeshInfo* m = Mesh_FindInRegistry(p.builder);
            const D3DMATRIX world = Multiply(Multiply(PieceMatrix(p), centre), place);
            dev->SetTransform(D3DTRANSFORMSTATE_WORLD, &world);
            ASSERT_EQ(dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, m->vertices, m->vertexCount,
                                                m->indices, m->indexCount),
                      S_OK)
                << p.builder;
        }
    }
    dev->SetTexture(0, nullptr);
    dev->EndScene();
    for (size_t k = 0; k < cells.size(); ++k) {
        const int col = static_cast<int>(k) % kCols, row = static_cast<int>(k) / kCols;
        dev->DrawText(col * W / kCols + 4, row * H / kRows + 2, cells[k].label, 0x00FFFFFF);
    }
    Image frame;
    ASSERT_TRUE(dev->ReadBack(frame));
    EXPECT_TRUE(sk_test::WritePng("/tmp/sk_authored_meshes.png", frame));
    tex->Release();

    // Every cell shows its object, lit and textured: many pixels off the background and a
    // spread of colours from the checker.
    const Rgb back{0x20, 0x28, 0x30};
    for (size_t k = 0; k < cells.size(); ++k) {
        const int col = static_cast<int>(k) % kCols, row = static_cast<int>(k) / kCols;
        int drawn = 0;
        std::set<int> tones;
        for (int y = row * H / kRows + 16; y < (row + 1) * H / kRows; ++y)
            for (int x = col * W / kCols; x < (col + 1) * W / kCols; ++x) {
                const Rgb p = PixelAt(frame, x, y);
                if (p == back) continue;
                ++drawn;
                tones.insert((p.r / 32) * 64 + (p.g / 32) * 8 + p.b / 32);
            }
        EXPECT_GT(drawn, 600) << cells[k].label;
        EXPECT_GE(tones.size(), 6u) << cells[k].label;
    }
}

}  // namespace
