// The capitals M to Z of the 3D font. Each letter is drawn as its wall outline with a small pen:
// straight edges between key points, and corners, round stroke ends and shoulders made by the
// pen's helpers, so that a table reads as the letter's design. The generator makes the bevelled
// solid and the builder frame centres it.
//
// The pen draws in the frame the letters are designed in: x from the glyph's middle, its two
// outermost edges at exactly minus and plus half the width (so the centring moves nothing), and
// y from -0.5 on the baseline to 1.254769 at the cap height. It stores y + 0.5, the generator's
// frame with the baseline at 0. Every contour keeps its material on the left, starts at its seam
// (or, for a hole without one, where its tu starts) and holds exactly its count of points.
#include "font/glyph_outlines.h"
#include "font/glyphs.h"

namespace {

constexpr double kCap = 1.254769;            // cap height
constexpr double kCapCorner = kCap - 0.150;  // where a vertical edge meets a rounded top corner

// Where a corner's one middle point lies, as a fraction of the way from the rounding's centre
// to the sharp corner: on the quarter circle, or a tight fillet about 0.02 in from the corner.
constexpr double kRound = 0.70710678118654752;
constexpr double kTight = 0.85;

template <int N>
struct Pen {
    GlyphPoint p[N] = {};
    int n = 0;

    constexpr Pen& To(double x, double y) { return Put({x, y + 0.5}); }

    // Rounds the corner at (cx, cy) on the way from the last point to (x, y): one point between,
    // the fraction f of the way from the rounding's centre to the corner (the rounding is the
    // quarter ellipse inside the parallelogram of the two edges), then (x, y).
    constexpr Pen& Round(double cx, double cy, double x, double y, double f = kRound) {
        Corner(cx, cy, x, y, f);
        return To(x, y);
    }
    // The same for the contour's last corner, which ends at point 0.
    constexpr Pen& Close(double cx, double cy, double f = kRound) {
        return Corner(cx, cy, p[0].x, p[0].y - 0.5, f);
    }

    // Rounds the corner at (cx, cy) by two points, a third and two thirds round the quarter
    // ellipse, then (x, y).
    constexpr Pen& Round2(double cx, double cy, double x, double y) {
        GlyphPoint s = p[n - 1], q = {cx, cy + 0.5}, e = {x, y + 0.5};
        GlyphPoint c = {s.x + e.x - q.x, s.y + e.y - q.y};
        GlyphPoint u = {s.x - c.x, s.y - c.y}, v = {e.x - c.x, e.y - c.y};
        constexpr double kCos30 = 0.86602540378443865, kSin30 = 0.5;
        Put({c.x + kCos30 * u.x + kSin30 * v.x, c.y + kCos30 * u.y + kSin30 * v.y});
        Put({c.x + kSin30 * u.x + kCos30 * v.x, c.y + kSin30 * u.y + kCos30 * v.y});
        return To(x, y);
    }

    // A round stroke end from the last point to (x, y) through its apex (ax, ay): the apex and
    // a point at 45 degrees either side of it on the half ellipse over the two edge ends, then
    // (x, y). Also draws an arch, such as a crotch between two strokes.
    constexpr Pen& End(double ax, double ay, double x, double y) {
        GlyphPoint s = p[n - 1], a = {ax, ay + 0.5}, e = {x, y + 0.5};
        GlyphPoint c = {0.5 * (s.x + e.x), 0.5 * (s.y + e.y)};
        Put({c.x + kRound * (s.x - c.x + a.x - c.x), c.y + kRound * (s.y - c.y + a.y - c.y)});
        Put(a);
        Put({c.x + kRound * (a.x - c.x + e.x - c.x), c.y + kRound * (a.y - c.y + e.y - c.y)});
        return To(x, y);
    }

    // A shoulder from the last point to (x, y): nearly upright over its first h0 and its last h1
    // (each drawn as two edges that drift sideways by a quarter and three quarters of `drift`),
    // one straight slant between them; four points between its ends.
    constexpr Pen& Shoulder(double x, double y, double h0, double h1, double drift) {
        GlyphPoint s = p[n - 1], e = {x, y + 0.5};
        double sx = e.x > s.x ? 1.0 : -1.0, sy = e.y > s.y ? 1.0 : -1.0;
        Put({s.x + sx * 0.25 * drift, s.y + sy * 0.5 * h0});
        Put({s.x + sx * drift, s.y + sy * h0});
        Put({e.x - sx * drift, e.y - sy * h1});
        Put({e.x - sx * 0.25 * drift, e.y - sy * 0.5 * h1});
        return To(x, y);
    }

