// A contact sheet of every built mesh on the offscreen GL driver, each lit from the front,
// written to a PNG for a person to look at. The test asserts what a glance would catch: no
// mesh invisible, and meshes that face outward lit bright from the front, not dark as an
// inside-out mesh would be.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "mesh_checks.h"
#include "meshes/mesh_registry.h"
#include "meshes/mesh_setup.h"
#include "gfx_support.h"
#include "platform/display.h"
#include "platform/gfx.h"
#include "shell/render.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

D3DMATRIX Identity() {
    D3DMATRIX m{};
    m._11 = m._22 = m._33 = m._44 = 1;
    return m;
}

D3DMATRIX Multiply(const D3DMATRIX& a, const D3DMATRIX& b) {
    const float* x = &a._11;
    const float* y = &b._11;
    D3DMATRIX r{};
    float* o = &r._11;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += x[4 * i + k] * y[4 * k + j];
            o[4 * i + j] = s;
        }
    return r;
}

// Turn about y by yaw, then about x by pitch (row vectors).
D3DMATRIX Rotation(double yaw, double pitch) {
    D3DMATRIX ry = Identity(), rx = Identity();
    ry._11 = float(std::cos(yaw)), ry._13 = float(-std::sin(yaw));
    ry._31 = float(std::sin(yaw)), ry._33 = float(std::cos(yaw));
    rx._22 = float(std::cos(pitch)), rx._23 = float(std::sin(pitch));
    rx._32 = float(-std::sin(pitch)), rx._33 = float(std::cos(pitch));
    return Multiply(ry, rx);
}

Vec3 Apply(const D3DMATRIX& m, Vec3 v) {
    return {v.x * m._11 + v.y * m._21 + v.z * m._31, v.x * m._12 + v.y * m._22 + v.z * m._32,
            v.x * m._13 + v.y * m._23 + v.z * m._33};
}

// The meshes of one cell: a closed group shares a cell.
struct Cell {
    std::string name;
    std::vector<const MeshInfo*> meshes;
};

std::vector<Cell> Cells() {
    std::vector<Cell> cells;
    std::map<std::string, size_t> groups;
    for (const MeshInfo& m : Mesh_Registry()) {
        if (m.standIn || m.form == MeshForm::PointList) continue;
        if (m.closedGroup) {
            auto it = groups.find(m.closedGroup);
            if (it != groups.end()) {
                cells[it->second].meshes.push_back(&m);
                continue;
            }
            groups[m.closedGroup] = cells.size();
        }
        cells.push_back({m.closedGroup ? m.closedGroup : m.builder, {&m}});
    }
    return cells;
}

class ContactSheet : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display_.ok()) << std::hex << display_.result();
        dev_ = display_.device();
        ASSERT_NE(dev_, nullptr);
        ASSERT_TRUE(dev_->HasGL());
        ASSERT_EQ(dev_->BackBufferWidth(), kWidth);
        ASSERT_EQ(Mesh_BuildAll(nullptr), 0);
    }
    sk_test::GlDisplay display_{kWidth};
    GfxDevice* dev_ = nullptr;
};

