// The glyph generator: outline -> bevelled solid -> centred arrays. See glyph_generator.h for the
// rules; this file only carries them out.
#include "font/glyph_generator.h"

#include <cmath>

// The family Glyph_Generate falls back to when an outline names none; its last member is null, so
// under this family EmitQuad uses Glyph_SplitQuadBySweep unless the outline supplies its own
// split.
const GlyphFamily g_glyphFamilyCapitals = {
    0.302985,
    0.27525,
    0.51575,
    0.5,
    {-0.170711f, -0.1f, 0.0f, 0.070711f},
    GLYPH_TIES_LOWER_FIRST,
    GLYPH_TIES_UPPER_FIRST,
    true,
    nullptr,
};

namespace {

// Twice the signed area of triangle abc: positive when c lies left of the way from a to b. For
// example, a=(0,0), b=(1,0), c=(0,1) gives 1·1 − 0·0 = 1.
double Orient(GlyphPoint a, GlyphPoint b, GlyphPoint c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Fixed-capacity stable sort (no allocation) of at most GLYPH_MAX_POINTS items by a strict
// "before" predicate: insertion sort on runs of 8, then merged pairwise. Items that neither goes
// before keep their order.
template <typename Before>
void SortIndices(int* items, int count, Before before) {
    // Insertion sort moves an item only past items it strictly goes before, so equal items keep
    // their order within each run.
    constexpr int kRun = 8;
    for (int start = 0; start < count; start += kRun) {
        const int end = start + kRun < count ? start + kRun : count;
        for (int i = start + 1; i < end; ++i) {
            int v = items[i];
            int j = i - 1;
            while (j >= start && before(v, items[j])) {
                items[j + 1] = items[j];
                --j;
            }
            items[j + 1] = v;
        }
    }
    // count must not exceed GLYPH_MAX_POINTS, the size of this scratch buffer.
    int buffer[GLYPH_MAX_POINTS];
    int* a = items;
    int* b = buffer;
    // Each pass merges neighbouring sorted blocks of size width from a into b, then swaps the
    // roles. With count=20, the first pass merges [0,16) and copies [16,20) alone, and the second
    // merges those two blocks back into items.
    for (int width = kRun; width < count; width *= 2) {
        for (int lo = 0; lo < count; lo += 2 * width) {
            // A block with no right partner (mid = hi = count) is copied over unchanged by the
            // tail loops.
            const int mid = lo + width < count ? lo + width : count;
            const int hi = lo + 2 * width < count ? lo + 2 * width : count;
            int i = lo, j = mid, k = lo;
            while (i < mid && j < hi) b[k++] = before(a[j], a[i]) ? a[j++] : a[i++];
            while (i < mid) b[k++] = a[i++];
            while (j < hi) b[k++] = a[j++];
        }
        // Swapping the pointers leaves the freshly merged data in a for the next pass.
        int* t = a;
        a = b;
        b = t;
    }
    // After an odd number of passes the result sits in buffer. With count=10, one pass runs, so it
    // is copied back.
    if (a != items)
        for (int i = 0; i < count; ++i) items[i] = a[i];
}

}  // namespace

// Moves p into the material so that it lies distance d from both edge lines: along the sum of the
// two left normals, scaled so that each normal's component equals d.
GlyphPoint Glyph_InsetPoint(GlyphPoint a, GlyphPoint p, GlyphPoint b, double d) {
    double e1x = p.x - a.x, e1y = p.y - a.y;
    double e2x = b.x - p.x, e2y = b.y - p.y;
    double l1 = std::sqrt(e1x * e1x + e1y * e1y);
    double l2 = std::sqrt(e2x * e2x + e2y * e2y);
    // Unit normals of both edges, pointing into the material (the left side).
    double u1x = -e1y / l1, u1y = e1x / l1;
    double u2x = -e2y / l2, u2y = e2x / l2;
    // den is 1 plus the cosine between the normals. A right-angle corner gives den=1, so q = p +
    // d·(u1+u2). A straight run gives den=2, so q = p + d·u1.
    double den = 1.0 + u1x * u2x + u1y * u2y;
    GlyphPoint q;
    // den near 0 means the normals are nearly opposite, and d/den would blow up.
    if (den < 1e-9) {
        // The contour turns back on itself: no mitre exists; step in along the first edge.
        q = {p.x + d * u1x, p.y + d * u1y};
    } else {
        double k = d / den;
        q = {p.x + k * (u1x + u2x), p.y + k * (u1y + u2y)};
    }
    // On an axis-parallel edge the offset line is known exactly; keep points of one vertical or
    // horizontal line on exactly one x or y, so the cap sweep sees their ties.
    if (e1x == 0.0) q.x = p.x + (e1y > 0 ? -d : d);
    if (e1y == 0.0) q.y = p.y + (e1x > 0 ? d : -d);
    if (e2x == 0.0) q.x = p.x + (e2y > 0 ? -d : d);
    if (e2y == 0.0) q.y = p.y + (e2x > 0 ? d : -d);
    return q;
}

// Perimeter of the closed contour with x and y scaled separately; the modulo adds the edge from
// the last point back to the first. For a unit square with sx=2 and sy=1 this gives 2+1+2+1 = 6.
double Glyph_TextureLength(const GlyphContour& c, double sx, double sy) {
    double s = 0.0;
    for (int j = 0; j < c.count; ++j) {
        const GlyphPoint& p = c.points[j];
        const GlyphPoint& q = c.points[(j + 1) % c.count];
        double dx = sx * (q.x - p.x), dy = sy * (q.y - p.y);
        s += std::sqrt(dx * dx + dy * dy);
    }
    return s;
}

// ---- Cap sweep ------------------------------------------------------------------------------

namespace {

// The classes of the monotone partition sweep. The sweep runs along x, so "start" means both
// neighbours come later in x order.
enum SweepType : uint8_t { SWEEP_START, SWEEP_END, SWEEP_SPLIT, SWEEP_MERGE, SWEEP_REGULAR };
enum Chain : uint8_t { CHAIN_LOWER, CHAIN_UPPER };

// Scratch state for one cap: every contour of the cap laid end to end, with prev and next linking
// each point within its own contour's cycle.
struct Sweep {
    int n = 0;
    GlyphPoint p[GLYPH_MAX_POINTS];
    int prev[GLYPH_MAX_POINTS], next[GLYPH_MAX_POINTS];
    // The contour and point each sweep vertex came from, so that emitted triangles can name
    // outline points.
    GlyphPointRef ref[GLYPH_MAX_POINTS];
    // order lists the vertices in sweep order; rank is its inverse, so comparing ranks compares
    // sweep positions.
    int order[GLYPH_MAX_POINTS];
    int rank[GLYPH_MAX_POINTS];
    SweepType type[GLYPH_MAX_POINTS];
    // Status: lower edges (interior above), named by their start vertex.
    int active[GLYPH_MAX_POINTS];
    int activeCount = 0;
    // For each active edge, the latest vertex met above it. If that vertex is a merge, a later
    // vertex links back to it through FixUp.
    int helper[GLYPH_MAX_POINTS];
    int diag[GLYPH_MAX_POINTS][2];
    int diagCount = 0;
    bool upperFirst = false;
    // Points listed in cap.tiesFirst: among points of equal x they are swept before all others.
    bool first[GLYPH_MAX_POINTS];
    bool failed = false;

