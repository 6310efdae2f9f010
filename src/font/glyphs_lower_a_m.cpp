// The small letters a to m of the 3D font. Each letter is its wall outline (font units, x from the
// letter's left side, y above the baseline, the material on the left of each contour, point 0 at
// the contour's seam) and what is particular to it; the generator makes the bevelled solid and the
// builder frame centres it. Coordinates are the design's four-decimal values, except where a
// letter's extent is known more closely (a width such as 0.8841362, an x-height of 1.135621): the
// points on that extent carry the closer value, so the stored width and range come out exact. The
// dots of i and j carry a few more digits too (below), still reading as the design's values.
#include "font/glyph_outlines.h"
#include "font/glyphs.h"

namespace {

// A side-wall quad split along the diagonal from the front outline point of its second point to
// the back outline point of its first: the diagonal a flat edge gets. A few upright edges take it.
void SplitWallFlat(uint8_t tris[6]) {
    static constexpr uint8_t kFlat[6] = {1, 2, 0, 1, 3, 2};
    for (int k = 0; k < 6; ++k) tris[k] = kFlat[k];
}

// a: two-storey, a top bar with a round terminal, a stem with a spur at its foot, a closed bowl
// round a narrow counter. Seams at the right end of the bowl's top and low on the counter's right.
constexpr GlyphPoint kAOuter[] = {
    {0.4445, 0.7625}, {0.1383, 0.7625}, {0.0408, 0.7244}, {0.0049, 0.6155}, {0.0049, 0.1498},
    {0.0358, 0.0354}, {0.1383, 0.0},    {0.7878, 0.0},    {0.8594, 0.0272}, {0.8841362, 0.0926},
    {0.8594, 0.1593}, {0.7854, 0.1852}, {0.7372, 0.2042}, {0.7261, 0.2996}, {0.7261, 0.9858},
    {0.6903, 1.0961}, {0.5927, 1.1356}, {0.1062, 1.1356}, {0.0321, 1.1097}, {0.0, 1.0430},
    {0.0321, 0.9777}, {0.1037, 0.9504}, {0.4421, 0.9504}, {0.5174, 0.9232}, {0.5458, 0.8551},
    {0.5174, 0.7898},
};
constexpr GlyphPoint kACounter[] = {
    {0.5458, 0.2859}, {0.5199, 0.2151}, {0.4594, 0.1825}, {0.3927, 0.2151}, {0.3655, 0.2859},
    {0.3655, 0.4766}, {0.3927, 0.5474}, {0.4618, 0.5773}, {0.5199, 0.5474}, {0.5458, 0.4766},
};
constexpr GlyphContour kAContours[] = {{kAOuter, 26}, {kACounter, 10}};
constexpr GlyphOutline kLowerA = {.family = &g_glyphFamilySmall, .contours = kAContours, .contourCount = 2};
static_assert(Glyph_VertexCount(kLowerA) == GLYPH_LOWER_A_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerA) == GLYPH_LOWER_A_INDEX_COUNT);

// b: an ascender on a square-cut bowl whose left wall is stem and bowl together, twice the stroke.
constexpr GlyphPoint kBOuter[] = {
    {0.7681, 0.0},    {0.8699, 0.0374},   {0.903892, 0.1498}, {0.903892, 0.9858}, {0.8656, 1.0961},
    {0.7681, 1.1356}, {0.2939, 1.1356},   {0.1976, 1.1547},   {0.1803, 1.2582},   {0.1803, 1.6449},
    {0.1544, 1.7279}, {0.0889, 1.753813}, {0.0259, 1.7252},   {0.0, 1.6422},      {0.0, 0.1498},
    {0.0333, 0.0374}, {0.1334, 0.0},
};
constexpr GlyphPoint kBCounter[] = {
    {0.7236, 0.8152}, {0.7236, 0.3231}, {0.7076, 0.2082}, {0.6149, 0.1879},
    {0.4618, 0.1879}, {0.3754, 0.2068}, {0.3606, 0.3096}, {0.3606, 0.8395},
    {0.3840, 0.9382}, {0.4668, 0.9477}, {0.6174, 0.9477}, {0.7088, 0.9288},
};
constexpr GlyphContour kBContours[] = {{kBOuter, 17}, {kBCounter, 12}};

