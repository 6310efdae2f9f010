// The 3D font's glyph generator: one routine that turns a glyph's outline into the bevelled
// solid every glyph of the font is, and the builder frame that stores it centred.
//
// THE SOLID
// A glyph is its outline (closed polygonal contours in the x-y plane, font units, y up from the
// baseline) extruded to a slab with a 45-degree chamfer on its front and back edges:
//
//   level 0  front cap    z -0.170711   the face outline (outline inset by GLYPH_BEVEL), filled
//   level 1  wall front   z -0.1        the outline itself
//   level 2  wall back    z  0          the outline itself
//   level 3  back cap     z  0.070711   the face outline, filled
//
// Three bands join the levels, one quad per outline edge each: the front bevel (0-1), the wall
// (1-2) and the back bevel (2-3). Every triangle is clockwise seen from outside the solid, so
// (b - a) x (c - a) points outward: the front cap faces -z, the back cap +z.
//
// OUTLINE CONVENTIONS (what a glyph's data table must follow)
// - Contours are listed with the material on the left of the direction of travel, seen from
//   the front (x right, y up): outer contours counter-clockwise, holes clockwise. A glyph may
//   have several outer contours (pieces); each hole belongs to the smallest outer contour that
//   contains it. Holes are told from outer contours by their orientation.
// - Point 0 of a contour is where its band texture coordinate tu starts. With GLYPH_SEAM_POINT
//   (the usual case) point 0 is the seam point: it carries tu 0 for the quads leaving it and
//   tu 1 for the quad arriving, and so gets four extra vertices (one copy per level). A contour
//   without a seam (GLYPH_SEAMLESS_TU / GLYPH_SEAMLESS_ORIGIN) starts inside its closing edge
//   (from the last point to point 0); its tu never reaches 0 or 1 and it gets no copies.
// - Raw x may carry any offset (the builder frame removes it); y is raw: baseline 0.
// - Contours whose points are listed from a seam that is not their first listed point must be
//   rotated in the table so that the seam comes first.
// - A family whose documents list contours the other way round (material on the right) must
//   reverse each contour, keeping point 0: (p0, p1, ..., pn-1) becomes (p0, pn-1, ..., p1).
//
// COUNTS
// With n outline points, s seamed contours, h holes and p pieces (and r merged face points):
//   vertices N = 6n + 4s - r;  triangles = 2(n + 2h - 2p) caps + 6n bands - 2r;  indices M = 3 x that.
// Glyph_VertexCount / Glyph_IndexCount compute them at compile time: static_assert them against
// the glyph's array sizes.
//
// VERTEX LAYOUT (what Glyph_Generate writes; no reader depends on it, the counts are what matter)
//   front cap ring  n   per contour: seamed q0, qn-1, ..., q1; seamless qn-1, ..., q0
//   back cap ring   n   per contour: q0, q1, ..., qn-1
//                       (a cap ring skips the points merged on its level)
//   wall front ring n   per contour: seamed qn-1, q0, ..., qn-2; seamless q0, ..., qn-1
//   wall back ring  n   per contour: seamed q1, q0, qn-1, ..., q2; seamless q0, qn-1, ..., q1
//   band copies     2n + 4s, in the order in which the index list first uses them: every face
//                   point again at levels 0 and 3 with band texture coordinates (cap vertices
//                   are used by cap triangles only), plus the seam duplicates.
// Each block lists contours in the order GlyphOutline::ringOrder gives (listed order by default).
// A corner that first names a wall ring vertex gives it its texture coordinates; a later corner
// at that point with other coordinates (the seam) makes a copy.
//
// INDEX ORDER
//   1. For each piece (in front-cap-ring order): its front cap, then the first front-bevel quad of
//      each of its contours that leads (seamed contours; also seamless ones when the family's
//      leadSeamless is set), contours in back-cap-ring order.
//   2. For each contour in back-cap-ring order: its remaining front-bevel quads; after those of a
//      piece's outer contour, that piece's back cap.
//   3. The back bevel, contours in wall-front-ring order.   4. The wall, in wall-back-ring order.
// Within a contour each strip walks the ring that leads it: the front bevel the back cap ring
// (quads 0, 1, ..., n-1), the back bevel the wall front ring (seamed: n-1, 0, ..., n-2), the wall
// the wall back ring (seamed: 0, n-1, ..., 1). Quad j joins point j to point j+1. For a glyph of
// one contour this reads: front cap, front bevel, back cap, back bevel, wall.
//
// CAPS
// Each cap of each piece is triangulated from its own face points by a plane sweep toward
// increasing x (monotone pieces cut at split and merge points, each triangulated by the stack
// method). Points of equal x are taken by the family's ties (lower first on the front cap, upper
// first on the back cap, by default), so the two caps may differ where points share an x. A
// closing fan may hold a zero-area triangle (three face points on one vertical line): it stays,
// drawn, and adds nothing to any normal. A glyph whose caps are fixed otherwise sets
// GlyphOutline::cap; such a hook may call Glyph_SweepCap with other ties (or with some points
// named to go first among their equals, GlyphCap::tiesFirst) and edit the result.
//
// MERGED FACE POINTS (GlyphOutline::merges)
// Where a very short edge makes two neighbouring face points run back past each other, a glyph
// may merge one into the other on one cap level: the cap ring keeps only the point merged into,
// the band copies of the merged point stand at that position (keeping their own texture
// coordinates), and the bevel quad of the edge between them is one triangle (its two outline
// points and the face copy of the edge's first point). Each merge takes one vertex and two
// triangles (one cap, one bevel) off the counts. A glyph with merges gives its caps through its
// cap hook; cap triangles may name the merged point, which then means the point merged into.
//
// TWISTED BEVEL QUADS
// Where a face edge runs against its outline edge (two face points that crossed), the bevel quad
// is twisted and one of its triangles necessarily faces into the solid. Such a quad is wound by
// the ring (each triangle follows the quad's outline 0 - 1 - 3 - 2, as every untwisted quad's
// outward triangles do), so the surface stays closed with every edge run both ways.
//
// BAND QUADS
// Each quad is split into two triangles by GlyphFamily::split (or GlyphOutline::split). The
// default, Glyph_SplitQuadBySweep, sweeps the quad's four corners in its own plane: the chamfers
// by increasing x (ties: increasing y in front, decreasing y at the back); the wall by decreasing y
// where it faces +-x (ties: front first facing +x, back first facing -x) and by increasing z where
// it faces +-y (ties: decreasing x facing +y, increasing x facing -y). With p0..p3 in that order
// the first triangle is p0 p1 p2 written from p2, the second p3 and its two neighbours written
// from p3. On the wall this puts the diagonal from front j to back j+1 on edges steeper than 45
// degrees and from front j+1 to back j on the others.
//
// NORMALS
// Every vertex gets the normalised sum of the unit face normals of all triangles with a corner at
// its position (any copy counts; each triangle once, unweighted). A triangle with
// |(b - a) x (c - a)| below GLYPH_ZERO_AREA adds nothing. All copies of a point share its normal.
//
// TEXTURE COORDINATES (never sampled: the 3D text is drawn untextured, but they are kept)
//   caps:  tu = capTu0 + texScaleX (xw - left), tv = capTv0 + texScaleY yw, where (xw, yw) is the
//          outline point the face point was inset from and left the glyph's smallest outline x.
//   bands: tu = running texture length from point 0 along the contour / the contour's texture
//          length (an edge counts sqrt((texScaleX dx)^2 + (texScaleY dy)^2)); tv 1 on levels 0-1,
//          0 on levels 2-3.
//
// BUILDER FRAME (Glyph_Place, used by Glyph_Build)
//   1. copy the indices; 2. min and max start at the raw x of vertex 0, then strict < and > over
//   vertices 1..N-1; 3. *width = (float)(max - min); 4. each vertex x' = x - min - width * 0.5,
//   y' = y - 0.5, in double and rounded to float once; z, normal and tu, tv unchanged.
//
// A GLYPH BUILDER, in full:
//   constexpr GlyphPoint kOuter[] = {{0.134, 0.0}, ...};
//   constexpr GlyphContour kContours[] = {{kOuter, 22}};
//   constexpr GlyphOutline kGlyphL = {.family = &g_glyphFamilyCapitals, .contours = kContours,
//                                     .contourCount = 1};
//   static_assert(Glyph_VertexCount(kGlyphL) == GLYPH_UPPER_L_VERTEX_COUNT);
//   static_assert(Glyph_IndexCount(kGlyphL) == GLYPH_UPPER_L_INDEX_COUNT);
//   int Glyph_BuildUpperL(D3DVERTEX* v, uint16_t* i, float* w) {
//       Glyph_Build(kGlyphL, v, GLYPH_UPPER_L_VERTEX_COUNT, i, GLYPH_UPPER_L_INDEX_COUNT, w);
//       return 0;
//   }
//
// No heap allocation: Glyph_Build generates into a per-thread scratch mesh.
#pragma once
#include <cstdint>