    // A strict total order (the index breaks the last tie), so no two vertices share a rank and
    // the earlier/later tests in Partition are well defined.
    bool Before(int a, int b) const {
        if (p[a].x != p[b].x) return p[a].x < p[b].x;
        if (first[a] != first[b]) return first[a];
        if (p[a].y != p[b].y) return upperFirst ? p[a].y > p[b].y : p[a].y < p[b].y;
        return a < b;
    }

    void Insert(int e) { active[activeCount++] = e; }
    // Swap-with-last removal does not keep the list's order; Below scans every entry, so order
    // does not matter. An edge that is not found marks the sweep failed.
    void Remove(int e) {
        for (int i = 0; i < activeCount; ++i)
            if (active[i] == e) {
                active[i] = active[--activeCount];
                return;
            }
        failed = true;
    }
    // Capacity is GLYPH_MAX_POINTS diagonals; further ones fail the sweep instead of overflowing.
    void AddDiagonal(int a, int b) {
        if (diagCount >= GLYPH_MAX_POINTS) {
            failed = true;
            return;
        }
        diag[diagCount][0] = a;
        diag[diagCount][1] = b;
        ++diagCount;
    }
    // The lower edge directly below vertex v (the highest edge under it at v's x).
    int Below(int v) {
        // Among the active edges with v strictly on their left (above, for an edge running left to
        // right), picks the one with the greatest y at v's x. On equal y it picks the steeper one,
        // which lies higher just right of v.
        int best = -1;
        double bestY = 0.0, bestSlope = 0.0;
        for (int i = 0; i < activeCount; ++i) {
            int s = active[i], t = next[s];
            if (p[t].x == p[s].x) continue;  // a vertical edge never spans another point's x
            if (Orient(p[s], p[t], p[v]) <= 0.0) continue;
            double slope = (p[t].y - p[s].y) / (p[t].x - p[s].x);
            double y = p[s].y + slope * (p[v].x - p[s].x);
            if (best < 0 || y > bestY || (y == bestY && slope > bestSlope)) {
                best = s;
                bestY = y;
                bestSlope = slope;
            }
        }
        // No edge below a split, merge or upper-boundary vertex means the input is not a proper
        // outline with holes; the caller sees failed.
        if (best < 0) failed = true;
        return best;
    }
    // A merge vertex left as helper still needs a diagonal to some later vertex; the current
    // vertex v serves. This keeps each face x-monotone.
    void FixUp(int v, int e) {
        if (e >= 0 && type[helper[e]] == SWEEP_MERGE) AddDiagonal(v, helper[e]);
    }