// The counter's first two edges run down its right side; their wall quads take the flat diagonal.
void SplitLowerB(const GlyphQuad& q, uint8_t tris[6]) {
    if (q.band == GLYPH_WALL && q.contour == 1 && q.quad <= 1)
        SplitWallFlat(tris);
    else
        Glyph_SplitQuadBySweep(q, tris);
}

constexpr GlyphOutline kLowerB = {
    .family = &g_glyphFamilySmall, .contours = kBContours, .contourCount = 2, .split = SplitLowerB};
static_assert(Glyph_VertexCount(kLowerB) == GLYPH_LOWER_B_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerB) == GLYPH_LOWER_B_INDEX_COUNT);

// c: square-cut, open at the right between a hanging upper terminal and a short upright spur.
constexpr GlyphPoint kCOuter[] = {
    {0.817454, 0.8497}, {0.817454, 0.9858}, {0.7792, 1.0961},   {0.6816, 1.135621}, {0.1334, 1.135621},
    {0.0333, 1.0982},   {0.0, 0.9858},      {0.0, 0.1498},      {0.0333, 0.0374},   {0.1334, 0.0},
    {0.6816, 0.0},      {0.7835, 0.0374},   {0.817454, 0.1498}, {0.817454, 0.2696}, {0.7907, 0.3459},
    {0.7273, 0.3731},   {0.6628, 0.3472},   {0.6372, 0.2751},   {0.6210, 0.1974},   {0.5155, 0.1852},
    {0.2349, 0.1852},   {0.1939, 0.2029},   {0.1803, 0.2560},   {0.1803, 0.8796},   {0.1940, 0.9327},
    {0.2351, 0.9504},   {0.4021, 0.9504},   {0.4432, 0.9327},   {0.4569, 0.8796},   {0.4569, 0.8497},
    {0.4826, 0.7802},   {0.5378, 0.7516},   {0.7341, 0.7516},   {0.7917, 0.7802},
};
constexpr GlyphContour kCContours[] = {{kCOuter, 34}};
constexpr GlyphOutline kLowerC = {.family = &g_glyphFamilySmall, .contours = kCContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kLowerC) == GLYPH_LOWER_C_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerC) == GLYPH_LOWER_C_INDEX_COUNT);

// d: the square bowl with the heavy left wall and an ascender at the right. The counter has no
// seam: its texture starts on its straight left side at y 0.4303, below its point 0.
constexpr GlyphPoint kDOuter[] = {
    {0.1334, 0.0},    {0.7681, 0.0},      {0.8699, 0.0375}, {0.903892, 0.1500}, {0.903892, 1.6447},
    {0.8780, 1.7279}, {0.8150, 1.756536}, {0.7495, 1.7278}, {0.7236, 1.6471},   {0.7236, 1.2751},
    {0.7076, 1.1561}, {0.6149, 1.1356},   {0.1334, 1.1356}, {0.0333, 1.0982},   {0.0, 0.9858},
    {0.0, 0.1498},    {0.0333, 0.0374},
};
constexpr GlyphPoint kDCounter[] = {
    {0.3606, 0.8415}, {0.3840, 0.9409}, {0.4668, 0.9504}, {0.6174, 0.9504},
    {0.7088, 0.9314}, {0.7236, 0.8170}, {0.7236, 0.3214}, {0.7076, 0.2056},
    {0.6149, 0.1852}, {0.4618, 0.1852}, {0.3754, 0.2042}, {0.3606, 0.3077},
};
constexpr double kDCounterOrigin = (0.4303 - 0.3077) / (0.8415 - 0.3077);
constexpr GlyphContour kDContours[] = {{kDOuter, 17},
                                       {kDCounter, 12, GLYPH_SEAMLESS_ORIGIN, kDCounterOrigin}};
