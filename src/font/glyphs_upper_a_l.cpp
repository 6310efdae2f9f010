// The capitals A to L of the 3D font. Each letter is its wall outline (font units, y above the
// baseline, the material on the left of each contour, point 0 at the contour's seam) and a few
// settings; the generator makes the bevelled solid and the builder frame centres it.
#include "font/glyph_outlines.h"
#include "font/glyphs.h"

namespace {

// Back level stored as 0.070710 on most points of H, I, K and L; 0.070711 where a run says so.
constexpr float kBackLevel070710[4] = {-0.170711f, -0.1f, 0.0f, 0.070710f};

// A: flat-topped arch on two legs with a crossbar; a flat double-weight left foot and a half-round right
// foot that dips 0.0136 below the baseline. Seam at the left foot's bottom edge; the counter has none.
constexpr GlyphPoint kAOuter[] = {
    {-0.405, 0.0},   {-0.305, 0.037},   {-0.271, 0.15},    {-0.271, 0.45},     {-0.255, 0.552},
    {-0.162, 0.569}, {0.373, 0.569},    {0.465, 0.552},    {0.481, 0.447},     {0.481, 0.095},
    {0.511, 0.014},  {0.588, -0.0136},  {0.661, 0.015},    {0.69185, 0.092},   {0.69185, 0.547},
    {0.682, 0.722},  {0.613, 0.819},    {0.553, 0.881},    {0.489, 0.971},     {0.481, 1.143},
    {0.481, 1.605},  {0.439, 1.711},    {0.345, 1.754769}, {-0.348, 1.754769}, {-0.442, 1.711},
    {-0.484, 1.605}, {-0.484, 1.143},   {-0.488, 0.989},   {-0.556, 0.881},    {-0.613, 0.819},
    {-0.682, 0.722}, {-0.69185, 0.547}, {-0.69185, 0.15},  {-0.658, 0.037},    {-0.557, 0.0},
};
constexpr GlyphPoint kACounter[] = {
    {-0.274, 1.417}, {-0.259, 1.526}, {-0.167, 1.545}, {0.165, 1.545},  {0.255, 1.527},
    {0.271, 1.425},  {0.271, 1.025},  {0.272, 0.95},   {0.274, 0.888},  {0.252, 0.797},
    {0.152, 0.779},  {-0.17, 0.779},  {-0.257, 0.8},   {-0.274, 0.907},
};
constexpr GlyphContour kAContours[] = {{kAOuter, 35}, {kACounter, 14, GLYPH_SEAMLESS_TU, 0.1553}};
constexpr GlyphOutline kUpperA = {
    .family = &g_glyphFamilyCapitals, .contours = kAContours, .contourCount = 2};
static_assert(Glyph_VertexCount(kUpperA) == GLYPH_UPPER_A_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperA) == GLYPH_UPPER_A_INDEX_COUNT);

// B: two stacked counters, the upper one narrower. Seams on the right side and in the lower counter; the
// upper counter has none. The wall takes the lower counter before the upper one.
constexpr GlyphPoint kBOuter[] = {
    {0.52355, 0.152},  {0.52355, 0.68},   {0.522, 0.739}, {0.52355, 0.794},  {0.512, 0.905},
    {0.462, 0.971},    {0.412, 1.017},    {0.392, 1.121}, {0.392, 1.605},    {0.35, 1.711},
    {0.256, 1.754769}, {-0.39, 1.754769}, {-0.483, 1.71}, {-0.52355, 1.605}, {-0.52355, 0.15},
    {-0.49, 0.037},    {-0.39, 0.0},      {0.387, 0.0},   {0.488, 0.038},
};
constexpr GlyphPoint kBUpperCounter[] = {
    {-0.21, 1.0},   {-0.298, 1.019}, {-0.313, 1.125}, {-0.313, 1.428}, {-0.295, 1.527}, {-0.197, 1.545},
    {0.078, 1.545}, {0.166, 1.525},  {0.182, 1.418},  {0.182, 1.127},  {0.167, 1.019},  {0.076, 1.0},
};
constexpr GlyphPoint kBLowerCounter[] = {
    {0.194, 0.21}, {-0.013, 0.21}, {-0.089, 0.228}, {-0.103, 0.322}, {-0.103, 0.687}, {-0.087, 0.775},
    {0.002, 0.79}, {0.211, 0.79},  {0.299, 0.772},  {0.313, 0.665},  {0.313, 0.322},  {0.294, 0.228},
};
constexpr GlyphContour kBContours[] = {
    {kBOuter, 19}, {kBUpperCounter, 12, GLYPH_SEAMLESS_TU, 0.0994}, {kBLowerCounter, 12}};
