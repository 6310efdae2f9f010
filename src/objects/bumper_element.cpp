/*
 * Runs one bumper of a cluster: while whole it spins, pulses after a contact and burns down a lit
 * fuse; once exploded it throws out a burst and a cloud of debris that shrinks until finished.
 * Update advances that state and raises the cluster's explosion and finished counters through the
 * pointers it is given. Render draws a far tetrahedron, three coloured body copies near, or, after
 * the explosion, fragments and spindles placed at points of g_randomPoints from the element's own
 * start offsets. Bumper_PlayExplosionSound plays the first idle copy of the explosion sound.
 */
#include "objects/bumper_element.h"

#include <cmath>

#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"
#include "platform/gfx.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/matrix.h"
#include "shell/random.h"
#include "shell/render.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "worlds/world_shared.h"

namespace {

constexpr int kRandomPoints = 3000;
constexpr double kQuarterTurn = (double)1.5707963705062866f;  // pi/2 as the single-precision value
constexpr double kSpinStep = 0.06981317;                        // 4 degrees

// Emissive must be given; diffuse and specular default to black. Each draw below sets its whole
// material through here.
void SetColours(float er, float eg, float eb, float dr = 0, float dg = 0, float db = 0, float sr = 0, float sg = 0,
                float sb = 0) {
    Object_SetColour(&g_materialDesc.emissive, er, eg, eb);
    Object_SetColour(&g_materialDesc.diffuse, dr, dg, db);
    Object_SetColour(&g_materialDesc.specular, sr, sg, sb);
    Object_CommitMaterial();
}

// Puts the translation of g_worldMatrix at position + point x distance and sets the transform.
void PlaceAt(GfxDevice* device, const double position[3], const float point[3], float distance) {
    g_worldMatrix._41 = (float)(position[0] + point[0] * distance);
    g_worldMatrix._42 = (float)(position[1] + point[1] * distance);
    g_worldMatrix._43 = (float)(position[2] + point[2] * distance);
    Object_SetWorld(device);
}

}  // namespace

BumperElement::BumperElement(const double pos[3], int fragments, int limited, float duration) {
    SetPosition(pos);
    for (int k = 0; k < 3; ++k) {
        localOrigin[k] = 0.0;
        baseOrientationA[k] = baseOrientationB[k] = baseOrientationC[k] = 0.0;
        spinA[k] = spinB[k] = spinC[k] = 0.0;
    }
    // The second body copy is turned a quarter turn in its third angle and the third copy in its
    // second, so the three copies cross.
    baseOrientationB[2] = kQuarterTurn;
    baseOrientationC[1] = kQuarterTurn;
    scale = 1.0;
    flash = 0.0;
    previousContact = currentContact = 0;
    hits = exploded = finished = 0;
    for (int i = 0; i < BUMPER_MAX_NEIGHBOURS; ++i) {
        neighbours[i] = -1;
        fuseDelays[i] = 0.0f;
    }
    fuseLit = 0;
    fuse = 0.0f;

    // Rounded down to a multiple of 6 so the debris splits into six equal colour groups, e.g. 20
    // gives 18; with 1, only the last group draws one spindle.
    fragmentCount = (fragments / 6) * 6;
    if (fragmentCount > BUMPER_MAX_FRAGMENTS) fragmentCount = BUMPER_MAX_FRAGMENTS;
    if (fragmentCount < 1) fragmentCount = 1;
    const int n = fragmentCount;
    // A multiple of n, pulled back so the n points read from it end by index 2998: n = 18 and a
    // draw of 2995 give 2988, clamped to 2981.
    debrisStart = n * ((Random_Next() % kRandomPoints) / n);
    if (debrisStart > kRandomPoints - 1 - n) debrisStart = kRandomPoints - 1 - n;
    debrisDistance = 0.0f;
    debrisSpeed = 4.0f;
    burstDistance = 0.0f;
    burstSpeed = 1.0f;
    // Render reads burstStart + 0..5, so 2993 keeps them inside the table.
    burstStart = ((Random_Next() % kRandomPoints) / 6) * 6;
    if (burstStart > 2993) burstStart = 2993;
    burstLimited = limited;
    // At least 1, since Render divides by it.
    burstDuration = duration < 1.0f ? 1.0f : duration;
    burstTimer = 0.0f;
}