TEST_F(ContactSheet, EveryMeshShowsLitFromTheFront) {
    const std::vector<Cell> cells = Cells();
    // Six columns while the meshes fit four rows, then eight.
    const int cols = cells.size() <= 24 ? 6 : 8;
    const int rows = std::max(3, int(cells.size() + cols - 1) / cols);
    const int cw = kWidth / cols, ch = kHeight / rows;
    const uint32_t background = D3DRGBA(0.1f, 0.1f, 0.18f, 1);

    D3DMATERIALHANDLE handle = 0;
    ASSERT_EQ(g_material->GetHandle(dev_, &handle), 0);

    display_.BeginFrame(background & 0xffffff);
    dev_->SetLightState(D3DLIGHTSTATE_MATERIAL, handle);
    dev_->SetLightState(D3DLIGHTSTATE_AMBIENT, D3DRGBA(0.15f, 0.15f, 0.15f, 1));

    for (size_t c = 0; c < cells.size(); ++c) {
        const Cell& cell = cells[c];
        // Centre and size of the cell's meshes.
        Vec3 lo{1e30, 1e30, 1e30}, hi{-1e30, -1e30, -1e30};
        std::vector<std::pair<const MeshInfo*, std::vector<std::array<int, 3>>>> parts;
        for (const MeshInfo* m : cell.meshes) {
            parts.push_back({m, Mesh_Triangles(*m)});
            for (const auto& t : parts.back().second)
                for (int s : t) {
                    const Vec3 p = Pos(m->vertices[s]);
                    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
                    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
                }
        }
        const Vec3 centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
        const double radius = Length(hi - lo) / 2;

        // A three-quarter view from above or below; open meshes are turned to the side they
        // are meant to be seen from.
        D3DMATRIX best{};
        double bestArea = -1;
        for (const auto& [yaw, pitch] : {std::pair{0.6, 0.45}, {0.6 + M_PI, 0.45}, {0.6, -0.45}, {0.6 + M_PI, -0.45}}) {
            const D3DMATRIX r = Rotation(yaw, pitch);
            double area = 0;
            for (const auto& [m, tris] : parts)
                for (const auto& t : tris) area += std::max(0.0, -Apply(r, FaceCross(m->vertices, t)).z);
            if (area > bestArea + 1e-9) bestArea = area, best = r;
        }
        // The mesh keeps its own size (a scaled world would scale its normals too): the
        // eye and the light stand back by its radius.
        D3DMATRIX world = Identity();
        world._41 = float(-centre.x), world._42 = float(-centre.y), world._43 = float(-centre.z);
        world = Multiply(world, best);
        dev_->SetTransform(D3DTRANSFORMSTATE_WORLD, &world);
        const float eye = float(3.4 * radius);
        D3DMATRIX view = Identity();
        view._43 = eye;
        dev_->SetTransform(D3DTRANSFORMSTATE_VIEW, &view);
        Display_InitLight(&g_lightDesc, D3DLIGHT_POINT, 0, 0, -eye);
        g_light->SetLight(&g_lightDesc);
        D3DMATRIX projection;
        ASSERT_EQ(Display_SetProjectionMatrix(&projection, 0.8f, float(ch) / float(cw), float(0.5 * radius),
                                              float(10 * radius)),
                  0);

        // Squeeze the whole clip space into this cell.
        const int col = int(c) % cols, row = int(c) / cols;
        D3DMATRIX cellMatrix = Identity();
        cellMatrix._11 = 1.0f / cols;
        cellMatrix._22 = 1.0f / rows;
        cellMatrix._41 = -1.0f + (2.0f * col + 1.0f) / cols;
        cellMatrix._42 = 1.0f - (2.0f * row + 1.0f) / rows;
        const D3DMATRIX p = Multiply(projection, cellMatrix);
        dev_->SetTransform(D3DTRANSFORMSTATE_PROJECTION, &p);

        // A bright colour per cell from the six-step wheel.
        const float hue = float(c % 6);
        D3DMATERIAL desc = g_materialDesc;
        const float rgb[6][3] = {{1, 0.35f, 0.35f}, {1, 1, 0.35f}, {0.35f, 1, 0.35f},
                                 {0.35f, 1, 1},     {0.45f, 0.45f, 1}, {1, 0.4f, 1}};
        desc.diffuse = {rgb[int(hue)][0], rgb[int(hue)][1], rgb[int(hue)][2], 1};
        desc.ambient = desc.diffuse;
        desc.emissive = {0.05f, 0.05f, 0.05f, 1};
        desc.specular = {0, 0, 0, 1};
        g_material->SetMaterial(&desc);

        for (const MeshInfo* m : cell.meshes) {
            HRESULT hr;
            if (m->form == MeshForm::TriangleList)
                hr = dev_->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, m->vertices, m->vertexCount,
                                                m->indices, m->indexCount, 0);
            else
                hr = dev_->DrawPrimitive(D3DPT_TRIANGLESTRIP, D3DFVF_VERTEX, m->vertices, m->vertexCount, 0);
            EXPECT_EQ(hr, 0) << m->builder;
        }
    }
    const Image shot = display_.EndFrame();
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);
    const char* dir = std::getenv("SK_SCREENSHOT_DIR");
    const std::string path = std::string(dir ? dir : "/tmp") + "/mesh_contact_sheet.png";
    EXPECT_TRUE(sk_test::WritePng(path, shot)) << path;

    const uint8_t bg[3] = {uint8_t((background >> 16) & 0xff), uint8_t((background >> 8) & 0xff),
                           uint8_t(background & 0xff)};
    for (size_t c = 0; c < cells.size(); ++c) {
        const int col = int(c) % cols, row = int(c) / cols;
        long covered = 0;
        double brightest = 0, sum = 0;
        for (int y = row * ch; y < (row + 1) * ch; ++y)
            for (int x = col * cw; x < (col + 1) * cw; ++x) {
                const uint8_t* px = &shot.rgb[(size_t(y) * kWidth + x) * 3];
                if (std::abs(px[0] - bg[0]) + std::abs(px[1] - bg[1]) + std::abs(px[2] - bg[2]) < 6) continue;
                ++covered;
                const double v = std::max({px[0], px[1], px[2]}) / 255.0;
                sum += v;
                brightest = std::max(brightest, v);
            }
        SCOPED_TRACE(cells[c].name);
        // Visible: a part of its cell. Meshes of several small parts spread over their bounds
        // (the engines and nozzles at the ends of four arms) cover little of it.
        EXPECT_GT(covered, cw * ch / 400);
        // Lit from the front: faces toward the light are bright. A mesh whose normals
        // disagree with its winding would show only its ambient and emissive glow.
        const bool inward = cells[c].meshes[0]->winding < 0;
        if (!inward && covered > 0) {
            EXPECT_GT(brightest, 0.6);
            EXPECT_GT(sum / covered, 0.3);
        }
    }
}

}  // namespace