    // Sorts the vertices, classifies each, then sweeps them in order, adding diagonals that cut
    // the cap into x-monotone faces. Outer contours run counter-clockwise and holes clockwise, so
    // the material is always on an edge's left.
    void Partition() {
        for (int i = 0; i < n; ++i) order[i] = i;
        SortIndices(order, n, [this](int a, int b) { return Before(a, b); });
        for (int i = 0; i < n; ++i) rank[order[i]] = i;
        for (int v = 0; v < n; ++v) {
            // The side each neighbour falls on, together with the turn at v, sets the class: e.g.
            // both neighbours later with a left turn is a start, and with a right turn is a split.
            bool prevLater = rank[prev[v]] > rank[v], nextLater = rank[next[v]] > rank[v];
            bool convex = Orient(p[prev[v]], p[v], p[next[v]]) > 0.0;
            if (prevLater && nextLater)
                type[v] = convex ? SWEEP_START : SWEEP_SPLIT;
            else if (!prevLater && !nextLater)
                type[v] = convex ? SWEEP_END : SWEEP_MERGE;
            else
                type[v] = SWEEP_REGULAR;
        }
        // Stops at the first failure; Glyph_SweepCap then returns −1.
        for (int i = 0; i < n && !failed; ++i) {
            int v = order[i];
            switch (type[v]) {
                // At a start, the edge to next[v] is the lower one of the two new edges, so it
                // alone enters the status.
                case SWEEP_START:
                    Insert(v);
                    helper[v] = v;
                    break;
                // The lower edge ending here runs from prev[v]; its helper may still be a pending
                // merge.
                case SWEEP_END:
                    FixUp(v, prev[v]);
                    Remove(prev[v]);
                    break;
                // A split needs a diagonal back to the helper of the edge below it, which joins
                // the region it opens to earlier vertices.
                case SWEEP_SPLIT: {
                    int e = Below(v);
                    if (e < 0) break;
                    AddDiagonal(v, helper[e]);
                    helper[e] = v;
                    Insert(v);
                    helper[v] = v;
                    break;
                }
                // A merge closes the lower edge arriving at it, then becomes helper of the edge
                // below it so that a later vertex can connect to it.
                case SWEEP_MERGE: {
                    FixUp(v, prev[v]);
                    Remove(prev[v]);
                    int e = Below(v);
                    if (e < 0) break;
                    FixUp(v, e);
                    helper[e] = v;
                    break;
                }
                case SWEEP_REGULAR:
                    // prev earlier means the boundary runs left to right through v, so v is on a
                    // lower boundary; otherwise it is on an upper boundary and only updates the
                    // edge below.
                    if (rank[prev[v]] < rank[v]) {  // on a lower boundary: the material is above
                        FixUp(v, prev[v]);
                        Remove(prev[v]);
                        Insert(v);
                        helper[v] = v;
                    } else {
                        int e = Below(v);
                        if (e < 0) break;
                        FixUp(v, e);
                        helper[e] = v;
                    }
                    break;
            }
        }
    }
};

// Collects triangles into the caller's array; running out of room marks failure without writing
// past capacity.
struct CapOut {
    GlyphCapTriangle* out;
    int capacity;
    int count = 0;
    bool failed = false;
    void Emit(const Sweep& s, int a, int b, int c) {
        if (count >= capacity) {
            failed = true;
            return;
        }
        out[count++] = {{s.ref[a], s.ref[b], s.ref[c]}};
    }
};

// The stack method over one monotone face (vertex cycle in counter-clockwise order).
void TriangulateMonotone(const Sweep& s, const int* face, int k, CapOut& out) {
    // A face needs at least three points; fewer means the face walk went wrong.
    if (k < 3) {
        out.failed = true;
        return;
    }
    // imin and imax are the face's first and last points in sweep order, the two ends of both
    // chains.
    int imin = 0, imax = 0;
    for (int i = 1; i < k; ++i) {
        if (s.rank[face[i]] < s.rank[face[imin]]) imin = i;
        if (s.rank[face[i]] > s.rank[face[imax]]) imax = i;
    }
    Chain chain[GLYPH_MAX_POINTS];
    int u[GLYPH_MAX_POINTS];
    // Forward from the first point (counter-clockwise) runs the lower chain to the last point.
    for (int i = 0; i < k; ++i) {
        // Counter-clockwise from the leftmost point the walk goes along the bottom, so positions
        // up to imax form the lower chain. Both end points are labelled lower.
        int idx = (imin + i) % k;
        // idx lies on the lower chain when it is reached from imin before imax.
        int toMax = (imax - imin + k) % k;
        chain[i] = i <= toMax ? CHAIN_LOWER : CHAIN_UPPER;
        u[i] = idx;
    }
    // u[] now lists face positions from imin; sort them by rank.
    int order[GLYPH_MAX_POINTS];
    Chain ch[GLYPH_MAX_POINTS];
    for (int i = 0; i < k; ++i) order[i] = i;
    // Merges the two chains into one list by sweep rank, keeping each point's chain label.
    SortIndices(order, k, [&](int a, int b) { return s.rank[face[u[a]]] < s.rank[face[u[b]]]; });
    int v[GLYPH_MAX_POINTS];
    for (int i = 0; i < k; ++i) {
        v[i] = face[u[order[i]]];
        ch[i] = chain[order[i]];
    }
    // Fan triangle of point j (on chain cj) with consecutive pending points a (earlier), b.
    auto fan = [&](int pj, Chain cj, int a, int b) {
        // Both orders give a counter-clockwise triangle: an upper point lies above the
        // earlier-then-later pair on the lower chain, and a lower point lies below it.
        if (cj == CHAIN_UPPER)
            out.Emit(s, a, b, pj);
        else
            out.Emit(s, pj, b, a);
    };
    // The stack holds points seen but not yet fully triangulated; consecutive entries are joined
    // by face edges or earlier diagonals.
    int stack[GLYPH_MAX_POINTS];  // positions in v[]
    int top = 0;
    stack[top++] = 0;
    stack[top++] = 1;
    // The last point is left out here and closed by the final fan.
    for (int j = 2; j < k - 1; ++j) {
        // A point on the other chain sees every pending point, so it fans over all of them. Only
        // the previous point and itself stay pending.
        if (ch[j] != ch[stack[top - 1]]) {
            for (int i = top - 1; i >= 1; --i) fan(v[j], ch[j], v[stack[i - 1]], v[stack[i]]);
            top = 0;
            stack[top++] = j - 1;
            stack[top++] = j;
        } else {
            // On the same chain, pop while the diagonal from j to the point below the top stays
            // inside the face. For the lower chain that means a left turn (Orient > 0).
            int last = stack[--top];
            while (top > 0) {
                int cand = stack[top - 1];
                double o = Orient(s.p[v[cand]], s.p[v[last]], s.p[v[j]]);
                bool inside = ch[j] == CHAIN_LOWER ? o > 0.0 : o < 0.0;
                if (!inside) break;
                if (ch[j] == CHAIN_LOWER)
                    out.Emit(s, v[cand], v[last], v[j]);
                else
                    out.Emit(s, v[j], v[last], v[cand]);
                last = cand;
                --top;
            }
            stack[top++] = last;
            stack[top++] = j;
        }
    }
    // The last point closes a fan over the points still pending; it stands opposite their chain.
    Chain pending = ch[stack[top - 1]];
    // The final fan closes over what is left. For a triangle face (k=3) the loop above does not
    // run, and this emits the one triangle over stack entries 0 and 1.
    Chain closing = pending == CHAIN_LOWER ? CHAIN_UPPER : CHAIN_LOWER;
    for (int i = top - 1; i >= 1; --i) fan(v[k - 1], closing, v[stack[i - 1]], v[stack[i]]);
}

}  // namespace

// Triangulates one cap piece (outer contour plus its holes): the sweep partitions it, the
// half-edge walk recovers each monotone face, and each face is triangulated. It returns the
// triangle count, or −1.
int Glyph_SweepCap(const GlyphCap& cap, GlyphCapTriangle* out, int capacity) {
    // Thread-local static storage keeps the large fixed arrays off the stack; each call reuses
    // them.
    static thread_local Sweep s;
    // Only the counts need resetting: every array is written before it is read.
    s.n = s.activeCount = s.diagCount = 0;
    s.failed = false;
    // Chooses the y direction Before uses for points of equal x.
    s.upperFirst = cap.ties == GLYPH_TIES_UPPER_FIRST;
    int holes = 0;
    for (int k = 0; k < cap.contourCount; ++k) {
        int c = cap.contours[k];
        int m = cap.contourSizes[c];
        // The −1 return comes before any point of this contour is stored, so a bad contour leaves
        // nothing half-loaded.
        if (m < 3 || s.n + m > GLYPH_MAX_POINTS) return -1;
        for (int j = 0; j < m; ++j) {
            int v = s.n + j;
            s.p[v] = cap.face[c][j];
            // prev and next wrap within this contour's own block. For m=4 at offset 10, point 0
            // has prev 13 and next 11.
            s.prev[v] = s.n + (j + m - 1) % m;
            s.next[v] = s.n + (j + 1) % m;
            // Contour and point indices are narrowed to uint8_t; Glyph_Generate keeps contour
            // sizes within 255.
            s.ref[v] = {static_cast<uint8_t>(c), static_cast<uint8_t>(j)};
            s.first[v] = false;
            for (int f = 0; f < cap.tiesFirstCount; ++f)
                if (cap.tiesFirst[f].contour == c && cap.tiesFirst[f].point == j) s.first[v] = true;
        }
        s.n += m;
        // Every listed contour after the first counts as a hole for the triangle-count check at
        // the end.
        if (k > 0) ++holes;
    }
    s.Partition();
    if (s.failed) return -1;

    // Half-edges: the boundary in its direction, every diagonal both ways. The half-edges out of
    // each vertex are listed in that order (outEdges[outFirst[v] .. outFirst[v + 1] - 1]).
    static thread_local int from[3 * GLYPH_MAX_POINTS], to[3 * GLYPH_MAX_POINTS];
    // Boundary half-edges number n, and diagonals at most GLYPH_MAX_POINTS each way, so
    // 3·GLYPH_MAX_POINTS entries suffice.
    static thread_local bool used[3 * GLYPH_MAX_POINTS];
    static thread_local int outEdges[3 * GLYPH_MAX_POINTS], outFirst[GLYPH_MAX_POINTS + 1];
    int edges = 0;
    for (int v = 0; v < s.n; ++v) {
        from[edges] = v;
        to[edges++] = s.next[v];
    }
    for (int d = 0; d < s.diagCount; ++d) {
        from[edges] = s.diag[d][0];
        to[edges++] = s.diag[d][1];
        from[edges] = s.diag[d][1];
        to[edges++] = s.diag[d][0];
    }
    // Counting sort: count half-edges by start vertex, prefix-sum to starting slots, then place
    // each. Within a vertex they stay in edge order, boundary edge first.
    for (int v = 0; v <= s.n; ++v) outFirst[v] = 0;
    for (int e = 0; e < edges; ++e) {
        used[e] = false;
        ++outFirst[from[e] + 1];
    }
    // After this, outFirst[n] equals edges, closing the last vertex's range.
    for (int v = 0; v < s.n; ++v) outFirst[v + 1] += outFirst[v];
    {
        int fill[GLYPH_MAX_POINTS];
        for (int v = 0; v < s.n; ++v) fill[v] = outFirst[v];
        for (int e = 0; e < edges; ++e) outEdges[fill[from[e]]++] = e;
    }

    // How far the way from v to w turns clockwise from the way back from v to u: 0 less than half
    // a turn, 1 half a turn, 2 more, 3 the full turn (back to u, or along that way), the last of
    // all. Two ways in one of the open halves compare by their cross product.
    auto turn = [&](int u, int v, int w) {
        // b is the way back to u and d the candidate way; a negative cross product means d lies
        // clockwise of b within half a turn.
        const double bx = s.p[u].x - s.p[v].x, by = s.p[u].y - s.p[v].y;
        const double dx = s.p[w].x - s.p[v].x, dy = s.p[w].y - s.p[v].y;
        const double cross = bx * dy - by * dx;
        // Going straight back is ranked last, so it is chosen only at a dead end.
        if (w == u) return 3;
        if (cross < 0.0) return 0;
        if (cross == 0.0) return bx * dx + by * dy < 0.0 ? 1 : 3;  // half a turn, or none
        return 2;
    };

    // Triangles from every face go into the one output array, so result.count totals the piece.
    CapOut result{out, capacity};
    int face[GLYPH_MAX_POINTS];
    // Each unused half-edge starts a new face walk; all half-edges together trace every face once.
    for (int e0 = 0; e0 < edges && !result.failed; ++e0) {
        if (used[e0]) continue;
        int k = 0;
        int e = e0;
        while (!used[e]) {
            used[e] = true;
            // A walk longer than the point capacity cannot be a face of this cap.
            if (k >= GLYPH_MAX_POINTS) return -1;
            face[k++] = from[e];
            // Next: the edge out of to[e] that turns least clockwise from the way back (the first
            // listed of equals).
            const int u = from[e], v = to[e];
            // Picks, among edges leaving v, the one with the smallest turn class from the way
            // back; ties in class 1 or 3 keep the first listed.
            int best = -1, bestTurn = 0;
            for (int i = outFirst[v]; i < outFirst[v + 1]; ++i) {
                const int f = outEdges[i], w = to[f];
                const int h = turn(u, v, w);
                bool better = best < 0 || h < bestTurn;
                if (!better && h == bestTurn && (h == 0 || h == 2)) {
                    // Both within one half-turn: the one the other lies clockwise of comes first.
                    const int b = to[best];
                    const double ax = s.p[w].x - s.p[v].x, ay = s.p[w].y - s.p[v].y;
                    const double cx = s.p[b].x - s.p[v].x, cy = s.p[b].y - s.p[v].y;
                    // Negative means best lies clockwise of w, so w has the smaller clockwise turn
                    // and replaces it.
                    better = ax * cy - ay * cx < 0.0;
                }
                if (better) {
                    best = f;
                    bestTurn = h;
                }
            }
            if (best < 0) return -1;
            e = best;
        }
        // Stopping at a used edge other than e0 means two walks shared an edge and the faces are
        // inconsistent.
        if (e != e0) return -1;  // the walk must close where it began
        TriangulateMonotone(s, face, k, result);
    }
    // A polygon with n points and h holes triangulates into n + 2h − 2 triangles. A square with a
    // square hole (n=8, h=1) gives 8; any other count means the faces did not tile the piece.
    if (result.failed || result.count != s.n + 2 * holes - 2) return -1;
    return result.count;
}

// ---- Band quads -----------------------------------------------------------------------------

void Glyph_SplitQuadBySweep(const GlyphQuad& q, uint8_t tris[6]) {
    // Primary and secondary sweep keys of each corner, both taken in increasing order.
    double key[4][2];
    // Each band gets its own sweep direction: the front bevel sorts by (x, y), the back bevel by
    // (x, −y), and walls by a pair taken from their outward direction.
    for (int k = 0; k < 4; ++k) {
        const double* c = q.corner[k];
        if (q.band == GLYPH_FRONT_BEVEL) {
            key[k][0] = c[0];
            key[k][1] = c[1];
        } else if (q.band == GLYPH_BACK_BEVEL) {
            key[k][0] = c[0];
            key[k][1] = -c[1];
        } else if (std::fabs(q.outward[0]) > std::fabs(q.outward[1])) {
            // A wall whose outward normal is mostly along x sweeps by −y first; the sign of the z
            // key follows the side the wall faces.
            key[k][0] = -c[1];
            key[k][1] = q.outward[0] > 0 ? c[2] : -c[2];
        } else {
            // A wall facing mostly along y sweeps by z first, with the x key's sign set by the
            // side it faces.
            key[k][0] = c[2];
            key[k][1] = q.outward[1] > 0 ? -c[0] : c[0];
        }
    }
    // Ties fall to the corner index, so the order is fully determined.
    int p[4] = {0, 1, 2, 3};
    SortIndices(p, 4, [&](int a, int b) {
        if (key[a][0] != key[b][0]) return key[a][0] < key[b][0];
        if (key[a][1] != key[b][1]) return key[a][1] < key[b][1];
        return a < b;
    });
    // The quad's outline runs 0 - 1 - 3 - 2; the neighbours of each corner on it.
    static const uint8_t neighbour[4][2] = {{1, 2}, {0, 3}, {3, 0}, {1, 2}};
    // The first triangle is the three earliest corners, leaving out the last, p[3]. Those three
    // are its two outline neighbours and the corner opposite it.
    tris[0] = static_cast<uint8_t>(p[2]);
    tris[1] = static_cast<uint8_t>(p[0]);
    tris[2] = static_cast<uint8_t>(p[1]);
    tris[3] = static_cast<uint8_t>(p[3]);
    // The second triangle is the last corner with its two outline neighbours, so both share the
    // diagonal between those neighbours. For p = {2,0,3,1} this gives (3,2,0) and (1,0,3). Winding
    // is settled by EmitQuad.
    tris[4] = neighbour[p[3]][0];
    tris[5] = neighbour[p[3]][1];
}

// ---- Normals --------------------------------------------------------------------------------

void Glyph_SmoothNormals(D3DVERTEX* v, int vertexCount, const uint16_t* indices, int indexCount,
                         const uint16_t* position) {
    // One sum per position group: vertices with the same position value share a normal even when
    // texture copies split them.
    static thread_local double sum[GLYPH_MAX_VERTICES][3];
    // Only groups in use are cleared, as every later read goes through position[i] of some vertex.
    for (int i = 0; i < vertexCount; ++i) {
        int g = position[i];
        if (g >= GLYPH_MAX_VERTICES) continue;
        sum[g][0] = sum[g][1] = sum[g][2] = 0.0;
    }
    // Trailing indices that do not make a whole triangle are ignored.
    for (int t = 0; t + 2 < indexCount; t += 3) {
        const D3DVERTEX& a = v[indices[t]];
        const D3DVERTEX& b = v[indices[t + 1]];
        const D3DVERTEX& c = v[indices[t + 2]];
        double ux = double(b.x) - a.x, uy = double(b.y) - a.y, uz = double(b.z) - a.z;
        double wx = double(c.x) - a.x, wy = double(c.y) - a.y, wz = double(c.z) - a.z;
        double nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
        // len is twice the triangle's area; slivers below GLYPH_ZERO_AREA add nothing.
        double len = std::sqrt(nx * nx + ny * ny + nz * nz);
        if (len < GLYPH_ZERO_AREA) continue;
        nx /= len;
        ny /= len;
        nz /= len;
        // Each triangle adds its unit normal, unweighted by area, once per distinct group among
        // its corners, so a triangle with two corners in one group counts once there.
        int g[3] = {position[indices[t]], position[indices[t + 1]], position[indices[t + 2]]};
        for (int k = 0; k < 3; ++k) {
            if (g[k] >= GLYPH_MAX_VERTICES || (k > 0 && g[k] == g[0]) || (k > 1 && g[k] == g[1])) continue;
            sum[g[k]][0] += nx;
            sum[g[k]][1] += ny;
            sum[g[k]][2] += nz;
        }
    }
    for (int i = 0; i < vertexCount; ++i) {
        int g = position[i];
        // A point that no counted triangle touches faces −z when it lies behind z = −0.05, else
        // +z.
        double x = 0, y = 0, z = v[i].z < -0.05f ? -1.0 : 1.0;  // only for a point no triangle shades
        if (g < GLYPH_MAX_VERTICES) {
            double len = std::sqrt(sum[g][0] * sum[g][0] + sum[g][1] * sum[g][1] + sum[g][2] * sum[g][2]);
            // A sum that cancels to nearly zero keeps the same default.
            if (len > 1e-12) {
                x = sum[g][0] / len;
                y = sum[g][1] / len;
                z = sum[g][2] / len;
            }
        }
        v[i].nx = static_cast<float>(x);
        v[i].ny = static_cast<float>(y);
        v[i].nz = static_cast<float>(z);
    }
}

// ---- Generation -----------------------------------------------------------------------------

namespace {

// Per-glyph build state. Contour c's point j lives at flat index off[c] + j in every per-point
// array, and off[contours] equals total.
struct Gen {
    const GlyphOutline* g;
    const GlyphFamily* fam;
    GlyphMesh* m;
    int contours = 0;
    int total = 0;
    int off[GLYPH_MAX_CONTOURS + 1];
    GlyphPoint face[GLYPH_MAX_POINTS];
    // Face points of each cap level (0 front, 1 back) with merges applied, and the point each
    // face point stands at (itself unless merged).
    GlyphPoint capFace[2][GLYPH_MAX_POINTS];
    // Per cap, a pointer to each contour's block inside capFace, handed to the cap triangulator as
    // face.
    const GlyphPoint* capFaceOf[2][GLYPH_MAX_CONTOURS];
    // alias[k][i] is i itself, or the neighbouring point that face point i was merged into on cap
    // k.
    int alias[2][GLYPH_MAX_POINTS];
    int size[GLYPH_MAX_CONTOURS];
    bool hole[GLYPH_MAX_CONTOURS];
    bool seamed[GLYPH_MAX_CONTOURS];
    // Equals c for an outer contour; for a hole, the outer contour chosen by Glyph_Generate.
    int pieceOf[GLYPH_MAX_CONTOURS];  // the outer contour that a contour belongs to
    // The band texture u at each point: its distance along the contour in texture scale, as a
    // fraction of the perimeter, plus the start offset.
    double bandTu[GLYPH_MAX_POINTS];
    double edgeOutward[GLYPH_MAX_POINTS][2];  // unit outward normal of the edge from point j to j + 1
    float capTu[GLYPH_MAX_POINTS], capTv[GLYPH_MAX_POINTS];
    // z of each point on the four levels: 0 front face, 1 and 2 the outline rings, 3 back face.
    float z[4][GLYPH_MAX_POINTS];
    // The contour order for each of the four vertex ring blocks, checked to be a permutation.
    uint8_t ord[4][GLYPH_MAX_CONTOURS];
    int capIdx[2][GLYPH_MAX_POINTS];
    int ringIdx[2][GLYPH_MAX_POINTS];
    // Extra vertices made for band corners, one per point, level and texture variant; −1 until
    // first made.
    int copyIdx[4][GLYPH_MAX_POINTS][2];
    // Which variant a ring vertex has been given, −1 while its texture coordinates are still
    // unset.
    int8_t ringVariant[GLYPH_MAX_VERTICES];
    uint16_t position[GLYPH_MAX_VERTICES];
    bool failed = false;