constexpr uint8_t kBWallOrder[] = {0, 2, 1};
constexpr GlyphOutline kUpperB = {.family = &g_glyphFamilyCapitals,
                                  .contours = kBContours,
                                  .contourCount = 3,
                                  .ringOrder = {nullptr, nullptr, nullptr, kBWallOrder}};
static_assert(Glyph_VertexCount(kUpperB) == GLYPH_UPPER_B_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperB) == GLYPH_UPPER_B_INDEX_COUNT);

// C: a box open on its right side between a round-topped lower terminal and a double-weight upper one.
constexpr GlyphPoint kCOuter[] = {
    {-0.6534975, 0.15},  {-0.62, 0.037},     {-0.52, 0.0},      {0.517, 0.0},      {0.619, 0.037},
    {0.6534975, 0.15},   {0.6534975, 0.673}, {0.624, 0.752},    {0.55, 0.779},     {0.474, 0.751},
    {0.443, 0.67},       {0.443, 0.455},     {0.444, 0.38},     {0.446, 0.319},    {0.426, 0.226},
    {0.327, 0.21},       {-0.327, 0.21},     {-0.426, 0.229},   {-0.443, 0.335},   {-0.443, 1.423},
    {-0.425, 1.527},     {-0.319, 1.545},    {0.116, 1.545},    {0.215, 1.526},    {0.233, 1.42},
    {0.233, 1.241},      {0.256, 1.037},     {0.438, 1.011},    {0.629, 1.038},    {0.6534975, 1.247},
    {0.6534975, 1.605},  {0.611, 1.711},     {0.517, 1.754769}, {-0.52, 1.754769}, {-0.613, 1.71},
    {-0.6534975, 1.605},
};
constexpr GlyphContour kCContours[] = {{kCOuter, 36}};
constexpr GlyphOutline kUpperC = {
    .family = &g_glyphFamilyCapitals, .contours = kCContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kUpperC) == GLYPH_UPPER_C_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperC) == GLYPH_UPPER_C_INDEX_COUNT);

// D: the box closed round one counter, its stem doubled below a slanting step. Two seams.
constexpr GlyphPoint kDOuter[] = {
    {0.517, 1.754769},  {-0.52, 1.754769}, {-0.613, 1.71},     {-0.6534975, 1.605},
    {-0.6534975, 0.15}, {-0.62, 0.037},    {-0.52, 0.0},       {0.517, 0.0},
    {0.616, 0.038},     {0.6534975, 0.15}, {0.6534975, 1.605}, {0.611, 1.711},
};
constexpr GlyphPoint kDCounter[] = {
    {0.441, 0.455},  {0.442, 0.38},   {0.443, 0.319},  {0.423, 0.226},  {0.325, 0.21},
    {-0.122, 0.21},  {-0.218, 0.229}, {-0.233, 0.343}, {-0.233, 0.54},  {-0.244, 0.71},
    {-0.312, 0.812}, {-0.369, 0.875}, {-0.434, 0.975}, {-0.443, 1.144}, {-0.443, 1.425},
    {-0.425, 1.527}, {-0.327, 1.545}, {0.325, 1.545},  {0.423, 1.526},  {0.441, 1.422},
};
constexpr GlyphContour kDContours[] = {{kDOuter, 12}, {kDCounter, 20}};
constexpr GlyphOutline kUpperD = {
    .family = &g_glyphFamilyCapitals, .contours = kDContours, .contourCount = 2};
static_assert(Glyph_VertexCount(kUpperD) == GLYPH_UPPER_D_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperD) == GLYPH_UPPER_D_INDEX_COUNT);