    // Ends the table: it must hold exactly N points.
    constexpr Pen& Done() {
        if (n != N) throw "a contour's table holds the wrong number of points";
        return *this;
    }

private:
    constexpr Pen& Put(GlyphPoint q) {
        if (n >= N) throw "a contour's table holds the wrong number of points";
        p[n++] = q;
        return *this;
    }
    constexpr Pen& Corner(double cx, double cy, double x, double y, double f) {
        GlyphPoint s = p[n - 1], q = {cx, cy + 0.5}, e = {x, y + 0.5};
        GlyphPoint c = {s.x + e.x - q.x, s.y + e.y - q.y};
        return Put({c.x + f * (q.x - c.x), c.y + f * (q.y - c.y)});
    }
};

// ---- M: a bar across the full width with three stems hanging from it; the left stem is doubled
// below a shoulder, the middle and right stems end round just below the baseline. ----------------
constexpr double kMHalf = 0.94806765;  // the width 1.8961353 halved
constexpr Pen<41> kMOuter = [] {
    constexpr double a = kMHalf;
    Pen<41> m;
    m.To(-0.661, -0.5)  // seam: the foot's bottom, where its inner corner begins
        .Round(-0.527, -0.5, -0.527, -0.350)
        .To(-0.527, 0.039)
        .Shoulder(-0.738, 0.642, 0.18, 0.17, 0.0136)
        .To(-0.738, 0.914)
        .Round(-0.738, 1.045, -0.611, 1.045, kTight)
        .To(-0.223, 1.045)
        .Round(-0.106, 1.045, -0.106, 0.920, kTight)
        .To(-0.106, -0.402)
        .End(-0.010, -0.5109, 0.104, -0.405)
        .To(0.104, 0.920)
        .Round(0.104, 1.045, 0.230, 1.045, kTight)
        .To(0.619, 1.045)
        .Round(0.7355, 1.045, 0.7355, 0.923, kTight)
        .To(0.7355, 0.803)  // the right stem's inner edge leans out to its foot
        .To(0.738, -0.402)
        .End(0.844, -0.5109, a, -0.405)
        .To(a, kCapCorner)
        .Round(a, kCap, 0.812, kCap)
        .To(-0.812, kCap)
        .Round(-a, kCap, -a, kCapCorner)
        .To(-a, -0.350)
        .Round(-a, -0.5, -0.812, -0.5);
    return m.Done();
}();
constexpr GlyphContour kMContours[] = {{kMOuter.p, 41}};
constexpr GlyphOutline kUpperM = {
    .family = &g_glyphFamilyCapitals, .contours = kMContours, .contourCount = 1, .capTu0 = 0.515};
static_assert(Glyph_VertexCount(kUpperM) == GLYPH_UPPER_M_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperM) == GLYPH_UPPER_M_INDEX_COUNT);

// ---- N: a left stem doubled below a shoulder with a flat top just over the cap height, a
// diagonal falling from it into the foot of a thin right stem that ends round at the top. -------
constexpr Pen<38> kNOuter = [] {
    constexpr double a = 0.71045;
    constexpr double top = 1.2575;
    Pen<38> m;
    m.To(-0.290, -0.350)  // seam: the foot's inner edge, where its bottom corner ends
        .To(-0.290, 0.040)
        .Shoulder(-0.500, 0.646, 0.18, 0.17, 0.012)
        .To(-0.500, 0.949)
        .End(-0.438, 1.048, -0.352, 0.971)  // the crotch under the stem's top
        .To(0.181, -0.232)                  // the diagonal's lower edge
        .Round2(0.2997, -0.5, 0.416, -0.5)
        .To(0.574, -0.5)
        .Round(a, -0.5, a, -0.350)
        .To(a, 1.149)
        .End(0.606, kCap, 0.500, 1.146)
        .To(0.500, -0.217)
        .To(0.463, -0.290)  // the crotch between the right stem and the diagonal
        .To(0.403, -0.236)
        .To(-0.136, 0.990)  // the diagonal's upper edge
        .To(-0.250, 1.219)
        .To(-0.416, top)
        .To(-0.574, top)
        .Round(-a, top, -a, top - 0.150)
        .To(-a, -0.350)
        .Round(-a, -0.5, -0.574, -0.5)
        .To(-0.423, -0.5)
        .Close(-0.290, -0.5);
    return m.Done();
}();
constexpr GlyphContour kNContours[] = {{kNOuter.p, 38}};
constexpr GlyphOutline kUpperN = {.family = &g_glyphFamilyCapitals, .contours = kNContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kUpperN) == GLYPH_UPPER_N_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperN) == GLYPH_UPPER_N_INDEX_COUNT);