#include "platform/d3dtypes.h"

// Limits of one glyph.
constexpr int GLYPH_MAX_POINTS = 192;
constexpr int GLYPH_MAX_CONTOURS = 12;
constexpr int GLYPH_MAX_VERTICES = 6 * GLYPH_MAX_POINTS + 4 * GLYPH_MAX_CONTOURS;
constexpr int GLYPH_MAX_TRIANGLES = 8 * GLYPH_MAX_POINTS + 4 * GLYPH_MAX_CONTOURS;
constexpr int GLYPH_MAX_INDICES = 3 * GLYPH_MAX_TRIANGLES;

// The chamfer: 0.1 / sqrt(2), across and deep.
constexpr double GLYPH_BEVEL = 0.070710678118654752;
// |(b - a) x (c - a)| below this is a triangle of zero area, which no normal counts.
constexpr double GLYPH_ZERO_AREA = 1e-6;

enum GlyphLevel : uint8_t {
    GLYPH_LEVEL_FRONT_CAP = 0,
    GLYPH_LEVEL_WALL_FRONT = 1,
    GLYPH_LEVEL_WALL_BACK = 2,
    GLYPH_LEVEL_BACK_CAP = 3,
};

enum GlyphSection : uint8_t {
    GLYPH_FRONT_CAP = 0,
    GLYPH_FRONT_BEVEL = 1,
    GLYPH_BACK_CAP = 2,
    GLYPH_BACK_BEVEL = 3,
    GLYPH_WALL = 4,
};