void BumperElement::Update(int* explosionCounter, int* finishedCounter) {
    const float f = g_frameFactor;
    if (!exploded) {
        // 4 degrees per frame unit, times one more than the hits taken, so a struck bumper spins
        // faster.
        const double turn = kSpinStep * (hits + 1) * f;
        spinA[2] += turn;
        spinB[1] -= turn;
        spinC[1] += turn;
        // The flash counts down once per update, whatever the frame time, so a contact always
        // pulses through the same four scales.
        if (flash > 0.0) {
            flash -= 1.0;
            if (flash < 0.0) flash = 0.0;
        }
        // After the countdown, flash 3 gives scale 2, 2 gives 3, 1 gives 2 and 0 gives 1.
        scale = flash >= 2.0 ? 5.0 - flash : flash + 1.0;
        if (fuseLit) {
            // Burns 3 per frame unit: a delay of 24 (a neighbour 30 away) explodes after 8 frame
            // units.
            fuse -= 3.0f * f;
            if (fuse <= 0.0f) {
                exploded = 1;
                ++*explosionCounter;
                Bumper_PlayExplosionSound();
            }
        }
        return;
    }
    // The burst moves on every update, even after finishing; only its speed decay follows the
    // frame time.
    burstDistance += burstSpeed;
    burstSpeed *= (float)std::pow(0.99, (double)f);
    if (finished) return;
    debrisDistance += f * debrisSpeed;
    debrisSpeed *= (float)std::pow(0.996, (double)f);
    // From a scale of 1 the debris is gone after 100 frame units; the early return above counts
    // each element as finished only once.
    scale -= 0.01 * f;
    if (scale <= 0.0) {
        finished = 1;
        ++*finishedCounter;
    }
}

void Bumper_PlayExplosionSound() {
    // The loader never makes more than the eight copies the table has room for.
    const int last = g_sndBumperExplodeLast < 7 ? g_sndBumperExplodeLast : 7;
    for (int i = 0; i <= last; ++i) {
        // A copy whose status has bit 0 set is passed over.
        if (Sound_GetStatus(g_sndBumperExplode[i]) & 1u) continue;
        // With miscellaneous sounds off nothing plays and no later copy is tried.
        if (!ObjectSound_MiscOn()) return;
        const int handle = g_sndBumperExplode[i];
        Sound_SetVolume(handle, (int)(g_miscVolumeFactor * 69.9999988));
        // Each copy is pitched 500 higher than the one before, so overlapping explosions differ:
        // copy 2 plays at 12025.
        Sound_SetFrequency(handle, 11025 + 500 * i);
        Sound_Play(handle, 0);
        return;
    }
}

