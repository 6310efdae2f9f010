// The space-dust cloud: 6000 points on the six faces of a cube of half-size 50000 about the
// world origin, drawn as a point list in place of the sky when the nebula is off.
#include "meshes/craft_meshes.h"
#include "shell/random.h"

namespace {

// One face of the cube: the axis it is fixed on, its coordinate there, and the axes that
// take the first and the second draw of each pair (the later free axis first).
struct DustFace {
    int fixedAxis;
    float fixed;
    int firstDrawAxis;
    int secondDrawAxis;
};

constexpr int kPointsPerFace = 1000;
constexpr DustFace kFaces[6] = {
    {2, 50000.0f, 1, 0},  {2, -50000.0f, 1, 0}, {1, 50000.0f, 2, 0},
    {1, -50000.0f, 2, 0}, {0, 50000.0f, 2, 1},  {0, -50000.0f, 2, 1},
};
static_assert(6 * kPointsPerFace == SPACE_DUST_VERTEX_COUNT);

// A free coordinate: -50000 to 49950 in steps of 50 (never +50000).
float DustCoordinate(int draw) { return static_cast<float>(draw % 2000 - 1000) * 50.0f; }

}  // namespace

int Mesh_BuildSpaceDust(D3DVERTEX* vertices) {
    D3DVERTEX* v = vertices;
    for (const DustFace& face : kFaces) {
        float normal[3] = {0.0f, 0.0f, 0.0f};
        normal[face.fixedAxis] = face.fixed > 0 ? -1.0f : 1.0f;  // back toward the centre
        for (int i = 0; i < kPointsPerFace; ++i, ++v) {
            const int r1 = Random_Next();
            const int r2 = Random_Next();
            float p[3];
            p[face.fixedAxis] = face.fixed;
            p[face.firstDrawAxis] = DustCoordinate(r1);
            p[face.secondDrawAxis] = DustCoordinate(r2);
            *v = D3DVERTEX{p[0], p[1], p[2], normal[0], normal[1], normal[2], 0.0f, 0.0f};
        }
    }
    return 0;
}