// E: a stem doubled between its lower arms, three arms with arched ends.
constexpr GlyphPoint kEOuter[] = {
    {0.0, 0.15},       {0.033, 0.037}, {0.134, 0.0},   {0.76, 0.0},      {0.834, 0.03},     {0.858953, 0.104},
    {0.833, 0.178},    {0.763, 0.21},  {0.524, 0.21},  {0.436, 0.229},   {0.421, 0.335},    {0.421, 0.662},
    {0.436, 0.771},    {0.527, 0.79},  {0.76, 0.79},   {0.833, 0.822},   {0.858953, 0.896}, {0.833, 0.969},
    {0.763, 1.0},      {0.314, 1.0},   {0.225, 1.019}, {0.21, 1.125},    {0.21, 1.417},     {0.225, 1.526},
    {0.316, 1.545},    {0.76, 1.545},  {0.834, 1.575}, {0.858953, 1.65}, {0.833, 1.724},    {0.755, 1.754769},
    {0.134, 1.754769}, {0.041, 1.71},  {0.0, 1.605},
};
constexpr GlyphContour kEContours[] = {{kEOuter, 33}};
constexpr GlyphOutline kUpperE = {
    .family = &g_glyphFamilyCapitals, .contours = kEContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kUpperE) == GLYPH_UPPER_E_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperE) == GLYPH_UPPER_E_INDEX_COUNT);

// F: a double-weight lower stem, two arms with arched ends.
constexpr GlyphPoint kFOuter[] = {
    {0.134, 0.0},      {0.285, 0.0},   {0.384, 0.038},    {0.421, 0.149},    {0.421, 0.682},
    {0.438, 0.771},    {0.527, 0.787}, {0.733, 0.787},    {0.806, 0.819},    {0.831724, 0.894},
    {0.806, 0.966},    {0.736, 0.997}, {0.314, 0.997},    {0.225, 1.016},    {0.21, 1.123},
    {0.21, 1.428},     {0.229, 1.527}, {0.326, 1.545},    {0.733, 1.545},    {0.807, 1.575},
    {0.831724, 1.649}, {0.806, 1.725}, {0.728, 1.754769}, {0.134, 1.754769}, {0.041, 1.71},
    {0.0, 1.605},      {0.0, 0.15},    {0.033, 0.037},
};
constexpr GlyphContour kFContours[] = {{kFOuter, 28}};
constexpr GlyphOutline kUpperF = {
    .family = &g_glyphFamilyCapitals, .contours = kFContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kUpperF) == GLYPH_UPPER_F_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperF) == GLYPH_UPPER_F_INDEX_COUNT);

// G: a bowl with a hanging upper terminal and a double-weight spur carrying a short bar.
constexpr GlyphPoint kGOuter[] = {
    {1.171, 0.779},    {0.809, 0.779},    {0.738, 0.749},   {0.713, 0.676},    {0.739, 0.601},
    {0.812, 0.569},    {0.879, 0.556},    {0.886, 0.466},   {0.885, 0.383},    {0.886, 0.322},
    {0.868, 0.225},    {0.77, 0.21},      {0.327, 0.21},    {0.228, 0.229},    {0.21, 0.335},
    {0.21, 1.423},     {0.229, 1.527},    {0.334, 1.545},   {0.98, 1.545},     {1.079, 1.526},
    {1.097, 1.42},     {1.097, 1.119},    {1.126, 1.038},   {1.203, 1.011},    {1.276, 1.039},
    {1.306995, 1.117}, {1.306995, 1.605}, {1.265, 1.711},   {1.171, 1.754769}, {0.134, 1.754769},
    {0.041, 1.71},     {0.0, 1.605},      {0.0, 0.15},      {0.033, 0.037},    {0.134, 0.0},
    {1.171, 0.0},      {1.27, 0.038},     {1.306995, 0.15}, {1.306995, 0.629}, {1.266, 0.737},
};
constexpr GlyphContour kGContours[] = {{kGOuter, 40}};
constexpr GlyphOutline kUpperG = {
    .family = &g_glyphFamilyCapitals, .contours = kGContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kUpperG) == GLYPH_UPPER_G_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperG) == GLYPH_UPPER_G_INDEX_COUNT);

// H: a left stem on a double-weight foot, a bar, and a right stem arched at both ends; the right stem
// keeps its inner side on one line below and above the bar.
constexpr GlyphPoint kHOuter[] = {
    {0.28637, 0.0}, {0.387, 0.037},    {0.421, 0.15},     {0.421, 0.67},     {0.437, 0.772},
    {0.529, 0.79},  {0.941, 0.79},     {1.034, 0.772},    {1.04956, 0.668},  {1.04956, 0.109},
    {1.079, 0.027}, {1.156, 0.0},      {1.229, 0.029},    {1.259963, 0.106}, {1.259963, 1.646},
    {1.229, 1.726}, {1.156, 1.754769}, {1.08, 1.726},     {1.04956, 1.649},  {1.04956, 1.109},
    {1.031, 1.018}, {0.931, 1.0},      {0.324, 1.0},      {0.226, 1.018},    {0.21, 1.12},
    {0.21, 1.649},  {0.181, 1.728},    {0.106, 1.754769}, {0.031, 1.726},    {0.0, 1.646},
    {0.0, 0.15},    {0.034, 0.037},    {0.134, 0.0},
};
constexpr GlyphContour kHContours[] = {{kHOuter, 33}};
constexpr GlyphOutline kUpperH = {
    .family = &g_glyphFamilyCapitals, .contours = kHContours, .contourCount = 1, .level = kBackLevel070710};