// ---- O: a rounded rectangle round a squarer hole; the hole's right side leans out at its foot. --
constexpr double kOHalf = 0.7946;
constexpr Pen<12> kOOuter = [] {
    constexpr double a = kOHalf;
    Pen<12> m;
    m.To(a, kCapCorner)  // seam: the right side, where the top right corner begins
        .Round(a, kCap, 0.658, kCap, 0.70)
        .To(-0.661, kCap)
        .Round(-a, kCap, -a, kCapCorner, 0.70)
        .To(-a, -0.350)
        .Round(-a, -0.5, -0.661, -0.5, 0.75)
        .To(0.658, -0.5)
        .Round(a, -0.5, a, -0.350, 0.75);
    return m.Done();
}();
constexpr Pen<14> kOHole = [] {
    Pen<14> m;
    m.To(-0.461, 1.045)  // seam: the top edge, where the top left corner ends
        .To(0.466, 1.045)
        .Round(0.582, 1.045, 0.582, 0.920, kTight)
        .To(0.582, -0.045)
        .To(0.583, -0.120)
        .To(0.5845, -0.181)
        .Round(0.5845, -0.290, 0.466, -0.290, kTight)
        .To(-0.468, -0.290)
        .Round(-0.584, -0.290, -0.584, -0.165, kTight)
        .To(-0.584, 0.923)
        .Close(-0.584, 1.045, kTight);
    return m.Done();
}();
constexpr GlyphContour kOContours[] = {{kOOuter.p, 12}, {kOHole.p, 14}};
constexpr GlyphOutline kUpperO = {.family = &g_glyphFamilyCapitals, .contours = kOContours, .contourCount = 2};
static_assert(Glyph_VertexCount(kUpperO) == GLYPH_UPPER_O_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperO) == GLYPH_UPPER_O_INDEX_COUNT);

// ---- P: a squared bowl on a stem doubled below it. ----------------------------------------------
constexpr Pen<18> kPOuter = [] {
    constexpr double a = 0.46165;
    Pen<18> m;
    m.To(-0.041, -0.351)  // seam: the foot's right edge, where its bottom corner ends
        .To(-0.041, 0.171)
        .Round(-0.041, 0.287, 0.068, 0.287, kTight)
        .To(0.326, 0.287)
        .Round(a, 0.287, a, 0.437)
        .To(a, kCapCorner)
        .Round(a, kCap, 0.326, kCap)
        .To(-0.328, kCap)
        .Round(-a, kCap, -a, kCapCorner)
        .To(-a, -0.350)
        .Round(-a, -0.5, -0.328, -0.5)
        .To(-0.177, -0.5)
        .Close(-0.041, -0.5);
    return m.Done();
}();
constexpr Pen<12> kPHole = [] {
    Pen<12> m;
    m.To(-0.141, 0.497)
        .Round(-0.251, 0.497, -0.251, 0.617, kTight)
        .To(-0.251, 0.925)
        .Round(-0.251, 1.045, -0.141, 1.045, kTight)
        .To(0.141, 1.045)
        .Round(0.251, 1.045, 0.251, 0.925, kTight)
        .To(0.251, 0.617)
        .Round(0.251, 0.497, 0.141, 0.497, kTight);
    return m.Done();
}();
// The hole has no seam: its tu starts in the middle of its floor.
constexpr GlyphContour kPContours[] = {{kPOuter.p, 18}, {kPHole.p, 12, GLYPH_SEAMLESS_ORIGIN, 0.5}};
constexpr GlyphOutline kUpperP = {.family = &g_glyphFamilyCapitals, .contours = kPContours, .contourCount = 2};
static_assert(Glyph_VertexCount(kUpperP) == GLYPH_UPPER_P_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperP) == GLYPH_UPPER_P_INDEX_COUNT);