constexpr GlyphOutline kLowerD = {.family = &g_glyphFamilySmall, .contours = kDContours, .contourCount = 2};
static_assert(Glyph_VertexCount(kLowerD) == GLYPH_LOWER_D_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerD) == GLYPH_LOWER_D_INDEX_COUNT);

// e: square-cut, the eye above the crossbar, open at the lower right where an arched stub stands.
// Its caps map from 0.5165 at the left side.
constexpr GlyphPoint kEOuter[] = {
    {0.4423, 0.5365},   {0.8020, 0.5365},   {0.9025, 0.5739},   {0.935996, 0.6863}, {0.935996, 0.9858},
    {0.9027, 1.0982},   {0.8026, 1.135621}, {0.1334, 1.135621}, {0.0333, 1.0982},   {0.0, 0.9858},
    {0.0, 0.1498},      {0.0333, 0.0374},   {0.1334, 0.0},      {0.8026, 0.0},      {0.9027, 0.0374},
    {0.935996, 0.1498}, {0.935996, 0.2723}, {0.9097, 0.3472},   {0.8459, 0.3731},   {0.7820, 0.3472},
    {0.7557, 0.2751},   {0.7557, 0.2560},   {0.7421, 0.2029},   {0.7014, 0.1852},   {0.4421, 0.1852},
    {0.4013, 0.2029},   {0.3877, 0.2560},   {0.3877, 0.4684},   {0.4014, 0.5195},
};
constexpr GlyphPoint kEEye[] = {
    {0.6606, 0.9504}, {0.7270, 0.9187}, {0.7532, 0.8456}, {0.7257, 0.7711}, {0.6606, 0.7407},
    {0.4803, 0.7407}, {0.4128, 0.7711}, {0.3877, 0.8456}, {0.4140, 0.9187}, {0.4803, 0.9504},
};
constexpr GlyphContour kEContours[] = {{kEOuter, 29}, {kEEye, 10}};

// The short upright edge of the stub's inner side (points 20 to 21) takes the flat diagonal.
void SplitLowerE(const GlyphQuad& q, uint8_t tris[6]) {
    if (q.band == GLYPH_WALL && q.contour == 0 && q.quad == 20)
        SplitWallFlat(tris);
    else
        Glyph_SplitQuadBySweep(q, tris);
}

constexpr GlyphOutline kLowerE = {.family = &g_glyphFamilySmall,
                                  .contours = kEContours,
                                  .contourCount = 2,
                                  .capTu0 = 0.5165,
                                  .split = SplitLowerE};
static_assert(Glyph_VertexCount(kLowerE) == GLYPH_LOWER_E_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerE) == GLYPH_LOWER_E_INDEX_COUNT);

// f: a heavy lower stem, the crossbar at the x-height, a narrow upper stem and a flat arm on top.
// Seam on the underside of the crossbar's right arm.
constexpr GlyphPoint kFOuter[] = {
    {0.6224, 0.9504}, {0.6964, 0.9790}, {0.723608, 1.0430}, {0.6977, 1.1084}, {0.6248, 1.1356},
    {0.4495, 1.1356}, {0.3754, 1.1521}, {0.3606, 1.2370},   {0.3606, 1.4672}, {0.3766, 1.5563},
    {0.4668, 1.5714}, {0.6224, 1.5714}, {0.6952, 1.5995},   {0.7211, 1.6626}, {0.6927, 1.7283},
    {0.6174, 1.7565}, {0.3136, 1.7565}, {0.2210, 1.7143},   {0.1803, 1.6095}, {0.1803, 1.2364},
    {0.1642, 1.1533}, {0.0914, 1.1356}, {0.0766, 1.1356},   {0.0185, 1.1084}, {0.0, 1.0430},
    {0.0198, 0.9777}, {0.0790, 0.9504}, {0.0914, 0.9504},   {0.1655, 0.9341}, {0.1803, 0.8497},
    {0.1803, 0.1498}, {0.2136, 0.0374}, {0.3136, 0.0},      {0.4075, 0.0},    {0.5075, 0.0374},
    {0.5409, 0.1498}, {0.5409, 0.8497}, {0.5569, 0.9327},
};
constexpr GlyphContour kFContours[] = {{kFOuter, 38}};
constexpr GlyphOutline kLowerF = {.family = &g_glyphFamilySmall, .contours = kFContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kLowerF) == GLYPH_LOWER_F_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerF) == GLYPH_LOWER_F_INDEX_COUNT);

