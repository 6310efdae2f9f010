// What the bumper lattice and the bumper pyramid share: building their elements and linking each
// to its nearest neighbours, the update with its collapse step and chain reaction, and the draw.
// The two classes are twins with the same fields; they differ only in their layout, their
// reference element, whether the collapse step counts as an explosion, and their far model.
#pragma once
#include <cmath>

#include "objects/bumper_element.h"
#include "shell/frame.h"

class GfxDevice;

// Fills neighbours[0..k-1] with the indices of the k smallest distances of d[0..n-1], nearest
// first (among equal distances the later index), and delays[i] with 0.8 x that distance. k is
// capped at 15; distances above 10,000 are never taken, and a slot that finds nothing keeps -1
// with its delay unwritten. Nothing is written for k < 1. The distances are not NaN.
void Bumper_LinkNearest(const double* d, int n, int* neighbours, float* delays, int k);

namespace bumper_cluster {

// Links every element of elements[0..count-1] to its k nearest, with the neighbours and delays
// that Bumper_LinkNearest gives each from its distance to every element (its own taken as
// 20,000), without measuring every pair: only elements that can still be among the nearest are
// measured.
void LinkElements(BumperElement* const* elements, int count, int k);

constexpr int kNeighbourCount = 14;
constexpr double kActiveDistance2 = 2500.0 * 2500.0;

// Replaces the elements by new ones at points[0..count-1] and resets every counter.
template <class Cluster>
void Build(Cluster& c, const double (*points)[3], int count, int fragmentCount, int hitsToDestroy,
           int chainArgument, int collapseThreshold) {
    c.chainFlag = chainArgument != 0 ? 1 : 0;
    c.hitsToDestroy = hitsToDestroy;
    c.neighbourCount = kNeighbourCount;
    c.explosionCounter = 0;
    c.finishedCounter = 0;
    // A chain that explodes at the first touch gets short bursts; everything else long ones.
    const float duration = c.chainFlag && hitsToDestroy == 0 ? 4.0f : 40.0f;
    int sequence = 0;
    for (int e = 0; e < count; ++e) {
        delete c.elements[e];
        if (++sequence < 6) {
            c.elements[e] = new BumperElement(points[e], fragmentCount, 1, duration);
        } else {
            sequence = 0;  // every sixth burst never ends
            c.elements[e] = new BumperElement(points[e], fragmentCount, 0, 0.0f);
        }
    }
    c.debrisAngles[0] = c.debrisAngles[1] = c.debrisAngles[2] = 0.0;
    LinkElements(c.elements, count, c.neighbourCount);
    c.explodedCount = 0;
    c.activityFlag = 0;
    c.hitSum = c.previousHitSum = 0;
    c.hitThisUpdate = 0;
    c.chainStarted = 0;
    c.elementCount = count;
    c.collapseThreshold = collapseThreshold;
}

// One frame. reference: the element that distance tests measure to; collapseCounts: whether the
// collapse step's explosion adds to the explosion counter.
template <class Cluster>
void Update(Cluster& c, const double viewer[3], int reference, bool collapseCounts) {
    const int n = c.elementCount;
    const bool chainUnderWay = c.explosionCounter > 0 && c.finishedCounter < n && c.chainFlag;
    if (Geometry_Distance2(viewer, c.elements[reference]->position) >= kActiveDistance2 && !chainUnderWay) return;

    if (c.explodedCount < n && c.explodedCount > c.collapseThreshold && !c.chainFlag && !c.chainStarted) {
        for (int e = 0; e < n; ++e) {
            if (c.elements[e]->exploded) continue;
            c.elements[e]->exploded = 1;
            break;
        }
        c.chainStarted = 1;
        Bumper_PlayExplosionSound();
        if (collapseCounts) ++c.explosionCounter;
    }

    for (int e = 0; e < n; ++e) c.elements[e]->Update(&c.explosionCounter, &c.finishedCounter);
    c.debrisAngles[2] += 0.27925268 * g_frameFactor;

    if (c.chainFlag || c.chainStarted) {
        for (int e = 0; e < n; ++e) {
            BumperElement* el = c.elements[e];
            if (el->exploded || el->fuseLit) continue;
            // Every exploded neighbour is looked at, so the fuse takes the delay of the last one
            // in list order.
            for (int j = 0; j < c.neighbourCount; ++j) {
                const int nb = el->neighbours[j];
                if (nb < 0 || nb >= n || c.elements[nb]->exploded != 1) continue;
                el->fuseLit = 1;
                el->fuse = el->fuseDelays[j];
            }
        }
    }

    int exploded = 0, hits = 0, lit = 0;
    for (int e = 0; e < n; ++e) {
        exploded += c.elements[e]->exploded != 0;
        hits += c.elements[e]->hits;
        lit += c.elements[e]->fuseLit != 0;
    }
    c.explodedCount = exploded;
    c.previousHitSum = c.hitSum;
    c.hitSum = hits;
    c.hitThisUpdate = c.hitSum != c.previousHitSum ? 1 : 0;
    if (lit > c.collapseThreshold && c.chainFlag) c.chainStarted = 1;
    if (exploded > 0 || lit > 0) c.activityFlag = 1;
}

// Whether RenderNear leaves the cluster to its far model.
template <class Cluster>
bool DrawnFar(const Cluster& c, const double eye[3], int reference, int detailRadius) {
    return Geometry_Distance2(eye, c.elements[reference]->position) > Detail_Limit2(2500.0, detailRadius);
}

// Near: every element; returns false when the far model is to be drawn instead.
template <class Cluster>
bool RenderNear(Cluster& c, GfxDevice* device, const double eye[3], int reference, int detailRadius) {
    if (DrawnFar(c, eye, reference, detailRadius)) return false;
    for (int e = 0; e < c.elementCount; ++e)
        c.elements[e]->Render(device, eye, c.debrisAngles, c.chainFlag, detailRadius);
    return true;
}

// The far model's material: white, lit and glowing.
void SetFarMaterial();

}  // namespace bumper_cluster