// ---- Q: the O whose bottom bar drops in an S-curve below the baseline into a tail. -------------
constexpr Pen<18> kQOuter = [] {
    constexpr double a = kOHalf;
    constexpr double tail = -0.7316;
    Pen<18> m;
    m.To(a, tail + 0.150)  // seam: the right side, where the tail's corner ends
        .To(a, kCapCorner)
        .Round(a, kCap, 0.658, kCap)
        .To(-0.661, kCap)
        .Round(-a, kCap, -a, kCapCorner)
        .To(-a, -0.350)
        .Round(-a, -0.5, -0.661, -0.5)
        .To(-0.290, -0.5)  // the S-curve down to the tail
        .To(-0.180, -0.5135)
        .To(-0.0999, -0.5761)
        .To(-0.0291, -0.6575)
        .To(0.0510, -0.7201)
        .To(0.161, tail)
        .To(0.658, tail)
        .Close(a, tail);
    return m.Done();
}();
constexpr Pen<14> kQHole = [] {
    Pen<14> m;
    m.To(-0.460, 1.045)  // seam: the top edge, where the top left corner ends
        .To(0.4685, 1.045)
        .Round(0.5845, 1.045, 0.5845, 0.920, kTight)
        .To(0.5845, -0.045)
        .To(0.5855, -0.120)
        .To(0.587, -0.181)
        .Round(0.587, -0.290, 0.4685, -0.290, kTight)
        .To(-0.468, -0.290)
        .Round(-0.584, -0.290, -0.584, -0.165, kTight)
        .To(-0.584, 0.923)
        .Close(-0.584, 1.045, kTight);
    return m.Done();
}();
constexpr GlyphContour kQContours[] = {{kQOuter.p, 18}, {kQHole.p, 14}};
constexpr GlyphOutline kUpperQ = {.family = &g_glyphFamilyCapitals, .contours = kQContours, .contourCount = 2};
static_assert(Glyph_VertexCount(kUpperQ) == GLYPH_UPPER_Q_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperQ) == GLYPH_UPPER_Q_INDEX_COUNT);

// ---- R: the P's stem and bowl with an upright leg under the bowl's right side, set out to the
// right, ending round just below the baseline; a gap open at the bottom between stem and leg. ----
constexpr Pen<28> kROuter = [] {
    constexpr double a = 0.55325;
    Pen<28> m;
    m.To(-0.132, -0.351)  // seam: the stem's inner edge, where its bottom corner ends
        .To(-0.132, 0.160)
        .Round(-0.132, 0.287, -0.022, 0.287, kTight)
        .To(0.239, 0.287)
        .Round(0.343, 0.287, 0.343, 0.168, kTight)
        .To(0.343, -0.402)
        .End(0.444, -0.5109, a, -0.405)
        .To(a, 0.373)
        .Round(a, 0.4761, 0.4764, 0.4981, kTight)  // into the shoulder rising at 16 degrees
        .To(0.386, 0.524)
        .To(0.370, 0.645)
        .To(0.370, kCapCorner)
        .Round(0.370, kCap, 0.234, kCap)
        .To(-0.420, kCap)
        .Round(-a, kCap, -a, kCapCorner)
        .To(-a, -0.350)
        .Round(-a, -0.5, -0.419, -0.5)
        .To(-0.264, -0.5)
        .Close(-0.132, -0.5);
    return m.Done();
}();
constexpr Pen<12> kRHole = [] {
    Pen<12> m;
    m.To(-0.239, 0.497)
        .Round(-0.343, 0.497, -0.343, 0.617, kTight)
        .To(-0.343, 0.925)
        .Round(-0.343, 1.045, -0.233, 1.045, kTight)
        .To(0.050, 1.045)
        .Round(0.160, 1.045, 0.160, 0.925, kTight)
        .To(0.160, 0.617)
        .Round(0.160, 0.497, 0.054, 0.497, kTight);
    return m.Done();
}();
// The hole has no seam: its tu is 0.102 at the left end of its floor.
constexpr GlyphContour kRContours[] = {{kROuter.p, 28}, {kRHole.p, 12, GLYPH_SEAMLESS_TU, 0.102}};
constexpr GlyphOutline kUpperR = {.family = &g_glyphFamilyCapitals, .contours = kRContours, .contourCount = 2};
static_assert(Glyph_VertexCount(kUpperR) == GLYPH_UPPER_R_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperR) == GLYPH_UPPER_R_INDEX_COUNT);