// g: two-storey, the upper bowl with an ear, a short link down to a closed loop below the
// baseline. Contours: outer, the loop's counter, the bowl's counter. The front cap ring and the
// wall's back ring take the bowl's counter before the loop's; the other blocks the loop's first.
constexpr GlyphPoint kGOuter[] = {
    {0.7607, 0.8497},  {0.7755, 0.9341},  {0.8446, 0.9504},  {0.9162, 0.9777},  {0.940937, 1.0430},
    {0.9150, 1.1084},  {0.8421, 1.1356},  {0.1951, 1.1356},  {0.0932, 1.0982},  {0.0593, 0.9858},
    {0.0593, 0.5202},  {0.0864, 0.3676},  {0.1383, 0.2233},  {0.1383, 0.0899},  {0.0692, -0.0027},
    {0.0173, -0.0558}, {0.0, -0.1389},    {0.0, -0.5964},    {0.0309, -0.7121}, {0.1337, -0.7435},
    {0.7529, -0.7435}, {0.8569, -0.7108}, {0.8891, -0.5964}, {0.8891, -0.1498}, {0.8504, -0.0395},
    {0.7520, 0.0},     {0.4455, 0.0},     {0.3483, 0.0231},  {0.3359, 0.1852},  {0.3359, 0.2642},
    {0.3582, 0.3622},  {0.5172, 0.3731},  {0.6240, 0.3731},  {0.7284, 0.4058},  {0.7607, 0.5202},
};
constexpr GlyphPoint kGLoopCounter[] = {
    {0.3408, -0.4555}, {0.3408, -0.2852}, {0.3569, -0.2028}, {0.4322, -0.1852},
    {0.6199, -0.1852}, {0.6940, -0.2014}, {0.7088, -0.2852}, {0.7088, -0.4555},
    {0.6927, -0.5380}, {0.6199, -0.5556}, {0.4322, -0.5556}, {0.3507, -0.5312},
};
constexpr GlyphPoint kGBowlCounter[] = {
    {0.5804, 0.8497}, {0.5804, 0.6590}, {0.5643, 0.5760}, {0.4915, 0.5583},
    {0.3309, 0.5583}, {0.2556, 0.5760}, {0.2396, 0.6590}, {0.2396, 0.8497},
    {0.2556, 0.9327}, {0.3309, 0.9504}, {0.4915, 0.9504}, {0.5655, 0.9341},
};
constexpr GlyphContour kGContours[] = {{kGOuter, 35}, {kGLoopCounter, 12}, {kGBowlCounter, 12}};
constexpr uint8_t kGBowlFirst[] = {0, 2, 1};
constexpr GlyphOutline kLowerG = {.family = &g_glyphFamilySmall,
                                  .contours = kGContours,
                                  .contourCount = 3,
                                  .ringOrder = {kGBowlFirst, nullptr, nullptr, kGBowlFirst}};
static_assert(Glyph_VertexCount(kLowerG) == GLYPH_LOWER_G_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerG) == GLYPH_LOWER_G_INDEX_COUNT);

