/*
 * Turns the craft's aim by injecting mouse moves proportional to the aim error measured along the
 * craft's right and up axes.
 */
#include "pilot.h"

#include <cmath>

#include "objects/cue_ball.h"
#include "objects/player_craft.h"
#include "platform/input.h"
#include "playerdata/settings.h"
#include "objects/object_common.h"

namespace sk_test {

void SteerToward(const double to[3]) {
    const PlayerCraft* c = g_playerCraft;
    if (!c) return;
    const int sx = g_activeSettings->invertHorizontal ? -1 : 1;
    const int sy = g_activeSettings->invertVertical ? 1 : -1;
    const double gain = 60.0;
    double eR = 0, eU = 0;
    for (int k = 0; k < 3; ++k) {
        // The error is (aim - to) projected on the right and up axes; an aim that already matches
        // gives a zero move.
        eR += (c->aimDirection[k] - to[k]) * c->rightDirection[k];
        eU += (c->aimDirection[k] - to[k]) * c->upDirection[k];
    }
    // With gain 60, an error of 0.1 moves 6 units, while 0.5 would ask for 30 and is clipped to
    // 12. The signs follow the inversion settings.
    auto clampi = [](double v) { return static_cast<int>(std::fmax(-12.0, std::fmin(12.0, v))); };
    InputTest_MoveMouse(clampi(sx * gain * eR), clampi(sy * gain * eU));
}

void SteerBallToward(const double target[3]) {
    if (!g_cueBall) return;
    double d[3], len = 0.0;
    for (int k = 0; k < 3; ++k) {
        d[k] = target[k] - g_cueBall->position[k];
        len += d[k] * d[k];
    }
    len = std::sqrt(len);
    // A ball already at the target has no direction, so no move is made.
    if (len <= 0.0) return;
    for (double& v : d) v /= len;
    SteerToward(d);
}

}  // namespace sk_test
