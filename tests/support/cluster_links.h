// The straightforward nearest-neighbour search that the bumper clusters' links are held against:
// for each element the distance to every element of its cluster (its own taken as 20,000), then
// for each slot one pass over them all that takes the nearest not yet taken, the later index among
// equals, none farther than 10,000. Header-only, for the object tests and the world tests.
#pragma once
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "objects/bumper_element.h"
#include "objects/object_common.h"

namespace sk_test {

// Element e's neighbours and delays by the straightforward search, written over the values a
// newly made element holds (-1 and 0).
inline void ReferenceLinks(BumperElement* const* elements, int count, int e, int k,
                           int neighbours[BUMPER_MAX_NEIGHBOURS], float delays[BUMPER_MAX_NEIGHBOURS]) {
    for (int i = 0; i < BUMPER_MAX_NEIGHBOURS; ++i) {
        neighbours[i] = -1;
        delays[i] = 0.0f;
    }
    if (k > BUMPER_MAX_NEIGHBOURS) k = BUMPER_MAX_NEIGHBOURS;
    std::vector<double> d(static_cast<size_t>(count));
    for (int j = 0; j < count; ++j) d[j] = std::sqrt(Geometry_Distance2(elements[e]->position, elements[j]->position));
    d[e] = 20000.0;
    for (int i = 0; i < k; ++i) {
        double best = 10000.0;
        for (int j = 0; j < count; ++j) {
            if (d[j] > best) continue;
            bool taken = false;
            for (int p = 0; p < i; ++p) taken = taken || neighbours[p] == j;
            if (taken) continue;
            neighbours[i] = j;
            delays[i] = (float)(0.8 * d[j]);
            best = d[j];
        }
    }
}

// The first element of elements[0..count-1] (linked by k, as newly made elements) whose
// neighbours or delays differ from the straightforward search's in any of the slots, the delays
// compared bit for bit, described; empty when every element agrees.
inline std::string LinksDifferingFromReference(BumperElement* const* elements, int count, int k) {
    for (int e = 0; e < count; ++e) {
        int neighbours[BUMPER_MAX_NEIGHBOURS];
        float delays[BUMPER_MAX_NEIGHBOURS];
        ReferenceLinks(elements, count, e, k, neighbours, delays);
        for (int i = 0; i < BUMPER_MAX_NEIGHBOURS; ++i) {
            if (elements[e]->neighbours[i] == neighbours[i] &&
                std::memcmp(&elements[e]->fuseDelays[i], &delays[i], sizeof(float)) == 0)
                continue;
            return "element " + std::to_string(e) + " slot " + std::to_string(i) + ": neighbour " +
                   std::to_string(elements[e]->neighbours[i]) + " delay " + std::to_string(elements[e]->fuseDelays[i]) +
                   ", the full search gives " + std::to_string(neighbours[i]) + " delay " + std::to_string(delays[i]);
        }
    }
    return {};
}

}  // namespace sk_test