// h: a heavy lower stem carrying a narrow ascender, a square arch and a right leg.
constexpr GlyphPoint kHOuter[] = {
    {0.6322, 0.9504}, {0.7137, 0.9259}, {0.7236, 0.8497}, {0.7236, 0.1144}, {0.7465, 0.0286},
    {0.8150, 0.0},    {0.8780, 0.0286}, {0.9039, 0.1089}, {0.9039, 0.9858}, {0.8656, 1.0961},
    {0.7681, 1.1356}, {0.2939, 1.1356}, {0.1976, 1.1547}, {0.1803, 1.2582}, {0.1803, 1.6449},
    {0.1544, 1.7279}, {0.0889, 1.7538}, {0.0259, 1.7252}, {0.0, 1.6422},    {0.0, 0.1498},
    {0.0333, 0.0374}, {0.1334, 0.0},    {0.2247, 0.0},    {0.3266, 0.0374}, {0.3606, 0.1498},
    {0.3606, 0.8497}, {0.3766, 0.9327}, {0.4495, 0.9504},
};
constexpr GlyphContour kHContours[] = {{kHOuter, 28}};
constexpr GlyphOutline kLowerH = {.family = &g_glyphFamilySmall, .contours = kHContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kLowerH) == GLYPH_LOWER_H_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerH) == GLYPH_LOWER_H_INDEX_COUNT);

// i: a stem, heavy below and narrow above, and an octagonal dot; two pieces, capped each alone.
// Contours: stem, dot. Both cap rings take the dot first; the outline rings the stem.
// The heavy stem of i, j and l is kHeavyStem wide. The dot of i spans half of it, and the dot of j
// is the same dot moved right by that half, so that it ends exactly on j's stem's right side and
// keeps the very same caps, normals and ring texture. (Its point 7 at 0.15436 reads 0.1544 here
// and 0.3346 moved.)
constexpr double kHeavyStem = 0.3605709;
constexpr double kHalfStem = kHeavyStem * 0.5;
constexpr GlyphPoint kIStem[] = {
    {0.2643, 0.6754}, {0.1877, 0.7734},     {0.1803, 0.9150},     {0.1803, 1.0294},
    {0.1556, 1.1098}, {0.0914, 1.1356},     {0.0259, 1.1070},     {0.0, 1.0267},
    {0.0, 0.1498},    {0.0333, 0.0374},     {0.1334, 0.0},        {0.2247, 0.0},
    {0.3266, 0.0374}, {kHeavyStem, 0.1498}, {kHeavyStem, 0.4875}, {0.3470, 0.5746},
};
constexpr GlyphPoint kIDot[] = {
    {0.0914, 1.5414}, {0.0247, 1.5118}, {0.0, 1.4393},       {0.0272, 1.3694},
    {0.0914, 1.3399}, {0.1556, 1.3694}, {kHalfStem, 1.4393}, {0.15436, 1.5105},
};
constexpr GlyphContour kIContours[] = {{kIStem, 16}, {kIDot, 8}};
constexpr uint8_t kDotFirst[] = {1, 0};
constexpr GlyphOutline kLowerI = {.family = &g_glyphFamilySmall,
                                  .contours = kIContours,
                                  .contourCount = 2,
                                  .ringOrder = {kDotFirst, kDotFirst, nullptr, nullptr}};
static_assert(Glyph_VertexCount(kLowerI) == GLYPH_LOWER_I_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerI) == GLYPH_LOWER_I_INDEX_COUNT);

// j: the dot of i over a narrow stroke with a widened head, hooked to the left below the
// baseline. Contours: dot, body. Only the wall's back ring takes the body first.
constexpr GlyphPoint DotOfJ(int k) { return {kIDot[k].x + kHalfStem, kIDot[k].y}; }
constexpr GlyphPoint kJDot[] = {DotOfJ(0), DotOfJ(1), DotOfJ(2), DotOfJ(3),
                                DotOfJ(4), DotOfJ(5), DotOfJ(6), DotOfJ(7)};
