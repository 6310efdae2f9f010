#include "objects/bumper_cluster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "shell/render.h"

namespace {

constexpr int kMostNeighbours = 15;
constexpr double kFarthestLink = 10000.0;  // a distance above this is never taken

// The nearest found so far, nearest first and, among equal distances, the later index first: the
// order in which Bumper_LinkNearest's slots take them.
class NearestList {
public:
    explicit NearestList(int k) : k_(k) {}

    void Offer(double distance, int index) {
        if (!(distance <= kFarthestLink)) return;
        if (count_ == k_ && !Before(distance, index, distance_[k_ - 1], index_[k_ - 1])) return;
        int at = count_ < k_ ? count_++ : k_ - 1;
        for (; at > 0 && Before(distance, index, distance_[at - 1], index_[at - 1]); --at) {
            distance_[at] = distance_[at - 1];
            index_[at] = index_[at - 1];
        }
        distance_[at] = distance;
        index_[at] = index;
    }

    // The farthest an element can lie and still be taken (at that distance only by a tie): the
    // last slot's distance while the list is full, else the farthest link.
    double Reach() const { return count_ == k_ ? distance_[k_ - 1] : kFarthestLink; }

    void Write(int* neighbours, float* delays) const {
        for (int i = 0; i < count_; ++i) {
            neighbours[i] = index_[i];
            delays[i] = (float)(0.8 * distance_[i]);
        }
        for (int i = count_; i < k_; ++i) neighbours[i] = -1;
    }

private:
    static bool Before(double d, int i, double otherD, int otherI) { return d < otherD || (d == otherD && i > otherI); }

    int k_, count_ = 0;
    double distance_[kMostNeighbours];
    int index_[kMostNeighbours];
};

}  // namespace

void Bumper_LinkNearest(const double* d, int n, int* neighbours, float* delays, int k) {
    if (k > kMostNeighbours) k = kMostNeighbours;
    if (k < 1) return;
    NearestList nearest(k);
    for (int j = 0; j < n; ++j) nearest.Offer(d[j], j);
    nearest.Write(neighbours, delays);
}

namespace bumper_cluster {

void LinkElements(BumperElement* const* elements, int count, int k) {
    if (k > kMostNeighbours) k = kMostNeighbours;
    if (k < 1 || count < 1) return;
    bool finite = true;
    for (int e = 0; e < count; ++e)
        for (int a = 0; a < 3; ++a) finite = finite && std::isfinite(elements[e]->position[a]);
    if (!finite) {
        // No order along an axis to go by: every pair is measured.
        std::vector<double> d(static_cast<size_t>(count));
        for (int e = 0; e < count; ++e) {
            for (int j = 0; j < count; ++j)
                d[j] = std::sqrt(Geometry_Distance2(elements[e]->position, elements[j]->position));
            d[e] = 20000.0;  // never its own neighbour
            Bumper_LinkNearest(d.data(), count, elements[e]->neighbours, elements[e]->fuseDelays, k);
        }
        return;
    }

    // The elements in order along x. From each element the others are visited outwards in that
    // order, the nearer along x first; a side ends once its next element lies farther along x
    // alone than the list can still take, and an element is only measured to the last place when
    // its squared distance is within reach. The computed distance is never below either figure by
    // more than a few units in the last place: the margins keep every element that could tie.
    struct Placed {
        double p[3];
        int index;
    };
    std::vector<Placed> placed(static_cast<size_t>(count));
    for (int e = 0; e < count; ++e) {
        for (int a = 0; a < 3; ++a) placed[e].p[a] = elements[e]->position[a];
        placed[e].index = e;
    }
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.p[0] < b.p[0] || (a.p[0] == b.p[0] && a.index < b.index);
    });
    for (int r = 0; r < count; ++r) {
        const Placed& from = placed[r];
        auto along = [&](int at) { return std::fabs(from.p[0] - placed[at].p[0]); };
        NearestList nearest(k);
        int below = r - 1, above = r + 1;
        while (below >= 0 || above < count) {
            const bool down = above >= count || (below >= 0 && along(below) <= along(above));
            const double gap = along(down ? below : above);
            const Placed& to = placed[down ? below-- : above++];
            const double reach = nearest.Reach();
            if (gap > reach + reach * 1e-9 + 1e-100) break;  // and so is every element beyond
            // Geometry_Distance2's sum, term by term in its order (so to the last bit), left as
            // soon as it is out of reach: the partial sums only grow.
            const double reach2 = reach * reach * (1.0 + 1e-9) + 1e-200;
            double d2 = 0.0;
            int a = 0;
            for (; a < 3 && d2 <= reach2; ++a) d2 += (from.p[a] - to.p[a]) * (from.p[a] - to.p[a]);
            if (a < 3 || d2 > reach2) continue;
            nearest.Offer(std::sqrt(d2), to.index);
        }
        nearest.Write(elements[from.index]->neighbours, elements[from.index]->fuseDelays);
    }
}

void SetFarMaterial() {
    Object_SetColour(&g_materialDesc.emissive, 1, 1, 1);
    Object_SetColour(&g_materialDesc.diffuse, 1, 1, 1);
    Object_SetColour(&g_materialDesc.specular, 0, 0, 0);
    Object_CommitMaterial();
}

}  // namespace bumper_cluster