    const GlyphPoint& Outline(int c, int j) const { return g->contours[c].points[j]; }
    // Meant for face levels 0 and 3: level 0 maps to the front cap and any other level to the
    // back.
    static int CapOf(int level) { return level == 0 ? 0 : 1; }

    // On overflow it marks failure and returns 0, so later indices may name vertex 0;
    // Glyph_Generate then returns −1 anyway.
    int AddVertex(int level, int c, int j, bool cap, float tu, float tv) {
        if (m->vertexCount >= GLYPH_MAX_VERTICES) {
            failed = true;
            return 0;
        }
        int gi = off[c] + j;
        // Face levels take their position from the (possibly merged) cap face; ring levels take it
        // from the outline itself.
        bool onFace = level == 0 || level == 3;
        const GlyphPoint& p = onFace ? capFace[CapOf(level)][gi] : Outline(c, j);
        int v = m->vertexCount++;
        m->vertices[v] = {static_cast<float>(p.x), static_cast<float>(p.y), z[level][gi], 0, 0, 0, tu, tv};
        m->info[v] = {static_cast<uint8_t>(level), static_cast<uint8_t>(c), static_cast<uint8_t>(j),
                      static_cast<uint8_t>(cap ? 1 : 0)};
        // The smoothing group. A merged face point takes its target's group. Level 3, index 5
        // gives 3·GLYPH_MAX_POINTS + 5.
        position[v] = static_cast<uint16_t>(level * GLYPH_MAX_POINTS + (onFace ? alias[CapOf(level)][gi] : gi));
        ringVariant[v] = -1;
        return v;
    }