// ---- S: three bars joined by an upper left stroke and a doubled lower right stroke, with round
// terminals hanging from the top bar and rising from the bottom bar. ----------------------------
constexpr Pen<46> kSOuter = [] {
    constexpr double a = 0.57055;
    Pen<46> m;
    m.To(-a, 0.440)  // seam: the upper left stroke, where its corner into the middle bar begins
        .Round(-a, 0.290, -0.436, 0.290, 0.70)
        .To(0.038, 0.290)
        .Round(0.150, 0.290, 0.150, 0.157, kTight)
        .To(0.150, -0.168)
        .Round(0.150, -0.290, 0.033, -0.290, kTight)
        .To(-0.239, -0.290)
        .Round(-0.360, -0.290, -0.360, -0.146, kTight)
        .To(-0.360, -0.031)
        .End(-0.465, 0.083, -a, -0.026)
        .To(-a, -0.350)
        .Round(-a, -0.5, -0.437, -0.5, 0.75)
        .To(0.432, -0.5)
        .Round(a, -0.5, a, -0.350, 0.75)
        .To(a, 0.350)
        .Round(a, 0.500, 0.437, 0.500, 0.70)
        .To(-0.256, 0.500)
        .Round(-0.360, 0.500, -0.360, 0.628, kTight)
        .To(-0.360, 0.925)
        .Round(-0.360, 1.045, -0.244, 1.045, kTight)
        .To(0.150, 1.045)
        .Round(0.358, 1.045, 0.358, 0.902, kTight)
        .To(0.358, 0.784)
        .End(0.464, 0.672, 0.568, 0.781)
        .To(0.568, kCapCorner)
        .Round(0.568, kCap, 0.434, kCap, 0.70)
        .To(-0.437, kCap)
        .Round(-a, kCap, -a, kCapCorner, 0.70);
    return m.Done();
}();
constexpr GlyphContour kSContours[] = {{kSOuter.p, 46}};
constexpr GlyphOutline kUpperS = {.family = &g_glyphFamilyCapitals, .contours = kSContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kUpperS) == GLYPH_UPPER_S_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperS) == GLYPH_UPPER_S_INDEX_COUNT);

// ---- T: a crossbar thin and round-ended left of the stem, a heavy block right of it; the stem
// ends round just below the baseline. -------------------------------------------------------------
constexpr Pen<22> kTOuter = [] {
    constexpr double a = 0.64855;
    Pen<22> m;
    m.To(0.512, kCap)  // seam: the top edge, where the block's upper corner begins
        .To(-0.550, kCap)
        .End(-a, 1.150, -0.552, 1.045)
        .To(-0.201, 1.045)
        .Round(-0.094, 1.045, -0.094, 0.917, kTight)
        .To(-0.094, -0.408)
        .End(0.011, -0.5109, 0.116, -0.410)
        .To(0.116, 0.691)
        .Round(0.116, 0.811, 0.227, 0.811, kTight)
        .To(0.513, 0.811)
        .Round(a, 0.811, a, 0.960)
        .To(a, kCapCorner)
        .Close(a, kCap);
    return m.Done();
}();
constexpr GlyphContour kTContours[] = {{kTOuter.p, 22}};
constexpr GlyphOutline kUpperT = {.family = &g_glyphFamilyCapitals, .contours = kTContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kUpperT) == GLYPH_UPPER_T_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperT) == GLYPH_UPPER_T_INDEX_COUNT);

// ---- U: two stems on a flat base; the left one doubled below a shoulder. -------------------------
constexpr Pen<30> kUOuter = [] {
    constexpr double a = 0.64485;
    Pen<30> m;
    m.To(-a, -0.350)  // seam: the left outer edge, where the bottom left corner begins
        .Round(-a, -0.5, -0.511, -0.5)
        .To(0.509, -0.5)
        .Round(a, -0.5, a, -0.350)
        .To(a, 1.149)
        .End(0.541, kCap, 0.434, 1.146)
        .To(0.434, -0.045)
        .To(0.435, -0.120)  // the inner edge leans out into the counter's corner
        .To(0.436, -0.181)
        .Round(0.436, -0.290, 0.319, -0.290)
        .To(-0.113, -0.290)
        .Round(-0.224, -0.290, -0.224, -0.157)
        .To(-0.224, 0.040)
        .Shoulder(-0.434, 0.644, 0.17, 0.17, 0.002)
        .To(-0.434, 1.149)
        .End(-0.538, kCap, -a, 1.146);
    return m.Done();
}();
constexpr GlyphContour kUContours[] = {{kUOuter.p, 30}};
constexpr GlyphOutline kUpperU = {.family = &g_glyphFamilyCapitals, .contours = kUContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kUpperU) == GLYPH_UPPER_U_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperU) == GLYPH_UPPER_U_INDEX_COUNT);

