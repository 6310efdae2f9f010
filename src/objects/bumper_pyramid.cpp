/*
 * Builds and drives a regular tetrahedron of 120 bumper elements. The constructor fixes the two
 * roots before the first Build, which reads rootThree for the centroid. It also keeps its
 * arguments so that Reset can rebuild at the saved position. Build stacks eight triangular layers
 * and passes the points to bumper_cluster::Build. Update, the near render and the far test use
 * element 0, the base corner, as the reference, and a scaled tetrahedron stands in when far until
 * 100 explosions are counted.
 */
#include "objects/bumper_pyramid.h"

#include "meshes/craft_meshes.h"
#include "platform/gfx.h"
#include "shell/matrix.h"
#include "worlds/world_shared.h"

BumperPyramid::BumperPyramid(const double pos[3], int fragmentCount, int hits, int chainArgument,
                             int collapse, float bounce) {
    SetPosition(pos);
    for (int k = 0; k < 3; ++k) savedPosition[k] = pos[k];
    savedFragmentCount = fragmentCount;
    savedHitsToDestroy = hits;
    savedChainArgument = chainArgument;
    savedCollapseThreshold = collapse;
    rootTwo = 1.4142135623730951;
    rootThree = 1.7320508075688772;
    for (BumperElement*& e : elements) e = nullptr;
    Build(pos, fragmentCount, hits, chainArgument, collapse);
    bounciness = bounce;
}

BumperPyramid::~BumperPyramid() {
    for (BumperElement* e : elements) delete e;
}

void BumperPyramid::Build(const double pos[3], int fragmentCount, int hits, int chainArgument, int collapse) {
    for (int k = 0; k < 3; ++k) position[k] = pos[k];
    // Eight layers of a regular tetrahedron of edge 50 with its centroid on the position: along
    // a row (c), up the slope toward the apex (r), and back across the base (L).
    const double alongRow[3] = {50.0, 0.0, 0.0};
    // Each of the three steps has length 50, and each pair of them meets at 60 degrees, as the
    // edges of a regular tetrahedron do.
    const double upSlope[3] = {25.0, 40.8248290463863, 14.433756729740645};
    const double acrossBase[3] = {25.0, 0.0, 43.30127018922193};
    // The average of the four corner points of the edge-350 tetrahedron laid out from the origin.
    // The corners are 0, 7 x alongRow, 7 x acrossBase and 7 x upSlope, giving x = 700 / 4, y =
    // 285.77 / 4 and z = (303.11 + 101.04) / 4.
    const double centroid[3] = {175.0, 71.44345083117602, 175.0 / rootThree};
    double points[BUMPER_PYRAMID_ELEMENTS][3];
    int count = 0;
    // Layer L holds (8 - L)(9 - L) / 2 points: 36, 28, 21, 15, 10, 6, 3 and 1, which is 120 in
    // all. Element 0, at L = r = c = 0, is the base corner.
    for (int L = 0; L <= 7; ++L)
        for (int r = 0; r <= 7 - L; ++r)
            for (int c = 0; c <= 7 - L - r; ++c) {
                for (int k = 0; k < 3; ++k)
                    points[count][k] = pos[k] + c * alongRow[k] + r * upSlope[k] + L * acrossBase[k] - centroid[k];
                ++count;
            }
    bumper_cluster::Build(*this, points, count, fragmentCount, hits, chainArgument, collapse);
}

void BumperPyramid::Reset() {
    // Unlike the lattice, the position comes back from savedPosition; Build then sets it from the
    // same array again.
    for (int k = 0; k < 3; ++k) position[k] = savedPosition[k];
    Build(savedPosition, savedFragmentCount, savedHitsToDestroy, savedChainArgument, savedCollapseThreshold);
}

void BumperPyramid::Update(const double viewer[3]) {
    bumper_cluster::Update(*this, viewer, BUMPER_PYRAMID_REFERENCE, true);
}

bool BumperPyramid::FarCopyOf(const double eye[3], int detailRadius, FarCopy* copy) const {
    // No far model once 100 explosions are counted, nor while DrawnFar reports the eye as near.
    if (!bumper_cluster::DrawnFar(*this, eye, BUMPER_PYRAMID_REFERENCE, detailRadius) || explosionCounter >= 100)
        return false;
    *copy = {{g_tetrahedronVertices, TETRAHEDRON_VERTEX_COUNT, g_tetrahedronIndices, TETRAHEDRON_INDEX_COUNT},
             g_texCheapTetBumpers,
             [](const float*) { bumper_cluster::SetFarMaterial(); },
             {1.0f, 1.0f, 1.0f},
             {}};
    // An edge of 7 x 50 = 350 gives a circumradius of 350 sqrt 6 / 4, about 214.3. The scale 35 /
    // (4 sqrt 2 / sqrt 3) is about 10.72, which is 214.3 / 20.
    const double none[3] = {0.0, 0.0, 0.0};
    // The tetrahedron of circumradius 20 grown to the pyramid's circumradius.
    Matrix_BuildWorld(&copy->world, position, none, 35.0 / (4.0 * rootTwo / rootThree));
    return true;
}

void BumperPyramid::Render(GfxDevice* device, const double eye[3], int detailRadius) {
    if (bumper_cluster::RenderNear(*this, device, eye, BUMPER_PYRAMID_REFERENCE, detailRadius)) return;
    FarCopy copy;
    if (FarCopyOf(eye, detailRadius, &copy)) Object_DrawFarCopy(device, copy);
}
