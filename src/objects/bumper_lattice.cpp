/*
 * Builds and drives a cube of 125 bumper elements. The constructor keeps its arguments so that
 * Reset can rebuild the same cube. Build lays out the grid points and hands them to
 * bumper_cluster::Build. Update, the near render and the far test all go through bumper_cluster
 * with element 62, the middle of the grid, as the reference. When the cube is far away, one far
 * model stands in for it until 105 explosions have been counted.
 */
#include "objects/bumper_lattice.h"

#include "meshes/world_meshes.h"
#include "platform/gfx.h"
#include "shell/matrix.h"
#include "worlds/world_shared.h"

BumperLattice::BumperLattice(const double pos[3], int fragmentCount, int hits, int chainArgument,
                             int collapse, float bounce) {
    SetPosition(pos);
    for (int k = 0; k < 3; ++k) savedPosition[k] = pos[k];
    savedFragmentCount = fragmentCount;
    savedHitsToDestroy = hits;
    savedChainArgument = chainArgument;
    savedCollapseThreshold = collapse;
    // Every slot starts null and the destructor deletes every slot, so a slot that Build never
    // fills is deleted as a null pointer.
    for (BumperElement*& e : elements) e = nullptr;
    Build(pos, fragmentCount, hits, chainArgument, collapse);
    bounciness = bounce;
}

BumperLattice::~BumperLattice() {
    for (BumperElement* e : elements) delete e;
}

void BumperLattice::Build(const double pos[3], int fragmentCount, int hits, int chainArgument, int collapse) {
    // A 5 x 5 x 5 grid at 50-unit spacing about the centre, x outermost and z innermost.
    double points[BUMPER_LATTICE_ELEMENTS][3];
    int count = 0;
    // Each axis steps -100, -50, 0, 50, 100 about the centre. The bound of +110 takes in the step
    // at +100 and stops well short of +150, giving 5 x 5 x 5 = 125 points.
    for (double x = pos[0] - 100.0; x < pos[0] + 110.0; x += 50.0)
        for (double y = pos[1] - 100.0; y < pos[1] + 110.0; y += 50.0)
            for (double z = pos[2] - 100.0; z < pos[2] + 110.0; z += 50.0) {
                // Keeps points from overflowing if the loops ever produce more than 125 points.
                if (count == BUMPER_LATTICE_ELEMENTS) continue;
                points[count][0] = x;
                points[count][1] = y;
                points[count][2] = z;
                ++count;
            }
    bumper_cluster::Build(*this, points, count, fragmentCount, hits, chainArgument, collapse);
}

void BumperLattice::Reset() {
    for (int k = 0; k < 3; ++k) position[k] = startPosition[k];
    Build(savedPosition, savedFragmentCount, savedHitsToDestroy, savedChainArgument, savedCollapseThreshold);
}

void BumperLattice::Update(const double viewer[3]) {
    bumper_cluster::Update(*this, viewer, BUMPER_LATTICE_CENTRE, false);
}

bool BumperLattice::FarCopyOf(const double eye[3], int detailRadius, FarCopy* copy) const {
    // No far model once 105 explosions are counted, nor while DrawnFar reports the eye as near.
    if (!bumper_cluster::DrawnFar(*this, eye, BUMPER_LATTICE_CENTRE, detailRadius) || explosionCounter >= 105)
        return false;
    *copy = {{g_bumperLatticeFarVertices, BUMPER_LATTICE_FAR_VERTEX_COUNT, g_bumperLatticeFarIndices,
              BUMPER_LATTICE_FAR_INDEX_COUNT},
             g_texCheapBumpers,
             [](const float*) { bumper_cluster::SetFarMaterial(); },
             {1.0f, 1.0f, 1.0f},
             {}};
    const double none[3] = {0.0, 0.0, 0.0};
    // The far model sits on the centre element, unrotated and at scale 1.
    Matrix_BuildWorld(&copy->world, elements[BUMPER_LATTICE_CENTRE]->position, none, 1.0);
    return true;
}

void BumperLattice::Render(GfxDevice* device, const double eye[3], int detailRadius) {
    // RenderNear returns true when it drew the elements itself; only otherwise is the far model
    // tried.
    if (bumper_cluster::RenderNear(*this, device, eye, BUMPER_LATTICE_CENTRE, detailRadius)) return;
    FarCopy copy;
    if (FarCopyOf(eye, detailRadius, &copy)) Object_DrawFarCopy(device, copy);
}