static_assert(Glyph_VertexCount(kUpperH) == GLYPH_UPPER_H_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperH) == GLYPH_UPPER_H_INDEX_COUNT);

// I: a stem on a double-weight foot joined by a slanting step, arched at the top.
constexpr GlyphPoint kIOuter[] = {
    {0.286, 0.0},   {0.387, 0.037}, {0.420814, 0.15}, {0.420814, 0.54}, {0.411, 0.715}, {0.342, 0.812},
    {0.285, 0.875}, {0.219, 0.975}, {0.21, 1.144},    {0.21, 1.649},    {0.18, 1.728},  {0.105, 1.754769},
    {0.031, 1.726}, {0.0, 1.646},   {0.0, 0.15},      {0.034, 0.037},   {0.134, 0.0},
};
constexpr GlyphContour kIContours[] = {{kIOuter, 17}};
constexpr GlyphLevelRun kIRuns[] = {{GLYPH_LEVEL_BACK_CAP, 0, 14, 6, 0.070711f}};
constexpr GlyphOutline kUpperI = {.family = &g_glyphFamilyCapitals,
                                  .contours = kIContours,
                                  .contourCount = 1,
                                  .level = kBackLevel070710,
                                  .levelRuns = kIRuns,
                                  .levelRunCount = 1};
static_assert(Glyph_VertexCount(kUpperI) == GLYPH_UPPER_I_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperI) == GLYPH_UPPER_I_INDEX_COUNT);

// J: a double-weight head narrowing by a slanting step into the stem and a hook with an arched end.
constexpr GlyphPoint kJOuter[] = {
    {0.366, 0.452},   {0.366, 0.335},    {0.347, 0.226}, {0.231, 0.207},    {0.166, 0.208},   {0.096, 0.21},
    {0.025, 0.18},    {0.0, 0.109},      {0.025, 0.031}, {0.099, 0.0},      {0.442, 0.0},     {0.543, 0.037},
    {0.576763, 0.15}, {0.576763, 1.605}, {0.534, 1.711}, {0.442, 1.754769}, {0.29, 1.754769}, {0.196, 1.711},
    {0.156, 1.605},   {0.156, 0.914},    {0.168, 0.788}, {0.235, 0.699},    {0.292, 0.634},   {0.355, 0.546},
};
constexpr GlyphContour kJContours[] = {{kJOuter, 24}};
constexpr GlyphOutline kUpperJ = {
    .family = &g_glyphFamilyCapitals, .contours = kJContours, .contourCount = 1, .capTu0 = 0.49925};
static_assert(Glyph_VertexCount(kUpperJ) == GLYPH_UPPER_J_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperJ) == GLYPH_UPPER_J_INDEX_COUNT);

// K: no diagonals: a bar across the middle, an arm rising from it and a leg hanging from it.
constexpr GlyphPoint kKOuter[] = {
    {0.5025, 1.0},     {0.329, 1.0},      {0.228, 1.019}, {0.21, 1.134},  {0.21, 1.649},
    {0.181, 1.728},    {0.106, 1.754769}, {0.031, 1.726}, {0.0, 1.646},   {0.0, 0.15},
    {0.038, 0.04},     {0.136, 0.0},      {0.287, 0.0},   {0.387, 0.037}, {0.421, 0.15},
    {0.421, 0.67},     {0.437, 0.772},    {0.53, 0.79},   {0.829, 0.79},  {0.922, 0.772},
    {0.938, 0.668},    {0.938, 0.109},    {0.968, 0.027}, {1.045, 0.0},   {1.118, 0.029},
    {1.148575, 0.106}, {1.148575, 0.875}, {1.115, 0.966}, {1.027, 1.0},   {0.951, 1.0},
    {0.858, 1.02},     {0.842, 1.142},    {0.842, 1.646}, {0.811, 1.726}, {0.738, 1.754769},
    {0.662, 1.726},    {0.631, 1.649},    {0.631, 1.144}, {0.613, 1.02},
};
constexpr GlyphContour kKContours[] = {{kKOuter, 39}};
constexpr GlyphLevelRun kKRuns[] = {{GLYPH_LEVEL_BACK_CAP, 0, 9, 6, 0.070711f},
                                    {GLYPH_LEVEL_BACK_CAP, 0, 21, 5, 0.070711f}};