constexpr GlyphPoint kJBody[] = {
    {0.1803, -0.4465},    {0.1655, -0.5310}, {0.0988, -0.5474}, {0.0247, -0.5722}, {0.0, -0.6468},
    {0.0259, -0.7153},    {0.0963, -0.7435}, {0.2247, -0.7435}, {0.3285, -0.7108}, {kHeavyStem, -0.5964},
    {kHeavyStem, 0.9858}, {0.3266, 1.0982},  {0.2247, 1.1356},  {0.1334, 1.1356},  {0.0333, 1.0981},
    {0.0, 0.9856},        {0.0, 0.6473},     {0.0309, 0.5342},  {0.0963, 0.4591},  {0.1692, 0.3691},
    {0.1803, 0.2709},
};
constexpr GlyphContour kJContours[] = {{kJDot, 8}, {kJBody, 21}};
constexpr uint8_t kBodyFirst[] = {1, 0};
constexpr GlyphOutline kLowerJ = {.family = &g_glyphFamilySmall,
                                  .contours = kJContours,
                                  .contourCount = 2,
                                  .ringOrder = {nullptr, nullptr, nullptr, kBodyFirst}};
static_assert(Glyph_VertexCount(kLowerJ) == GLYPH_LOWER_J_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerJ) == GLYPH_LOWER_J_INDEX_COUNT);

// k: nothing slants: an ascender on a heavy foot, a crossbar, an arm up to the x-height and a leg
// down to the baseline, the arm's right edge 0.0025 left of the leg's left edge.
constexpr GlyphPoint kKOuter[] = {
    {0.7656, 1.0240}, {0.7397, 1.1070}, {0.6767, 1.1356}, {0.6112, 1.1072}, {0.5853, 1.0275},
    {0.5853, 0.8490}, {0.5693, 0.7638}, {0.4964, 0.7462}, {0.2939, 0.7462}, {0.1976, 0.7652},
    {0.1803, 0.8711}, {0.1803, 1.6452}, {0.1544, 1.7280}, {0.0889, 1.7538}, {0.0259, 1.7252},
    {0.0, 1.6422},    {0.0, 0.1498},    {0.0333, 0.0374}, {0.1334, 0.0},    {0.2247, 0.0},
    {0.3266, 0.0374}, {0.3606, 0.1498}, {0.3606, 0.4575}, {0.3766, 0.5406}, {0.4495, 0.5583},
    {0.6792, 0.5583}, {0.7532, 0.5419}, {0.7681, 0.4575}, {0.7681, 0.1144}, {0.7909, 0.0286},
    {0.8594, 0.0},    {0.9224, 0.0286}, {0.9483, 0.1089}, {0.9483, 0.5964}, {0.9162, 0.7053},
    {0.8422, 0.7435}, {0.7779, 0.7598}, {0.7656, 0.8469},
};
constexpr GlyphContour kKContours[] = {{kKOuter, 38}};
constexpr GlyphOutline kLowerK = {.family = &g_glyphFamilySmall, .contours = kKContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kLowerK) == GLYPH_LOWER_K_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerK) == GLYPH_LOWER_K_INDEX_COUNT);

// l: an ascender whose lower part is twice as heavy, narrowing along a slanted shoulder.
constexpr GlyphPoint kLOuter[] = {
    {0.2643, 0.6754}, {0.1877, 0.7775},     {0.1803, 0.9150},     {0.1803, 1.6476},
    {0.1556, 1.7279}, {0.0914, 1.7538},     {0.0259, 1.7252},     {0.0, 1.6449},
    {0.0, 0.1498},    {0.0333, 0.0374},     {0.1334, 0.0},        {0.2247, 0.0},
    {0.3266, 0.0374}, {kHeavyStem, 0.1498}, {kHeavyStem, 0.4875}, {0.3297, 0.5978},
};
constexpr GlyphContour kLContours[] = {{kLOuter, 16}};
constexpr GlyphOutline kLowerL = {.family = &g_glyphFamilySmall, .contours = kLContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kLowerL) == GLYPH_LOWER_L_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerL) == GLYPH_LOWER_L_INDEX_COUNT);