    // Stops adding once GLYPH_MAX_INDICES is reached and marks failure.
    void AddIndex(int v) {
        if (m->indexCount >= GLYPH_MAX_INDICES) {
            failed = true;
            return;
        }
        m->indices[m->indexCount++] = static_cast<uint16_t>(v);
    }

    void AddSection(GlyphSection s) {
        // Called before a triangle's indices, so indexCount / 3 is the number of the triangle
        // about to be added.
        int t = m->indexCount / 3;
        if (t < GLYPH_MAX_TRIANGLES) m->section[t] = s;
    }

    // The vertex of a band corner: the ring vertex where its texture coordinates agree (or are
    // still unset), else the copy with them, made on first use.
    int Corner(int level, int c, int j, int variant, float tu, float tv) {
        // Variant 1 is the seam end of a seamed contour, and variant 0 everything else.
        int gi = off[c] + j;
        if (level == 1 || level == 2) {
            int r = ringIdx[level - 1][gi];
            // The first band corner to use a ring vertex gives it that corner's texture
            // coordinates and variant.
            if (ringVariant[r] < 0) {
                ringVariant[r] = static_cast<int8_t>(variant);
                m->vertices[r].tu = tu;
                m->vertices[r].tv = tv;
                return r;
            }
            if (ringVariant[r] == variant) return r;
        }
        // Face corners (levels 0 and 3) always come here, so bevels never reuse cap vertices and
        // their cap texture coordinates.
        int& slot = copyIdx[level][gi][variant];
        // The copy keeps the tu and tv of its first request; later requests of the same variant
        // get it unchanged.
        if (slot < 0) slot = AddVertex(level, c, j, false, tu, tv);
        return slot;
    }

    void EmitCap(int piece, bool back) {
        uint8_t members[GLYPH_MAX_CONTOURS];
        int count = 0;
        // The piece's outer contour goes first, because Glyph_SweepCap counts every later contour
        // as a hole.
        members[count++] = static_cast<uint8_t>(piece);
        for (int k = 0; k < contours; ++k) {
            int c = ord[1][k];
            if (c != piece && pieceOf[c] == piece) members[count++] = static_cast<uint8_t>(c);
        }
        // The back cap uses the back tie rule and back face points, and the front cap the front
        // ones.
        GlyphCap cap{back, back ? fam->backTies : fam->frontTies, piece, members, count, size,
                     capFaceOf[back ? 1 : 0]};
        // Room for n + 2h − 2 triangles at the largest point and contour counts.
        static thread_local GlyphCapTriangle tris[GLYPH_MAX_POINTS + 2 * GLYPH_MAX_CONTOURS];
        constexpr int capacity = GLYPH_MAX_POINTS + 2 * GLYPH_MAX_CONTOURS;
        // An outline's own cap function takes precedence over the sweep. Its result is checked as
        // strictly as the sweep's.
        int made = g->cap ? g->cap(cap, tris, capacity) : Glyph_SweepCap(cap, tris, capacity);
        if (made < 0 || made > capacity) {
            failed = true;
            return;
        }
        for (int t = 0; t < made; ++t) {
            int v[3];
            for (int k = 0; k < 3; ++k) {
                const GlyphPointRef& r = tris[t].corner[k];
                // Only range is checked: a reference to any contour of the glyph is accepted, not
                // just this piece's members.
                if (r.contour >= contours || r.point >= size[r.contour]) {
                    failed = true;
                    return;
                }
                // capIdx already points merged face points at their targets, so a merged point is
                // drawn at the point it merged into.
                v[k] = capIdx[back ? 1 : 0][off[r.contour] + r.point];
            }
            AddSection(back ? GLYPH_BACK_CAP : GLYPH_FRONT_CAP);
            // Given counter-clockwise seen from the front: that faces +z, the back cap's way.
            AddIndex(v[0]);
            AddIndex(back ? v[1] : v[2]);
            AddIndex(back ? v[2] : v[1]);
        }
    }