constexpr GlyphOutline kUpperK = {.family = &g_glyphFamilyCapitals,
                                  .contours = kKContours,
                                  .contourCount = 1,
                                  .capTu0 = 0.515,
                                  .level = kBackLevel070710,
                                  .levelRuns = kKRuns,
                                  .levelRunCount = 2};
static_assert(Glyph_VertexCount(kUpperK) == GLYPH_UPPER_K_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperK) == GLYPH_UPPER_K_INDEX_COUNT);

// L: a stem doubled below a slanting step, and a foot with an arched end.
constexpr GlyphPoint kLOuter[] = {
    {0.13367, 0.0}, {0.802, 0.0},   {0.874, 0.03},  {0.89856, 0.104}, {0.874, 0.18},  {0.805, 0.21},
    {0.524, 0.21},  {0.437, 0.23},  {0.421, 0.338}, {0.421, 0.54},    {0.411, 0.715}, {0.341, 0.812},
    {0.283, 0.875}, {0.218, 0.971}, {0.21, 1.144},  {0.21, 1.649},    {0.181, 1.728}, {0.106, 1.754769},
    {0.031, 1.726}, {0.0, 1.646},   {0.0, 0.15},    {0.033, 0.037},
};
constexpr GlyphContour kLContours[] = {{kLOuter, 22}};
constexpr GlyphOutline kUpperL = {
    .family = &g_glyphFamilyCapitals, .contours = kLContours, .contourCount = 1, .level = kBackLevel070710};
static_assert(Glyph_VertexCount(kUpperL) == GLYPH_UPPER_L_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kUpperL) == GLYPH_UPPER_L_INDEX_COUNT);

}  // namespace

const GlyphOutlineEntry g_glyphOutlinesUpperAToL[12] = {
    {'A', &kUpperA}, {'B', &kUpperB}, {'C', &kUpperC}, {'D', &kUpperD}, {'E', &kUpperE}, {'F', &kUpperF},
    {'G', &kUpperG}, {'H', &kUpperH}, {'I', &kUpperI}, {'J', &kUpperJ}, {'K', &kUpperK}, {'L', &kUpperL},
};

int Glyph_BuildUpperA(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperA, vertices, GLYPH_UPPER_A_VERTEX_COUNT, indices, GLYPH_UPPER_A_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperB(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperB, vertices, GLYPH_UPPER_B_VERTEX_COUNT, indices, GLYPH_UPPER_B_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperC(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperC, vertices, GLYPH_UPPER_C_VERTEX_COUNT, indices, GLYPH_UPPER_C_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperD(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperD, vertices, GLYPH_UPPER_D_VERTEX_COUNT, indices, GLYPH_UPPER_D_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperE(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperE, vertices, GLYPH_UPPER_E_VERTEX_COUNT, indices, GLYPH_UPPER_E_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperF(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperF, vertices, GLYPH_UPPER_F_VERTEX_COUNT, indices, GLYPH_UPPER_F_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperG(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperG, vertices, GLYPH_UPPER_G_VERTEX_COUNT, indices, GLYPH_UPPER_G_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperH(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperH, vertices, GLYPH_UPPER_H_VERTEX_COUNT, indices, GLYPH_UPPER_H_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperI(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperI, vertices, GLYPH_UPPER_I_VERTEX_COUNT, indices, GLYPH_UPPER_I_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperJ(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperJ, vertices, GLYPH_UPPER_J_VERTEX_COUNT, indices, GLYPH_UPPER_J_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperK(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperK, vertices, GLYPH_UPPER_K_VERTEX_COUNT, indices, GLYPH_UPPER_K_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildUpperL(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kUpperL, vertices, GLYPH_UPPER_L_VERTEX_COUNT, indices, GLYPH_UPPER_L_INDEX_COUNT, width);
    return 0;
}
