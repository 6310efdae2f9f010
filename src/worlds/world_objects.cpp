// The services' reach into the gameplay objects. Every call looks at the table entries and the
// single objects as they are now, so it is harmless before a set-up, after a clean-up and on a
// world whose set-up stopped before it built anything.
#include "worlds/world_objects.h"

#include <cstring>

#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "objects/retriever.h"

// Zeroes the whole array, then sets component `axis` of point axis+1 to 1: point 0 stays the
// origin, and points 1 to 3 become (1,0,0), (0,1,0) and (0,0,1).
void WorldObjects_ResetInterceptorFrame() {
    std::memset(g_interceptorFramePoints, 0, sizeof(g_interceptorFramePoints));
    for (int axis = 0; axis < 3; ++axis) g_interceptorFramePoints[axis + 1][axis] = 1.0;
}

// Only the pointer entries are zeroed and no object is deleted. World_Load calls this before a
// set-up, once the previous clean-up has deleted what the entries named.
void WorldObjects_ClearTables() {
    std::memset(g_ballBoxes, 0, sizeof(g_ballBoxes));
    std::memset(g_bumperLattices, 0, sizeof(g_bumperLattices));
    std::memset(g_bumperPyramids, 0, sizeof(g_bumperPyramids));
}

// Squared distances avoid a square root. Example: distance 400 gives a limit of 160000, so a
// magnet 300 away (90000) makes the answer 0. The count is capped at the table size, and empty or
// inactive entries count as away.
int WorldObjects_RetrieversAway(int fromMagnet, double distance) {
    if (!g_cueBall) return 1;
    const double limit2 = distance * distance;
    const int count = g_retrieverCount < OBJECT_TABLE_SLOTS ? g_retrieverCount : OBJECT_TABLE_SLOTS;
    for (int i = 0; i < count; ++i) {
        const Retriever* r = g_retrievers[i];
        if (!r || r->lifeState != OBJECT_ACTIVE) continue;  // destroyed: away
        const double* from = fromMagnet ? r->magnet : r->position;
        if (Geometry_Distance2(from, g_cueBall->position) <= limit2) return 0;
    }
    return 1;
}

void WorldObjects_ResetCraftSmoothing() {
    if (g_playerCraft) g_playerCraft->resetSmoothing = 1;
}

// The single update uses the cue ball, so the intro craft takes its place relative to the ball
// before it is drawn. Nothing happens when either object is missing.
void WorldObjects_PlaceIntroCraft() {
    if (!g_introCraft || !g_cueBall) return;
    g_introCraft->Update(g_cueBall);
    g_introCraft->seeThrough = 1.0f;
}

// A null view leaves the craft's matrix as it was.
void WorldObjects_SetCraftView(const D3DMATRIX* view) {
    if (g_playerCraft && view) g_playerCraft->viewMatrix = *view;
}

void WorldObjects_RespawnCueBall() {
    if (g_cueBall) g_cueBall->RespawnAtCheckpoint();
}

namespace {
// Every lookup below goes through this, so a negative index or one at or past OBJECT_TABLE_SLOTS
// answers 0 or does nothing.
bool inTable(int index) { return index >= 0 && index < OBJECT_TABLE_SLOTS; }
}  // namespace

int WorldObjects_Hits(ObjectiveKind kind, int index) {
    if (!inTable(index)) return 0;
    switch (kind) {
        case OBJECTIVE_BOX: return g_ballBoxes[index] ? g_ballBoxes[index]->convertedCount : 0;
        case OBJECTIVE_LATTICE: return g_bumperLattices[index] ? g_bumperLattices[index]->explodedCount : 0;
        case OBJECTIVE_PYRAMID: return g_bumperPyramids[index] ? g_bumperPyramids[index]->explodedCount : 0;
        default: return 0;
    }
}

// Kinds with no case, and empty entries, do nothing.
void WorldObjects_Reset(ObjectiveKind kind, int index) {
    if (!inTable(index)) return;
    switch (kind) {
        case OBJECTIVE_BOX: if (g_ballBoxes[index]) g_ballBoxes[index]->Reset(); break;
        case OBJECTIVE_LATTICE: if (g_bumperLattices[index]) g_bumperLattices[index]->Reset(); break;
        case OBJECTIVE_PYRAMID: if (g_bumperPyramids[index]) g_bumperPyramids[index]->Reset(); break;
        case OBJECTIVE_INTERCEPTOR: if (g_interceptors[index]) g_interceptors[index]->Reset(); break;
        case OBJECTIVE_RETRIEVER: if (g_retrievers[index]) g_retrievers[index]->Reset(); break;
    }
}

// Uses >=, so a box of 6 balls with 6 converted counts as finished, as would a count that
// overshoots.
int WorldObjects_Finished(ObjectiveKind kind, int index) {
    if (!inTable(index)) return 0;
    switch (kind) {
        case OBJECTIVE_BOX: {
            const BallBox* b = g_ballBoxes[index];
            return b && b->convertedCount >= b->ballCount;
        }
        case OBJECTIVE_LATTICE: {
            const BumperLattice* l = g_bumperLattices[index];
            return l && l->explodedCount >= l->elementCount;
        }
        case OBJECTIVE_PYRAMID: {
            const BumperPyramid* p = g_bumperPyramids[index];
            return p && p->explodedCount >= p->elementCount;
        }
        default: return 0;
    }
}

// Unlike Finished, a box also passes once autoCompleted is set, even with balls still unconverted;
// lattices and pyramids pass as soon as their chain has started.
int WorldObjects_Passed(ObjectiveKind kind, int index) {
    if (!inTable(index)) return 0;
    switch (kind) {
        case OBJECTIVE_BOX: {
            const BallBox* b = g_ballBoxes[index];
            return b && (b->autoCompleted || b->convertedCount >= b->ballCount);
        }
        case OBJECTIVE_LATTICE: return g_bumperLattices[index] && g_bumperLattices[index]->chainStarted;
        case OBJECTIVE_PYRAMID: return g_bumperPyramids[index] && g_bumperPyramids[index]->chainStarted;
        default: return 0;
    }
}