    void EmitQuad(GlyphSection band, int c, int j) {
        int n = size[c];
        int j1 = (j + 1) % n;
        // Front bevel joins levels 0 and 1, wall 1 and 2, back bevel 2 and 3; corners 0 and 1 are
        // the near level, 2 and 3 the far.
        int nearLevel = band == GLYPH_FRONT_BEVEL ? 0 : band == GLYPH_WALL ? 1 : 2;
        int level[4] = {nearLevel, nearLevel, nearLevel + 1, nearLevel + 1};
        int point[4] = {j, j1, j, j1};
        GlyphQuad q;
        q.band = band;
        q.contour = c;
        q.quad = j;
        const GlyphPoint& a = Outline(c, j);
        const GlyphPoint& b = Outline(c, j1);
        double dx = b.x - a.x, dy = b.y - a.y;
        // The edge's outward normal in the plane; bevels add a z part toward their own face.
        q.outward[0] = edgeOutward[off[c] + j][0];
        q.outward[1] = edgeOutward[off[c] + j][1];
        q.outward[2] = band == GLYPH_FRONT_BEVEL ? -1.0 : band == GLYPH_BACK_BEVEL ? 1.0 : 0.0;
        // Face-level corners sit at the cap face points, which are inset and possibly merged; ring
        // corners sit on the outline.
        for (int k = 0; k < 4; ++k) {
            int gi = off[c] + point[k];
            const GlyphPoint& p =
                (level[k] == 0 || level[k] == 3) ? capFace[CapOf(level[k])][gi] : Outline(c, point[k]);
            q.corner[k][0] = p.x;
            q.corner[k][1] = p.y;
            q.corner[k][2] = z[level[k]][gi];
        }
        uint8_t tris[6];
        int triangles = 2;
        // The face corners: near ones on the front bevel, far ones on the back bevel.
        int fa = band == GLYPH_FRONT_BEVEL ? 0 : 2, fb = fa + 1;
        // twisted means the inset face edge runs against the outline edge, so the quad's geometric
        // normal cannot be trusted for winding.
        bool twisted = false;
        if (band != GLYPH_WALL) {
            int cap = band == GLYPH_FRONT_BEVEL ? 0 : 1;
            // Merges join neighbours, so equal aliases on this cap mean one of j and j1 was merged
            // into the other.
            if (alias[cap][off[c] + j] == alias[cap][off[c] + j1]) {
                // A merged face point: the quad is the triangle of its two outline points and the
                // face copy of point j, in the order of the quad's outline 0 - 1 - 3 - 2.
                triangles = 1;
                // Front-bevel face corners 0 and 1 coincide, so corner 0 stands for both; on the
                // back bevel corners 2 and 3 coincide.
                if (band == GLYPH_FRONT_BEVEL) {
                    tris[0] = 0, tris[1] = 3, tris[2] = 2;
                } else {
                    tris[0] = 0, tris[1] = 1, tris[2] = 2;
                }
            }
            double ex = q.corner[fb][0] - q.corner[fa][0], ey = q.corner[fb][1] - q.corner[fa][1];
            twisted = ex * dx + ey * dy < 0.0;
        }
        if (triangles == 2) {
            // The outline's split function wins over the family's, and the sweep split is the last
            // resort.
            GlyphQuadSplitFn split = g->split ? g->split : fam->split ? fam->split : Glyph_SplitQuadBySweep;
            split(q, tris);
        }
        // Place of each corner on the quad's outline 0 - 1 - 3 - 2.
        static const int cyclePos[4] = {0, 1, 3, 2};
        for (int t = 0; t < triangles; ++t) {
            uint8_t* k = tris + 3 * t;
            // Corner numbers come from a possibly caller-supplied function, so anything past 3
            // fails the glyph.
            if (k[0] > 3 || k[1] > 3 || k[2] > 3) {
                failed = true;
                return;
            }
            const double* p0 = q.corner[k[0]];
            const double* p1 = q.corner[k[1]];
            const double* p2 = q.corner[k[2]];
            double ux = p1[0] - p0[0], uy = p1[1] - p0[1], uz = p1[2] - p0[2];
            double wx = p2[0] - p0[0], wy = p2[1] - p0[1], wz = p2[2] - p0[2];
            double nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
            bool reversed;
            if (twisted || triangles == 1) {
                // Turns the triangle to follow the outline order 0-1-3-2. For (0,2,3) the
                // positions are 0, 3, 2, so it swaps to (0,3,2).
                int a = cyclePos[k[0]];
                reversed = (cyclePos[k[1]] - a + 4) % 4 > (cyclePos[k[2]] - a + 4) % 4;
            } else {
                // Otherwise the cross-product normal must point the same way as the quad's outward
                // direction.
                reversed = nx * q.outward[0] + ny * q.outward[1] + nz * q.outward[2] < 0.0;
            }
            if (reversed) {
                uint8_t s = k[1];
                k[1] = k[2];
                k[2] = s;
            }
            AddSection(band);
            for (int i = 0; i < 3; ++i) {
                int pt = point[k[i]];
                int lv = level[k[i]];
                // The seam point carries tu 1 in the quad that arrives at it, 0 elsewhere.
                bool arriving = seamed[c] && pt == 0 && j == n - 1;
                // Without the seam case the last quad would run from the largest tu back to the
                // start value, and the texture would sweep backward across it.
                float tu = arriving ? 1.0f : static_cast<float>(bandTu[off[c] + pt]);
                // Near-front levels (0 and 1) take tv 1, back levels tv 0.
                float tv = lv <= 1 ? 1.0f : 0.0f;
                AddIndex(Corner(lv, c, pt, arriving ? 1 : 0, tu, tv));
            }
        }
    }

    // Ring sequence of contour c in block b (0 front cap, 1 back cap, 2 wall front, 3 wall back).
    int RingPoint(int b, int c, int k) const {
        // Which outline point is the k-th of contour c's ring in block b.
        int n = size[c];
        // Seamed contours start each ring at or beside point 0. For n=4, block 3 gives 1, 0, 3, 2.
        if (seamed[c]) {
            switch (b) {
                case 0:
                    return (n - k) % n;
                case 1:
                    return k;
                case 2:
                    return (k + n - 1) % n;
                default:
                    return (n + 1 - k) % n;
            }
        }
        switch (b) {
            case 0:
                // Unseamed, the front cap ring runs backward from n−1 to 0.
                return n - 1 - k;
            case 1:
                return k;
            case 2:
                return k;
            default:
                // Starts at 0 and then steps backward: 0, n−1, …, 1.
                return (n - k) % n;
        }
    }

