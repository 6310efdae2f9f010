/*
 * Drives a world's objectives by writing straight into the global object tables and the cue ball
 * and craft state, while the caller's callback runs the frames in between. Finish dispatches by
 * kind to ConvertAll or ExplodeAll. FinishAll walks each table up to its first empty slot.
 * CollectPickupsToCompletion charges every CollectPickup against one frame budget and then steps
 * frames until g_worldComplete is set.
 */
#include "objective_driver.h"

#include <gtest/gtest.h>

#include "objects/ball_box.h"
#include "objects/bumper_lattice.h"
#include "objects/bumper_pyramid.h"
#include "objects/cue_ball.h"
#include "objects/player_craft.h"
#include "objects/spare_pickup.h"
#include "worlds/world.h"

namespace sk_test {

void ObjectiveDriver::PutCueBall(const double p[3]) {
    for (int i = 0; i < 3; ++i) {
        // The anchor moves with the position, so the ball rests at p instead of being pulled back.
        g_cueBall->position[i] = g_cueBall->anchor[i] = p[i];
        g_cueBall->velocity[i] = 0.0f;
    }
    // As when the ball comes back at a checkpoint: the craft lets go and approaches it afresh.
    g_playerCraft->engaged = 0;
    g_playerCraft->readyApproach = g_playerCraft->readyFacing = g_playerCraft->readyFacing2 = 0;
    g_playerCraft->readyLevel = 0;
    g_playerCraft->resetSmoothing = 1;
}

void ObjectiveDriver::ConvertBalls(int index, int count) {
    BallBox* box = g_ballBoxes[index];
    ASSERT_NE(box, nullptr) << index;
    // Non-red balls are skipped and not counted, so already converted balls use none of `count`;
    // the loop stops after `count` conversions or at the last slot.
    for (int k = 0; k < BALLBOX_BALLS && count > 0; ++k) {
        if (box->ballColours[k] != BALLBOX_RED) continue;
        box->Convert(k);
        --count;
    }
}

namespace {
template <class Cluster>
void explode(Cluster* c) {
    ASSERT_NE(c, nullptr);
    for (int e = 0; e < c->elementCount; ++e) c->elements[e]->exploded = 1;
    // Unlike ExplodeElements, this sets the exploded count itself instead of waiting for the
    // cluster's update.
    c->explodedCount = c->elementCount;
    c->chainStarted = 1;
    c->activityFlag = 1;
}
}  // namespace

void ObjectiveDriver::ExplodeAll(ObjectiveKind kind, int index) {
    // Any other kind, including OBJECTIVE_BOX, changes nothing here.
    if (kind == OBJECTIVE_LATTICE) explode(g_bumperLattices[index]);
    if (kind == OBJECTIVE_PYRAMID) explode(g_bumperPyramids[index]);
}

void ObjectiveDriver::ExplodeElements(ObjectiveKind kind, int index, int count) {
    auto explode = [count](auto* c) {
        ASSERT_NE(c, nullptr);
        for (int e = 0; e < c->elementCount && e < count; ++e) c->elements[e]->exploded = 1;
    };
    if (kind == OBJECTIVE_LATTICE) explode(g_bumperLattices[index]);
    if (kind == OBJECTIVE_PYRAMID) explode(g_bumperPyramids[index]);
}

void ObjectiveDriver::Finish(ObjectiveKind kind, int index) {
    if (kind == OBJECTIVE_BOX)
        ConvertAll(index);
    else
        ExplodeAll(kind, index);
}

void ObjectiveDriver::FinishAll() {
    for (int i = 0; i < Filled(g_ballBoxes); ++i) Finish(OBJECTIVE_BOX, i);
    for (int i = 0; i < Filled(g_bumperLattices); ++i) Finish(OBJECTIVE_LATTICE, i);
    for (int i = 0; i < Filled(g_bumperPyramids); ++i) Finish(OBJECTIVE_PYRAMID, i);
}

int ObjectiveDriver::CollectPickup(int index, int limit, const std::function<void()>& frame) {
    SparePickup* pickup = g_sparePickups[index];
    // A missing pickup reports failure the same way as running out of frames.
    if (!pickup) return limit + 1;
    // Up to limit + 1 frames run; a pickup found gone after 3 frames returns 3, and one already
    // gone returns 0.
    for (int i = 0; i <= limit; ++i) {
        if (pickup->state == PICKUP_GONE) return i;
        // Held on the pickup until it has been taken: its flight then follows the ball.
        if (pickup->state == PICKUP_WAITING) PutCueBall(pickup->homePosition);
        frame();
    }
    return limit + 1;
}

int ObjectiveDriver::CollectPickupsToCompletion(const std::function<void()>& frame, int limit) {
    int frames = 0;
    // Each pickup gets only what is left: with limit 600 and a first pickup taking 40, the second
    // gets 560. A failure returns remaining + 1, which pushes frames past limit and ends both
    // loops.
    for (int k = 0; k < Filled(g_sparePickups) && frames <= limit; ++k) frames += CollectPickup(k, limit - frames, frame);
    for (; frames <= limit; ++frames) {
        // Checked before stepping, so a world that is already complete costs no further frame.
        if (g_worldComplete) return frames;
        frame();
    }
    return limit + 1;
}

}  // namespace sk_test