struct GlyphPoint {
    double x, y;
};

enum GlyphSeam : uint8_t {
    GLYPH_SEAM_POINT,       // point 0 is the seam point
    GLYPH_SEAMLESS_TU,      // no seam; seamValue is the tu of point 0 (0 < tu < 1)
    GLYPH_SEAMLESS_ORIGIN,  // no seam; tu 0 lies on the closing edge at the fraction seamValue
                            // of the way from the last point to point 0
};

struct GlyphContour {
    const GlyphPoint* points;
    int count;
    GlyphSeam seam = GLYPH_SEAM_POINT;
    double seamValue = 0.0;
};

// Order of cap points of equal x in the sweep.
enum GlyphTies : uint8_t {
    GLYPH_TIES_LOWER_FIRST,
    GLYPH_TIES_UPPER_FIRST,
};

// One band quad, as a quad splitter sees it. Corners: 0 = near level at point j, 1 = near level
// at point j+1, 2 = far level at point j, 3 = far level at point j+1 (near = nearer the viewer).
struct GlyphQuad {
    GlyphSection band;  // GLYPH_FRONT_BEVEL, GLYPH_WALL or GLYPH_BACK_BEVEL
    int contour;
    int quad;             // j
    double corner[4][3];  // positions (raw frame)
    double outward[3];    // nominal outward direction of the quad
};
// Writes the quad's two triangles as corner numbers 0..3, in index order. The generator keeps
// each triangle's first corner and swaps its other two where needed for outward winding.
using GlyphQuadSplitFn = void (*)(const GlyphQuad& quad, uint8_t tris[6]);
void Glyph_SplitQuadBySweep(const GlyphQuad& quad, uint8_t tris[6]);