void BumperElement::Render(GfxDevice* device, const double eye[3], const double containerAngles[3], int chainFlag,
                           int detailRadius) {
    const double d2 = Geometry_Distance2(eye, position);
    const double* bases[3] = {baseOrientationA, baseOrientationB, baseOrientationC};

    if (!exploded) {
        // Past the 600 detail limit a single textured tetrahedron stands in for the three copies.
        if (d2 > Detail_Limit2(600.0, detailRadius)) {
            SetColours(1, 1, 1);
            Matrix_BuildWorld(&g_worldMatrix, position, baseOrientationA, 1.0);
            Matrix_ApplyRotation(&g_worldMatrix, localOrigin, spinA, 1.0);
            Object_SetWorld(device);
            Object_SetTexture(device, chainFlag > 0 ? g_texBumper : g_texBumperB);
            Object_DrawMesh(device, g_tetrahedronVertices, TETRAHEDRON_VERTEX_COUNT, g_tetrahedronIndices,
                            TETRAHEDRON_INDEX_COUNT);
            return;
        }
        const bool lit = flash > 0.0;
        const double* spins[3] = {spinA, spinB, spinC};
        // Each copy pairs its base orientation with its own spin and is scaled by the flash pulse.
        for (int copy = 0; copy < 3; ++copy) {
            if (chainFlag > 0) {
                // Red, green and blue; the red copy also shines while it flashes.
                const float hot = copy == 1 ? 2.0f : 1.0f;
                float e[3] = {0, 0, 0}, d[3] = {0, 0, 0};
                // Lit, the green copy glows at 2 and the others at 1; unlit, each glows at 0.2.
                e[copy] = lit ? hot : 0.2f;
                d[copy] = 1.0f;
                const float s = copy == 0 && lit ? 1.0f : 0.0f;
                SetColours(e[0], e[1], e[2], d[0], d[1], d[2], s, 0, 0);
            } else {
                // Cyan, magenta and yellow.
                static const float kColours[3][3] = {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
                const float* c = kColours[copy];
                const float e = lit ? 1.0f : 0.2f;
                SetColours(c[0] * e, c[1] * e, c[2] * e, c[0], c[1], c[2]);
            }
            Matrix_BuildWorld(&g_worldMatrix, position, bases[copy], 1.0);
            Matrix_ApplyRotation(&g_worldMatrix, localOrigin, spins[copy], scale);
            Object_SetWorld(device);
            Object_SetTexture(device, g_texBrick);
            Object_DrawMesh(device, g_bumperBodyVertices, BUMPER_BODY_VERTEX_COUNT, g_bumperBodyIndices,
                            BUMPER_BODY_INDEX_COUNT);
        }
        return;
    }

    // Exploded elements draw nothing outside the 2500 detail limit.
    if (!(d2 < Detail_Limit2(2500.0, detailRadius))) return;

    // The six colours of the burst and the debris, with the base orientation each is turned by.
    static const float kEmissive[6][3] = {{1, 0, 0}, {0, 1, 1}, {0, 1, 0}, {1, 0, 1}, {0, 0, 1}, {1, 1, 0}};

    // The burst timer only advances while drawn. A limited burst stays full size until its last
    // quarter: duration 40 and timer 35 give 4 x 5 / 40 = 0.5.
    if (!burstLimited || burstTimer < burstDuration) {
        double o = 1.0;
        if (burstLimited) {
            burstTimer += 0.05f * g_frameFactor;
            o = 4.0 * (burstDuration - burstTimer) / burstDuration;
            if (o < 0.0) o = 0.0;
            if (o > 1.0) o = 1.0;
        }
        // Steps pair up on bases[step / 2]: both steps of a pair draw at the same two points, the
        // even step fragment B and the odd step fragment A, in different colours.
        for (int step = 0; step < 6; ++step) {
            SetColours(kEmissive[step][0], kEmissive[step][1], kEmissive[step][2]);
            Matrix_BuildWorld(&g_worldMatrix, localOrigin, bases[step / 2], 1.0);
            Matrix_ApplyRotation(&g_worldMatrix, localOrigin, containerAngles, o);
            for (int j = 2 * (step / 2); j < 2 * (step / 2) + 2; ++j) {
                PlaceAt(device, position, g_randomPoints[burstStart + j], burstDistance);
                Object_SetTexture(device, g_texBrick);
                if (step % 2 == 0)
                    Object_DrawMesh(device, g_bumperFragmentBVertices, BUMPER_FRAGMENT_B_VERTEX_COUNT,
                                    g_bumperFragmentBIndices, BUMPER_FRAGMENT_B_INDEX_COUNT);
                else
                    Object_DrawMesh(device, g_bumperFragmentAVertices, BUMPER_FRAGMENT_A_VERTEX_COUNT,
                                    g_bumperFragmentAIndices, BUMPER_FRAGMENT_A_INDEX_COUNT);
            }
        }
    }

    // Once finished, the debris stops drawing but the burst above can go on.
    if (finished) return;
    const int n = fragmentCount;
    for (int group = 0; group < 6; ++group) {
        // Integer division spreads the debris evenly: n = 18 gives groups of 3 points.
        const int from = group * n / 6, to = (group + 1) * n / 6;
        SetColours(kEmissive[group][0], kEmissive[group][1], kEmissive[group][2]);
        Matrix_BuildWorld(&g_worldMatrix, localOrigin, bases[group / 2], 1.0);
        // Debris shrinks with the element's scale, which falls after the explosion.
        Matrix_ApplyRotation(&g_worldMatrix, localOrigin, containerAngles, scale);
        for (int i = from; i < to; ++i) {
            PlaceAt(device, position, g_randomPoints[debrisStart + i], debrisDistance);
            Object_SetTexture(device, g_texBrick);
            Object_DrawMesh(device, g_bumperSpindleVertices, BUMPER_SPINDLE_VERTEX_COUNT, g_bumperSpindleIndices,
                            BUMPER_SPINDLE_INDEX_COUNT);
        }
    }
}