// ---- V: upright strokes only: a narrow U whose arms step out at mid-height; the left arm stays
// doubled up to a broad peaked top, the right one ends round just over the cap height. -----------
constexpr Pen<40> kVOuter = [] {
    constexpr double a = 0.69185;
    Pen<40> m;
    m.To(-0.481, -0.350)  // seam: the left outer edge, where the bottom left corner begins
        .Round(-0.481, -0.5, -0.346, -0.5)
        .To(0.346, -0.5)
        .Round(0.481, -0.5, 0.481, -0.350)
        .To(0.481, 0.168)
        .Shoulder(a, 0.661, 0.12, 0.12, 0.003)
        .To(a, 1.1626)
        .End(0.588, 1.2684, 0.481, 1.1596)
        .To(0.481, 0.767)
        .Shoulder(0.271, 0.230, 0.14, 0.14, 0.003)
        .To(0.271, -0.180)
        .Round(0.271, -0.290, 0.160, -0.290)
        .To(-0.179, -0.290)
        .Round(-0.271, -0.290, -0.271, -0.173)
        .To(-0.271, 1.018)
        .To(-0.297, 1.226)  // the broad top: steep facets to two corners, a low peak between
        .To(-0.486, kCap)
        .To(-0.667, 1.228)
        .To(-a, 1.024)
        .To(-a, 0.659)
        .Shoulder(-0.481, 0.167, 0.12, 0.12, 0.003);
    return m.Done();
}();
constexpr GlyphContour kVContours[] = {{kVOuter.p, 40}};
constexpr GlyphOutline kUpperV = {.family = &g_glyphFamilyCapitals, .contours = kVContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kUpperV) == GLYPH_UPPER_V_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperV) == GLYPH_UPPER_V_INDEX_COUNT);

// ---- W: three round-topped stems on a bottom bar; the left one doubled below a shoulder. -------
constexpr Pen<43> kWOuter = [] {
    constexpr double a = 0.94685;
    Pen<43> m;
    m.To(-a, -0.350)  // seam: the left outer edge, where the bottom left corner begins
        .Round(-a, -0.5, -0.813, -0.5)
        .To(0.808, -0.5)
        .Round(a, -0.5, a, -0.350)
        .To(a, 1.149)
        .End(0.8415, kCap, 0.736, 1.146)
        .To(0.736, -0.045)
        .To(0.737, -0.120)
        .To(0.7385, -0.181)
        .Round(0.7385, -0.290, 0.6195, -0.290, kTight)
        .To(0.216, -0.290)
        .Round(0.105, -0.290, 0.105, -0.156, kTight)
        .To(0.105, 1.149)
        .End(0.0, kCap, -0.105, 1.146)
        .To(-0.105, -0.045)
        .To(-0.104, -0.120)
        .To(-0.1025, -0.181)
        .Round(-0.1025, -0.290, -0.2215, -0.290, kTight)
        .To(-0.415, -0.290)
        .Round(-0.526, -0.290, -0.526, -0.156, kTight)
        .To(-0.526, 0.040)
        .Shoulder(-0.736, 0.644, 0.185, 0.185, 0.0015)
        .To(-0.736, 1.149)
        .End(-0.8415, kCap, -a, 1.146);
    return m.Done();
}();
constexpr GlyphContour kWContours[] = {{kWOuter.p, 43}};
constexpr GlyphOutline kUpperW = {.family = &g_glyphFamilyCapitals, .contours = kWContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kUpperW) == GLYPH_UPPER_W_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperW) == GLYPH_UPPER_W_INDEX_COUNT);