// A cap triangle: three face points, counter-clockwise seen from the front (x right, y up),
// whatever the cap; the generator reverses them for the front cap.
struct GlyphPointRef {
    uint8_t contour;
    uint8_t point;
};
struct GlyphCapTriangle {
    GlyphPointRef corner[3];
};

// What a cap triangulator gets: the face points of one piece at one cap.
struct GlyphCap {
    bool back;                // the back cap (else the front cap)
    GlyphTies ties;           // the family's ties for this cap
    int piece;                // which piece (pieces are numbered in front-cap-ring order)
    const uint8_t* contours;  // the piece's contours: its outer contour first, then its holes
    int contourCount;
    const int* contourSizes;        // point count of every contour of the glyph
    const GlyphPoint* const* face;  // face points of every contour of the glyph (merges applied)
    // Points taken before every other point of equal x (their own order among themselves follows
    // the ties); nullptr: none.
    const GlyphPointRef* tiesFirst = nullptr;
    int tiesFirstCount = 0;
};
// Writes at most capacity triangles; returns how many, or -1 when it cannot triangulate.
using GlyphCapFn = int (*)(const GlyphCap& cap, GlyphCapTriangle* out, int capacity);
int Glyph_SweepCap(const GlyphCap& cap, GlyphCapTriangle* out, int capacity);

// Constants shared by a family of glyphs (capitals, small letters, digits, symbols).
struct GlyphFamily {
    double texScaleX;  // texture units per font unit across
    double texScaleY;  // texture units per font unit up
    double capTu0;     // cap map tu at the glyph's left edge
    double capTv0;     // cap map tv on the baseline
    float level[4];    // z of the four levels as stored
    GlyphTies frontTies;
    GlyphTies backTies;
    bool leadSeamless;       // a seamless contour also leads with its first front-bevel quad
    GlyphQuadSplitFn split;  // nullptr: Glyph_SplitQuadBySweep
};

// The capitals: tu 0.51575 + 0.302985 x, tv 0.5 + 0.27525 y; levels -0.170711, -0.1, 0, 0.070711.
extern const GlyphFamily g_glyphFamilyCapitals;

// The small letters: tu 0.51575 + 0.303687 x, tv 0.5 + 0.2754 y (the bands weigh x lengths by the
// ratio, 1.1027); the capitals' levels and ties. Their contours without a seam do not lead the
// front bevel: such a contour's whole front bevel follows the back cap.
inline constexpr GlyphFamily g_glyphFamilySmall = {
    0.303687,
    0.2754,
    0.51575,
    0.5,
    {-0.170711f, -0.1f, 0.0f, 0.070711f},
    GLYPH_TIES_LOWER_FIRST,
    GLYPH_TIES_UPPER_FIRST,
    false,
    nullptr,
};

// A family that is another in everything but how its band quads are split.
constexpr GlyphFamily Glyph_FamilyWithSplit(GlyphFamily family, GlyphQuadSplitFn split) {
    family.split = split;
    return family;
}

// A run of outline points whose vertices at one level store another z (a few glyphs keep the
// back level as 0.070710 on some points and 0.070711 on others). The run may wrap past n-1.
struct GlyphLevelRun {
    uint8_t level;
    uint8_t contour;
    uint8_t first;
    uint8_t count;
    float z;
};

// One face point merged into its neighbour on one cap level (see MERGED FACE POINTS).
struct GlyphFaceMerge {
    uint8_t level;  // GLYPH_LEVEL_FRONT_CAP or GLYPH_LEVEL_BACK_CAP
    uint8_t contour;
    uint8_t from;  // the point whose face point goes
    uint8_t to;    // the neighbour it goes to (from + 1 or from - 1, round the contour)
};