// m: three legs, the left one heavy below, joined by a flat bar into two square arches.
constexpr GlyphPoint kMOuter[] = {
    {0.2247, 0.0},    {0.3266, 0.0374}, {0.3606, 0.1498},    {0.3606, 0.4875},    {0.3458, 0.5801},
    {0.1877, 0.7680}, {0.1803, 0.8497}, {0.1963, 0.9327},    {0.2692, 0.9504},    {0.5433, 0.9504},
    {0.6199, 0.9341}, {0.6347, 0.8497}, {0.6347, 0.1089},    {0.6606, 0.0286},    {0.7236, 0.0},
    {0.7878, 0.0300}, {0.8150, 0.1144}, {0.8150, 0.8497},    {0.8298, 0.9341},    {0.8990, 0.9504},
    {1.1756, 0.9504}, {1.2496, 0.9341}, {1.2645, 0.8497},    {1.2645, 0.1144},    {1.2873, 0.0286},
    {1.3558, 0.0},    {1.4188, 0.0286}, {1.4447441, 0.1089}, {1.4447441, 0.9858}, {1.4114, 1.0982},
    {1.3114, 1.1356}, {0.1358, 1.1356}, {0.0370, 1.0975},    {0.0, 0.9858},       {0.0, 0.1498},
    {0.0333, 0.0374}, {0.1334, 0.0},
};
constexpr GlyphContour kMContours[] = {{kMOuter, 37}};
constexpr GlyphOutline kLowerM = {.family = &g_glyphFamilySmall, .contours = kMContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kLowerM) == GLYPH_LOWER_M_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerM) == GLYPH_LOWER_M_INDEX_COUNT);

}  // namespace

const GlyphOutlineEntry g_glyphOutlinesLowerAToM[13] = {
    {'a', &kLowerA}, {'b', &kLowerB}, {'c', &kLowerC}, {'d', &kLowerD}, {'e', &kLowerE},
    {'f', &kLowerF}, {'g', &kLowerG}, {'h', &kLowerH}, {'i', &kLowerI}, {'j', &kLowerJ},
    {'k', &kLowerK}, {'l', &kLowerL}, {'m', &kLowerM},
};

int Glyph_BuildLowerA(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerA, vertices, GLYPH_LOWER_A_VERTEX_COUNT, indices, GLYPH_LOWER_A_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerB(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerB, vertices, GLYPH_LOWER_B_VERTEX_COUNT, indices, GLYPH_LOWER_B_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerC(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerC, vertices, GLYPH_LOWER_C_VERTEX_COUNT, indices, GLYPH_LOWER_C_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerD(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerD, vertices, GLYPH_LOWER_D_VERTEX_COUNT, indices, GLYPH_LOWER_D_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerE(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerE, vertices, GLYPH_LOWER_E_VERTEX_COUNT, indices, GLYPH_LOWER_E_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerF(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerF, vertices, GLYPH_LOWER_F_VERTEX_COUNT, indices, GLYPH_LOWER_F_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerG(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerG, vertices, GLYPH_LOWER_G_VERTEX_COUNT, indices, GLYPH_LOWER_G_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerH(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerH, vertices, GLYPH_LOWER_H_VERTEX_COUNT, indices, GLYPH_LOWER_H_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerI(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerI, vertices, GLYPH_LOWER_I_VERTEX_COUNT, indices, GLYPH_LOWER_I_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerJ(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerJ, vertices, GLYPH_LOWER_J_VERTEX_COUNT, indices, GLYPH_LOWER_J_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerK(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerK, vertices, GLYPH_LOWER_K_VERTEX_COUNT, indices, GLYPH_LOWER_K_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerL(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerL, vertices, GLYPH_LOWER_L_VERTEX_COUNT, indices, GLYPH_LOWER_L_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerM(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerM, vertices, GLYPH_LOWER_M_VERTEX_COUNT, indices, GLYPH_LOWER_M_INDEX_COUNT, width);
    return 0;
}
