// A test pilot's hand on the mouse: each frame it moves the mouse (through the platform input
// layer, as a person's hand would) so that the player craft's aim turns toward a direction, as the
// player's inversion settings have it. With the craft holding the cue ball, its shots then push
// the ball along that direction.
#pragma once

namespace sk_test {

// One frame's mouse move that turns the craft's aim toward the unit direction `to`.
void SteerToward(const double to[3]);
// One frame's mouse move that turns the aim along the line from the cue ball to `target`.
void SteerBallToward(const double target[3]);

}  // namespace sk_test