struct GlyphOutline {
    const GlyphFamily* family;
    const GlyphContour* contours;
    int contourCount;
    double capTu0 = -1.0;          // >= 0 replaces the family's cap map tu at the left edge
    const float* level = nullptr;  // replaces the family's four levels
    const GlyphLevelRun* levelRuns = nullptr;
    int levelRunCount = 0;
    // Contour order of the four ring blocks (front cap, back cap, wall front, wall back);
    // nullptr = listed order. The strips and pieces follow them (see INDEX ORDER).
    const uint8_t* ringOrder[4] = {nullptr, nullptr, nullptr, nullptr};
    GlyphCapFn cap = nullptr;          // nullptr: Glyph_SweepCap
    GlyphQuadSplitFn split = nullptr;  // nullptr: the family's
    const GlyphFaceMerge* merges = nullptr;
    int mergeCount = 0;
};

// ---- Counts, at compile time ----------------------------------------------------------------

constexpr double Glyph_SignedArea(const GlyphContour& c) {
    double a = 0.0;
    for (int i = 0; i < c.count; ++i) {
        const GlyphPoint& p = c.points[i];
        const GlyphPoint& q = c.points[(i + 1) % c.count];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5;
}

constexpr int Glyph_VertexCount(const GlyphOutline& g) {
    int n = 0, s = 0;
    for (int c = 0; c < g.contourCount; ++c) {
        n += g.contours[c].count;
        if (g.contours[c].seam == GLYPH_SEAM_POINT) ++s;
    }
    return 6 * n + 4 * s - g.mergeCount;
}

constexpr int Glyph_TriangleCount(const GlyphOutline& g) {
    int n = 0, h = 0, p = 0;
    for (int c = 0; c < g.contourCount; ++c) {
        n += g.contours[c].count;
        if (Glyph_SignedArea(g.contours[c]) < 0.0)
            ++h;
        else
            ++p;
    }
    return 2 * (n + 2 * h - 2 * p) + 6 * n - 2 * g.mergeCount;
}

constexpr int Glyph_IndexCount(const GlyphOutline& g) { return 3 * Glyph_TriangleCount(g); }

// ---- Generation -----------------------------------------------------------------------------

// Where a vertex of a generated mesh comes from.
struct GlyphVertexInfo {
    uint8_t level;  // GlyphLevel
    uint8_t contour;
    uint8_t point;  // outline point number within the contour
    uint8_t cap;    // 1 for a cap ring vertex (planar texture), 0 for ring and band copies
};

// A generated glyph in the raw frame (before the builder frame centres it).
struct GlyphMesh {
    int vertexCount;
    int indexCount;
    D3DVERTEX vertices[GLYPH_MAX_VERTICES];
    uint16_t indices[GLYPH_MAX_INDICES];
    GlyphVertexInfo info[GLYPH_MAX_VERTICES];
    uint8_t section[GLYPH_MAX_TRIANGLES];  // GlyphSection of each triangle
};

// The mitred inset of point p between its neighbours (material on the left of prev -> p -> next):
// the point distance d from the lines of both edges. Exact on an axis-parallel edge.
GlyphPoint Glyph_InsetPoint(GlyphPoint prev, GlyphPoint p, GlyphPoint next, double d);

// The texture length of a closed contour.
double Glyph_TextureLength(const GlyphContour& c, double texScaleX, double texScaleY);

// Makes the glyph's solid in the raw frame. Returns 0, or -1 when the outline exceeds the limits
// or a cap cannot be triangulated (the mesh is then incomplete).
int Glyph_Generate(const GlyphOutline& g, GlyphMesh* out);

// The smooth normal rule over a finished mesh: position[v] names the point of vertex v (vertices
// of one point share it). Writes nx, ny, nz of every vertex.
void Glyph_SmoothNormals(D3DVERTEX* v, int vertexCount, const uint16_t* indices, int indexCount,
                         const uint16_t* position);

// The builder frame: copies the indices, finds the x extent, writes the width and the centred,
// lowered vertices. Returns 0.
int Glyph_Place(const D3DVERTEX* raw, int vertexCount, const uint16_t* rawIndices, int indexCount,
                D3DVERTEX* vertices, uint16_t* indices, float* width);

// Generate + Place into the glyph's arrays, writing no more than the given counts. Returns 0, or
// -1 when generation failed or its counts differ from the arrays' (nothing is written then).
int Glyph_Build(const GlyphOutline& g, D3DVERTEX* vertices, int vertexCount, uint16_t* indices,
                int indexCount, float* width);