// ---- X: two diagonals crossing at 34 to 36 degrees, a light falling one and a heavy rising one,
// each arm bending into an upright leg; the corners round the crossing are blunted. -------------
constexpr Pen<58> kXOuter = [] {
    constexpr double a = 0.6931;
    Pen<58> m;
    m.To(0.262, 1.105)  // seam: the upper right leg's inner side, under its top corner
        .To(0.2612, 0.985)
        .To(0.260, 0.865)
        .To(0.254, 0.735)
        .To(0.1785, 0.6450)
        .To(0.0789, 0.5772)
        .To(-0.007, 0.539)  // above the crossing
        .To(-0.0935, 0.5757)
        .To(-0.435, 0.8185)
        .To(-0.474, 0.865)
        .To(-0.480, 0.985)
        .To(-0.480, 1.149)
        .End(-0.585, kCap, -0.690, 1.146)
        .To(-0.690, 0.865)
        .To(-0.683, 0.750)
        .To(-0.6417, 0.7008)
        .To(-0.2766, 0.4367)
        .To(-0.243, 0.387)  // left of the crossing
        .To(-0.2788, 0.3339)
        .To(-0.5287, 0.1640)
        .To(-a, -0.032)
        .To(-a, -0.359)
        .Round(-a, -0.5, -0.557, -0.5)
        .To(-0.408, -0.5)
        .Round(-0.272, -0.5, -0.272, -0.362)
        .To(-0.272, -0.115)
        .To(-0.266, 0.005)
        .To(-0.1553, 0.1369)
        .To(-0.0935, 0.1793)
        .To(-0.007, 0.216)  // below the crossing
        .To(0.0795, 0.1793)
        .To(0.4316, -0.0753)
        .To(0.4775, -0.130)
        .To(0.483, -0.250)
        .To(0.483, -0.395)
        .End(0.587, -0.5, a, -0.391)
        .To(a, -0.204)
        .To(0.686, -0.026)
        .To(0.5873, 0.0917)
        .To(0.2616, 0.3233)
        .To(0.228, 0.373)  // right of the crossing
        .To(0.2616, 0.4227)
        .To(0.5191, 0.5994)
        .To(0.664, 0.772)
        .To(0.671, 0.888)
        .To(0.671, 1.122)
        .Round(0.671, kCap, 0.534, kCap)
        .To(0.387, kCap)
        .Close(0.2615, kCap);
    return m.Done();
}();
constexpr GlyphContour kXContours[] = {{kXOuter.p, 58}};
constexpr GlyphOutline kUpperX = {.family = &g_glyphFamilyCapitals, .contours = kXContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kUpperX) == GLYPH_UPPER_X_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperX) == GLYPH_UPPER_X_INDEX_COUNT);

// ---- Y: a U-shaped cup of round-ended arms on a heavy stem right of the middle. -----------------
constexpr Pen<36> kYOuter = [] {
    constexpr double a = 0.64605;
    Pen<36> m;
    m.To(0.510, 0.290)  // seam: the cup's underside, where its bottom right corner begins
        .Round(a, 0.290, a, 0.440)
        .To(a, 1.146)
        .End(0.542, kCap, 0.436, 1.149)
        .To(0.436, 0.745)
        .To(0.437, 0.677)  // the inner edge leans out into the counter's corner
        .To(0.438, 0.609)
        .Round(0.438, 0.500, 0.317, 0.500)
        .To(-0.332, 0.500)
        .Round(-0.436, 0.500, -0.436, 0.628)
        .To(-0.436, 1.149)
        .End(-0.541, kCap, -a, 1.146)
        .To(-a, 0.440)
        .Round(-a, 0.290, -0.512, 0.290)
        .To(-0.235, 0.290)
        .Round(-0.126, 0.290, -0.126, 0.168)
        .To(-0.126, -0.350)
        .Round(-0.126, -0.5, 0.010, -0.5)
        .To(0.161, -0.5)
        .Round(0.295, -0.5, 0.295, -0.350)
        .To(0.295, 0.138)
        .Round(0.295, 0.290, 0.436, 0.290);
    return m.Done();
}();
constexpr GlyphContour kYContours[] = {{kYOuter.p, 36}};
constexpr GlyphOutline kUpperY = {.family = &g_glyphFamilyCapitals, .contours = kYContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kUpperY) == GLYPH_UPPER_Y_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperY) == GLYPH_UPPER_Y_INDEX_COUNT);