    // Quads of contour c in the order the ring of block b walks them.
    void EmitStrip(GlyphSection band, int b, int c, bool skipFirst) {
        int n = size[c];
        // Each contour has n quads, one per outline edge; skipFirst leaves out the one emitted as
        // a lead quad after the front cap.
        for (int k = skipFirst ? 1 : 0; k < n; ++k) {
            int e0 = RingPoint(b, c, k), e1 = RingPoint(b, c, (k + 1) % n);
            // A step forward names its start point; a step backward names its end. For n=4, ring
            // step 0→3 gives quad 3, the edge from 3 to 0.
            int quad = (e1 == (e0 + 1) % n) ? e0 : e1;
            EmitQuad(band, c, quad);
        }
    }

    void Run() {
        // Texture and level settings.
        double left = Outline(0, 0).x;
        // The leftmost x of the whole glyph anchors cap u at tu0.
        for (int c = 0; c < contours; ++c)
            for (int j = 0; j < size[c]; ++j) left = std::fmin(left, Outline(c, j).x);
        // A negative capTu0 on the outline means use the family's value; a null level table
        // likewise.
        double tu0 = g->capTu0 >= 0.0 ? g->capTu0 : fam->capTu0;
        const float* lev = g->level ? g->level : fam->level;
        for (int c = 0; c < contours; ++c) {
            const GlyphContour& gc = g->contours[c];
            int n = size[c];
            // The perimeter in texture scale; band u advances by each edge's share of it.
            double total = Glyph_TextureLength(gc, fam->texScaleX, fam->texScaleY);
            double start = 0.0;
            if (gc.seam == GLYPH_SEAMLESS_TU) {
                start = gc.seamValue;
            } else if (gc.seam == GLYPH_SEAMLESS_ORIGIN) {
                const GlyphPoint& a = gc.points[n - 1];
                const GlyphPoint& b = gc.points[0];
                double dx = fam->texScaleX * (b.x - a.x), dy = fam->texScaleY * (b.y - a.y);
                // Starts u so that the contour's start sits the fraction (1 − seamValue) of the
                // closing edge along. A closing edge of 2 in a perimeter of 10, with seamValue
                // 0.25, gives 0.75·2/10 = 0.15.
                start = (1.0 - gc.seamValue) * std::sqrt(dx * dx + dy * dy) / total;
            }
            double run = 0.0;
            for (int j = 0; j < n; ++j) {
                int gi = off[c] + j;
                // Point j's u covers the edges before it, so point 0 gets exactly start.
                bandTu[gi] = start + run / total;
                const GlyphPoint& p = gc.points[j];
                const GlyphPoint& q = gc.points[(j + 1) % n];
                double dx = fam->texScaleX * (q.x - p.x), dy = fam->texScaleY * (q.y - p.y);
                run += std::sqrt(dx * dx + dy * dy);
                const double ex = q.x - p.x, ey = q.y - p.y, len = std::sqrt(ex * ex + ey * ey);
                // The right-hand normal of edge j: outward for counter-clockwise outer contours,
                // which keep their material on the left.
                edgeOutward[gi][0] = ey / len;
                edgeOutward[gi][1] = -ex / len;
                capTu[gi] = static_cast<float>(tu0 + fam->texScaleX * (p.x - left));
                capTv[gi] = static_cast<float>(fam->capTv0 + fam->texScaleY * p.y);
                // Every level starts at the table's depth; level runs below may override single
                // points.
                for (int l = 0; l < 4; ++l) z[l][gi] = lev[l];
            }
        }
        for (int r = 0; r < g->levelRunCount; ++r) {
            const GlyphLevelRun& lr = g->levelRuns[r];
            // Runs naming a level or contour out of range are skipped rather than failing the
            // glyph.
            if (lr.level > 3 || lr.contour >= contours) continue;
            // A run wraps round the contour, so one starting near the end continues from point 0.
            for (int k = 0; k < lr.count; ++k)
                z[lr.level][off[lr.contour] + (lr.first + k) % size[lr.contour]] = lr.z;
        }

        // The four ring blocks.
        for (int b = 0; b < 4; ++b) {
            // Vertices are made block by block in ring order. This decides their numbering, which
            // Glyph_Build compares against the expected count.
            for (int k = 0; k < contours; ++k) {
                int c = ord[b][k];
                for (int i = 0; i < size[c]; ++i) {
                    int j = RingPoint(b, c, i);
                    int gi = off[c] + j;
                    if (b == 0 || b == 1) {
                        int level = b == 0 ? 0 : 3;
                        // A merged face point gets no vertex of its own.
                        if (alias[b][gi] == gi) capIdx[b][gi] = AddVertex(level, c, j, true, capTu[gi], capTv[gi]);
                    } else {
                        // Ring vertices start with tu and tv 0; Corner sets them on first use.
                        ringIdx[b - 2][gi] = AddVertex(b - 1, c, j, false, 0.0f, 0.0f);
                    }
                }
            }
        }
        // Runs after all cap vertices exist, so a merged point can take the index of the point it
        // names.
        for (int b = 0; b < 2; ++b)
            for (int i = 0; i < total; ++i) capIdx[b][i] = capIdx[b][alias[b][i]];
        // Copies must be cleared per glyph because Gen is reused between calls.
        for (int l = 0; l < 4; ++l)
            for (int i = 0; i < total; ++i) copyIdx[l][i][0] = copyIdx[l][i][1] = -1;

        // Pieces in the order the front cap ring meets them.
        int pieces[GLYPH_MAX_CONTOURS];
        // Unique pieces in the order their contours first appear in the front cap ring.
        int pieceCount = 0;
        for (int k = 0; k < contours; ++k) {
            int p = pieceOf[ord[0][k]];
            bool seen = false;
            for (int i = 0; i < pieceCount; ++i) seen = seen || pieces[i] == p;
            if (!seen) pieces[pieceCount++] = p;
        }
        // Marks contours whose first front-bevel quad has already been emitted.
        bool led[GLYPH_MAX_CONTOURS] = {};
        for (int i = 0; i < pieceCount && !failed; ++i) {
            EmitCap(pieces[i], false);
            for (int k = 0; k < contours; ++k) {
                int c = ord[1][k];
                // Right after each front cap come the first bevel quads of its contours, but only
                // for seamed contours or when the family asks for all.
                if (pieceOf[c] != pieces[i] || !(seamed[c] || fam->leadSeamless)) continue;
                EmitQuad(GLYPH_FRONT_BEVEL, c, RingPoint(1, c, 0));
                led[c] = true;
            }
        }
        // For each contour, the rest of its front bevel, then its back cap if it is an outer
        // contour.
        for (int k = 0; k < contours && !failed; ++k) {
            int c = ord[1][k];
            EmitStrip(GLYPH_FRONT_BEVEL, 1, c, led[c]);
            if (!hole[c]) EmitCap(c, true);
        }
        // Back bevels follow the wall-front ring order, and walls the wall-back ring order.
        for (int k = 0; k < contours && !failed; ++k) EmitStrip(GLYPH_BACK_BEVEL, 2, ord[2][k], false);
        for (int k = 0; k < contours && !failed; ++k) EmitStrip(GLYPH_WALL, 3, ord[3][k], false);
        // Normals are computed only for a complete mesh.
        if (failed) return;
        Glyph_SmoothNormals(m->vertices, m->vertexCount, m->indices, m->indexCount, position);
    }
};

// Even-odd ray cast toward +x: each edge the ray crosses flips the result. A point exactly on an
// edge may land either way.
bool Inside(const GlyphContour& c, GlyphPoint p) {
    bool in = false;
    for (int i = 0, j = c.count - 1; i < c.count; j = i++) {
        const GlyphPoint& a = c.points[i];
        const GlyphPoint& b = c.points[j];
        // The straddle test comes first, so b.y − a.y is non-zero in the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

}  // namespace

// Builds the solid for one outline into out, returning 0, or −1 with out's counts possibly partly
// filled.
int Glyph_Generate(const GlyphOutline& g, GlyphMesh* out) {
    // Thread-local static reuse of the large state. Every field read is set here or in Run before
    // use.
    static thread_local Gen gen;
    gen.g = &g;
    gen.fam = g.family ? g.family : &g_glyphFamilyCapitals;
    gen.m = out;
    gen.failed = false;
    out->vertexCount = 0;
    out->indexCount = 0;
    // Counts are zeroed before validation, so a rejected outline leaves an empty mesh.
    if (g.contourCount < 1 || g.contourCount > GLYPH_MAX_CONTOURS) return -1;
    gen.contours = g.contourCount;
    gen.total = 0;
    for (int c = 0; c < g.contourCount; ++c) {
        int n = g.contours[c].count;
        // The 255 limit lets point indices fit the uint8_t fields of point references and vertex
        // info.
        if (n < 3 || n > 255 || gen.total + n > GLYPH_MAX_POINTS) return -1;
        gen.off[c] = gen.total;
        gen.size[c] = n;
        gen.total += n;
        // Clockwise (negative area) marks a hole.
        gen.hole[c] = Glyph_SignedArea(g.contours[c]) < 0.0;
        gen.seamed[c] = g.contours[c].seam == GLYPH_SEAM_POINT;
        for (int j = 0; j < n; ++j) {
            const GlyphPoint* p = g.contours[c].points;
            // The face copy of each point, inset by the bevel width from its two neighbouring
            // edges.
            gen.face[gen.off[c] + j] =
                Glyph_InsetPoint(p[(j + n - 1) % n], p[j], p[(j + 1) % n], GLYPH_BEVEL);
        }
        for (int k = 0; k < 2; ++k) gen.capFaceOf[k][c] = gen.capFace[k] + gen.off[c];
    }
    // The closing offset lets off[c + 1] − off[c] give a contour's size.
    gen.off[g.contourCount] = gen.total;
    // Both caps start unmerged, each point standing at its own inset face point.
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < gen.total; ++i) {
            gen.capFace[k][i] = gen.face[i];
            gen.alias[k][i] = i;
        }
    // Merged face points: each names a neighbour that stays, on a cap level, once; such a glyph
    // gives its own caps.
    if (g.mergeCount > 0 && (g.cap == nullptr || g.merges == nullptr)) return -1;
    // Rejects a merge on a non-cap level, with an out-of-range contour, between non-neighbours, or
    // touching an already merged point.
    for (int r = 0; r < g.mergeCount; ++r) {
        const GlyphFaceMerge& mg = g.merges[r];
        if (mg.level != GLYPH_LEVEL_FRONT_CAP && mg.level != GLYPH_LEVEL_BACK_CAP) return -1;
        if (mg.contour >= g.contourCount) return -1;
        int n = gen.size[mg.contour];
        if (mg.from >= n || mg.to >= n || (mg.to != (mg.from + 1) % n && mg.from != (mg.to + 1) % n))
            return -1;
        // Merges apply to one cap only: the front cap maps to alias row 0 and the back cap to row
        // 1.
        int k = mg.level == GLYPH_LEVEL_FRONT_CAP ? 0 : 1;
        int from = gen.off[mg.contour] + mg.from, to = gen.off[mg.contour] + mg.to;
        if (gen.alias[k][from] != from || gen.alias[k][to] != to) return -1;
        // The merged point takes its neighbour's face position; AddVertex and the bevel quads both
        // read capFace.
        gen.alias[k][from] = to;
        gen.capFace[k][from] = gen.face[to];
    }
    // Each hole belongs to the smallest outer contour around it.
    for (int c = 0; c < g.contourCount; ++c) {
        // Each outer contour forms its own piece; holes join one below.
        gen.pieceOf[c] = c;
        if (!gen.hole[c]) continue;
        int best = -1;
        double bestArea = 0.0;
        for (int o = 0; o < g.contourCount; ++o) {
            // Tests only the hole's first point, and only against outer contours.
            if (gen.hole[o] || !Inside(g.contours[o], g.contours[c].points[0])) continue;
            double a = Glyph_SignedArea(g.contours[o]);
            // Outer contours have non-negative area, so the smallest containing one is the
            // innermost.
            if (best < 0 || a < bestArea) {
                best = o;
                bestArea = a;
            }
        }
        // A hole outside every outer contour has no cap to belong to.
        if (best < 0) return -1;
        gen.pieceOf[c] = best;
    }
    for (int b = 0; b < 4; ++b) {
        bool seen[GLYPH_MAX_CONTOURS] = {};
        for (int k = 0; k < g.contourCount; ++k) {
            // A null ring order means contour order 0, 1, 2, ….
            int c = g.ringOrder[b] ? g.ringOrder[b][k] : k;
            // Each order must list every contour exactly once; a repeat or an out-of-range index
            // rejects the outline.
            if (c >= g.contourCount || seen[c]) return -1;
            seen[c] = true;
            gen.ord[b][k] = static_cast<uint8_t>(c);
        }
    }
    gen.Run();
    return gen.failed ? -1 : 0;
}

// Copies the mesh out, centring x on zero and shifting y down by 0.5; width receives the x extent.
// raw must hold at least one vertex.
int Glyph_Place(const D3DVERTEX* raw, int vertexCount, const uint16_t* rawIndices, int indexCount,
                D3DVERTEX* vertices, uint16_t* indices, float* width) {
    for (int i = 0; i < indexCount; ++i) indices[i] = rawIndices[i];
    float mn = raw[0].x, mx = raw[0].x;
    for (int i = 1; i < vertexCount; ++i) {
        if (raw[i].x < mn) mn = raw[i].x;
        if (raw[i].x > mx) mx = raw[i].x;
    }
    *width = static_cast<float>(double(mx) - double(mn));
    // For x from 0.2 to 0.8, width is 0.6 and x maps into −0.3 … 0.3.
    double w = *width;
    for (int i = 0; i < vertexCount; ++i) {
        D3DVERTEX v = raw[i];
        v.x = static_cast<float>(double(raw[i].x) - double(mn) - w * 0.5);
        // Only x and y move; z, normals and texture coordinates pass through unchanged.
        v.y = static_cast<float>(double(raw[i].y) - 0.5);
        vertices[i] = v;
    }
    return 0;
}

// Generates the glyph and places it only when its counts match exactly those the caller's arrays
// expect; any mismatch returns −1 and writes nothing.
int Glyph_Build(const GlyphOutline& g, D3DVERTEX* vertices, int vertexCount, uint16_t* indices,
                int indexCount, float* width) {
    // Thread-local static storage, reused between calls.
    static thread_local GlyphMesh mesh;
    if (Glyph_Generate(g, &mesh) != 0 || mesh.vertexCount != vertexCount || mesh.indexCount != indexCount)
        return -1;
    return Glyph_Place(mesh.vertices, mesh.vertexCount, mesh.indices, mesh.indexCount, vertices, indices,
                       width);
}