// ---- Z: a top bar with a spur hanging at its left, a bottom bar with a spur rising at its right,
// and a diagonal at 52.8 degrees, thin in its upper half and thick in its lower half. ------------
constexpr Pen<47> kZOuter = [] {
    constexpr double a = 0.63865;
    Pen<47> m;
    m.To(0.163, 0.830)  // seam: the diagonal's left edge, below the upper counter's tip
        .To(0.0752, 0.7151)
        .To(-0.011, 0.599)
        .To(-0.060, 0.559)  // the step out to the thick lower half
        .To(-0.171, 0.516)
        .To(-0.280, 0.466)
        .To(-0.331, 0.433)
        .To(-0.562, 0.134)
        .Round(-a, 0.0348, -a, -0.108)
        .To(-a, -0.350)
        .Round(-a, -0.5, -0.505, -0.5)
        .To(0.503, -0.5)
        .Round(a, -0.5, a, -0.350)
        .To(a, -0.026)
        .End(0.5335, 0.083, 0.428, -0.031)
        .To(0.428, -0.170)
        .Round(0.428, -0.290, 0.302, -0.290, kTight)
        .To(-0.290, -0.290)
        .To(-0.317, -0.281)  // the lower counter's tip
        .To(-0.327, -0.247)
        .To(-0.243, -0.084)  // the diagonal's right edge
        .To(0.567, 0.983)
        .To(0.614, 1.095)
        .To(0.571, 1.222)
        .To(0.468, kCap)
        .To(-0.505, kCap)
        .Round(-a, kCap, -a, kCapCorner)
        .To(-a, 0.800)
        .End(-0.5335, 0.683, -0.428, 0.800)
        .To(-0.428, 0.925)
        .Round2(-0.428, 1.045, -0.190, 1.045)
        .To(0.166, 1.045)
        .To(0.222, 1.034)  // the upper counter's tip
        .To(0.248, 0.996);
    return m.Done();
}();
constexpr GlyphContour kZContours[] = {{kZOuter.p, 47}};
constexpr GlyphOutline kUpperZ = {.family = &g_glyphFamilyCapitals, .contours = kZContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kUpperZ) == GLYPH_UPPER_Z_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperZ) == GLYPH_UPPER_Z_INDEX_COUNT);

}  // namespace

const GlyphOutlineEntry g_glyphOutlinesUpperMToZ[14] = {
    {'M', &kUpperM}, {'N', &kUpperN}, {'O', &kUpperO}, {'P', &kUpperP}, {'Q', &kUpperQ},
    {'R', &kUpperR}, {'S', &kUpperS}, {'T', &kUpperT}, {'U', &kUpperU}, {'V', &kUpperV},
    {'W', &kUpperW}, {'X', &kUpperX}, {'Y', &kUpperY}, {'Z', &kUpperZ},
};

int Glyph_BuildUpperM(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperM, vertices, GLYPH_UPPER_M_VERTEX_COUNT, indices, GLYPH_UPPER_M_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperN(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperN, vertices, GLYPH_UPPER_N_VERTEX_COUNT, indices, GLYPH_UPPER_N_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperO(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperO, vertices, GLYPH_UPPER_O_VERTEX_COUNT, indices, GLYPH_UPPER_O_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperP(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperP, vertices, GLYPH_UPPER_P_VERTEX_COUNT, indices, GLYPH_UPPER_P_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperQ(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperQ, vertices, GLYPH_UPPER_Q_VERTEX_COUNT, indices, GLYPH_UPPER_Q_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperR(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperR, vertices, GLYPH_UPPER_R_VERTEX_COUNT, indices, GLYPH_UPPER_R_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperS(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperS, vertices, GLYPH_UPPER_S_VERTEX_COUNT, indices, GLYPH_UPPER_S_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperT(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperT, vertices, GLYPH_UPPER_T_VERTEX_COUNT, indices, GLYPH_UPPER_T_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperU(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperU, vertices, GLYPH_UPPER_U_VERTEX_COUNT, indices, GLYPH_UPPER_U_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperV(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperV, vertices, GLYPH_UPPER_V_VERTEX_COUNT, indices, GLYPH_UPPER_V_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperW(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperW, vertices, GLYPH_UPPER_W_VERTEX_COUNT, indices, GLYPH_UPPER_W_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperX(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperX, vertices, GLYPH_UPPER_X_VERTEX_COUNT, indices, GLYPH_UPPER_X_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperY(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperY, vertices, GLYPH_UPPER_Y_VERTEX_COUNT, indices, GLYPH_UPPER_Y_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperZ(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperZ, vertices, GLYPH_UPPER_Z_VERTEX_COUNT, indices, GLYPH_UPPER_Z_INDEX_COUNT, width);
    return 0;
}
