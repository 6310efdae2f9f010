// The small letters n to z of the 3D font. Each letter is its wall outline (font units, x from the
// letter's left edge, y above the baseline; the material on the left of each contour, point 0 at the
// contour's seam) and a few settings; the generator makes the bevelled solid and the builder frame
// centres it. The letters are drawn with one pen: single-weight uprights 0.180285 across, double-weight
// ones 0.360569, bars 0.185185 deep; x-height 1.135622, descenders to -0.743463.
#include "font/glyph_outlines.h"
#include "font/glyphs.h"

namespace {

// A chamfer quad on an upright or level edge faces two ways at once (toward the cap and across the
// wall). The front chamfer sweeps such a quad as a face (by x); the back chamfer sweeps it as the wall
// under it does, so the two orders share out between the letters' straight edges.
void SplitSmallLetterQuad(const GlyphQuad& quad, uint8_t tris[6]) {
    if (quad.band == GLYPH_BACK_BEVEL && (quad.outward[0] == 0.0 || quad.outward[1] == 0.0)) {
        GlyphQuad asWall = quad;
        asWall.band = GLYPH_WALL;
        Glyph_SplitQuadBySweep(asWall, tris);
        return;
    }
    Glyph_SplitQuadBySweep(quad, tris);
}

}  // namespace

// The small letters' constants, with the back chamfer split as above (a to m keep the plain sweep).
constexpr GlyphFamily g_glyphFamilySmallNZ = Glyph_FamilyWithSplit(g_glyphFamilySmall, SplitSmallLetterQuad);

namespace {

// The four levels as the letters store them, a few millionths lower in each group. p, q and r keep
// their front face at -0.170716 below 0.8 up and at -0.170717 above.
constexpr float kLevelsNO[4] = {-0.170715f, -0.100004f, -0.000004f, 0.070707f};
constexpr float kLevelsPQR[4] = {-0.170716f, -0.100006f, -0.000006f, 0.070705f};
constexpr float kFrontCapHigh = -0.170717f;
constexpr float kLevelsSTU[4] = {-0.170718f, -0.100008f, -0.000008f, 0.070703f};
constexpr float kLevelsVZ[4] = {-0.170720f, -0.100010f, -0.000010f, 0.070701f};

// n: a top bar along the x-height over two stems; the left stem stands on a flat foot and steps from
// double to single weight halfway up its inner side, the right stem ends in a half-round foot. Seam at the
// right end of the left foot's flat bottom.
constexpr GlyphPoint kNOuter[] = {
    {0.22471, 0.0}, {0.3266, 0.03743}, {0.360569, 0.14927}, {0.360569, 0.42}, {0.330569, 0.5},
    {0.210285, 0.64}, {0.180285, 0.72}, {0.180285, 0.890437}, {0.192285, 0.938437}, {0.240285, 0.950437},
    {0.591988, 0.950437}, {0.639988, 0.938437}, {0.651988, 0.890437}, {0.651988, 0.090143}, {0.67839, 0.026402},
    {0.742131, 0.0}, {0.805871, 0.026402}, {0.832273, 0.090143}, {0.832273, 0.985622}, {0.787273, 1.090622},
    {0.682273, 1.135622}, {0.15, 1.135622}, {0.045, 1.090622}, {0.0, 0.985622}, {0.0, 0.14927},
    {0.0335, 0.03743}, {0.13331, 0.0},
};
constexpr GlyphContour kNContours[] = {{kNOuter, 27}};
constexpr GlyphOutline kLowerN = {
    .family = &g_glyphFamilySmallNZ,
    .contours = kNContours,
    .contourCount = 1,
    .level = kLevelsNO};
static_assert(Glyph_VertexCount(kLowerN) == GLYPH_LOWER_N_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerN) == GLYPH_LOWER_N_INDEX_COUNT);

// o: a rounded box round a rounded counter. Seams where the straight right sides begin: below the top
// corner outside, above the bottom corner inside.
constexpr GlyphPoint kOOuter[] = {
    {1.034782, 0.985622}, {0.989782, 1.090622}, {0.884782, 1.135622}, {0.15, 1.135622}, {0.045, 1.090622},
    {0.0, 0.985622}, {0.0, 0.15}, {0.045, 0.045}, {0.15, 0.0}, {0.884782, 0.0},
    {0.989782, 0.045}, {1.034782, 0.15},
};
constexpr GlyphPoint kOCounter[] = {
    {0.854497, 0.245185}, {0.842497, 0.197185}, {0.794497, 0.185185}, {0.240285, 0.185185}, {0.192285, 0.197185},
    {0.180285, 0.245185}, {0.180285, 0.890437}, {0.192285, 0.938437}, {0.240285, 0.950437}, {0.794497, 0.950437},
    {0.842497, 0.938437}, {0.854497, 0.890437},
};
constexpr GlyphContour kOContours[] = {{kOOuter, 12}, {kOCounter, 12}};
constexpr GlyphOutline kLowerO = {
    .family = &g_glyphFamilySmallNZ,
    .contours = kOContours,
    .contourCount = 2,
    .level = kLevelsNO};
static_assert(Glyph_VertexCount(kLowerO) == GLYPH_LOWER_O_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerO) == GLYPH_LOWER_O_INDEX_COUNT);

// p: a bowl on a double-weight descender with a flat foot. Seams at the lower end of the descender's
// inner side and where the counter's right side begins.
constexpr GlyphPoint kPOuter[] = {
    {0.360569, -0.594193}, {0.360569, -0.06}, {0.372569, -0.012}, {0.420569, 0.0}, {0.753894, 0.0},
    {0.858894, 0.045}, {0.903894, 0.15}, {0.903894, 0.985622}, {0.858894, 1.090622}, {0.753894, 1.135622},
    {0.15, 1.135622}, {0.045, 1.090622}, {0.0, 0.985622}, {0.0, -0.594193}, {0.0335, -0.706033},
    {0.13331, -0.743463}, {0.22471, -0.743463}, {0.3266, -0.706033},
};
constexpr GlyphPoint kPCounter[] = {
    {0.723609, 0.245185}, {0.711609, 0.197185}, {0.663609, 0.185185}, {0.240285, 0.185185}, {0.192285, 0.197185},
    {0.180285, 0.245185}, {0.180285, 0.890437}, {0.192285, 0.938437}, {0.240285, 0.950437}, {0.663609, 0.950437},
    {0.711609, 0.938437}, {0.723609, 0.890437},
};
constexpr GlyphContour kPContours[] = {{kPOuter, 18}, {kPCounter, 12}};
constexpr GlyphLevelRun kPRuns[] = {
    {GLYPH_LEVEL_FRONT_CAP, 0, 7, 6, kFrontCapHigh},
    {GLYPH_LEVEL_FRONT_CAP, 1, 6, 6, kFrontCapHigh},
};
constexpr GlyphOutline kLowerP = {
    .family = &g_glyphFamilySmallNZ,
    .contours = kPContours,
    .contourCount = 2,
    .level = kLevelsPQR,
    .levelRuns = kPRuns,
    .levelRunCount = 2};
static_assert(Glyph_VertexCount(kLowerP) == GLYPH_LOWER_P_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerP) == GLYPH_LOWER_P_INDEX_COUNT);

// q: the bowl of p turned round, its right side stepping out by a slanted shoulder into the descender,
// whose inner side continues the counter's right side. Seams at the lower end of the descender's outer
// side and at the lower end of the counter's left side.
constexpr GlyphPoint kQOuter[] = {
    {1.084179, -0.594193}, {1.084179, 0.225092}, {1.072953, 0.275092}, {0.91512, 0.47}, {0.903894, 0.52},
    {0.903894, 0.985622}, {0.858894, 1.090622}, {0.753894, 1.135622}, {0.15, 1.135622}, {0.045, 1.090622},
    {0.0, 0.985622}, {0.0, 0.15}, {0.045, 0.045}, {0.15, 0.0}, {0.663609, 0.0},
    {0.711609, -0.012}, {0.723609, -0.06}, {0.723609, -0.594193}, {0.757579, -0.706033}, {0.859469, -0.743463},
    {0.950869, -0.743463}, {1.050679, -0.706033},
};
constexpr GlyphPoint kQCounter[] = {
    {0.180285, 0.245185}, {0.180285, 0.890437}, {0.192285, 0.938437}, {0.240285, 0.950437}, {0.663609, 0.950437},
    {0.711609, 0.938437}, {0.723609, 0.890437}, {0.723609, 0.245185}, {0.711609, 0.197185}, {0.663609, 0.185185},
    {0.240285, 0.185185}, {0.192285, 0.197185},
};
constexpr GlyphContour kQContours[] = {{kQOuter, 22}, {kQCounter, 12}};
constexpr GlyphLevelRun kQRuns[] = {
    {GLYPH_LEVEL_FRONT_CAP, 0, 5, 6, kFrontCapHigh},
    {GLYPH_LEVEL_FRONT_CAP, 1, 1, 6, kFrontCapHigh},
};
constexpr GlyphOutline kLowerQ = {
    .family = &g_glyphFamilySmallNZ,
    .contours = kQContours,
    .contourCount = 2,
    .level = kLevelsPQR,
    .levelRuns = kQRuns,
    .levelRunCount = 2};
static_assert(Glyph_VertexCount(kLowerQ) == GLYPH_LOWER_Q_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerQ) == GLYPH_LOWER_Q_INDEX_COUNT);

// r: the stepped stem of n under a top bar whose right end hangs down as a short hook. Seam at the top
// of the stem's outer side.
constexpr GlyphPoint kROuter[] = {
    {0.0, 0.985622}, {0.0, 0.14927}, {0.0335, 0.03743}, {0.13331, 0.0}, {0.22471, 0.0},
    {0.3266, 0.03743}, {0.360569, 0.14927}, {0.360569, 0.42}, {0.230285, 0.62}, {0.180285, 0.72},
    {0.180285, 0.890437}, {0.192285, 0.938437}, {0.240285, 0.950437}, {0.461097, 0.950437}, {0.509097, 0.938437},
    {0.521097, 0.890437}, {0.521097, 0.841764}, {0.547499, 0.778024}, {0.611239, 0.751622}, {0.67498, 0.778024},
    {0.701382, 0.841764}, {0.701382, 0.985622}, {0.656382, 1.090622}, {0.551382, 1.135622}, {0.15, 1.135622},
    {0.045, 1.090622},
};
constexpr GlyphContour kRContours[] = {{kROuter, 26}};
constexpr GlyphLevelRun kRRuns[] = {
    {GLYPH_LEVEL_FRONT_CAP, 0, 10, 17, kFrontCapHigh},
};
constexpr GlyphOutline kLowerR = {
    .family = &g_glyphFamilySmallNZ,
    .contours = kRContours,
    .contourCount = 1,
    .level = kLevelsPQR,
    .levelRuns = kRRuns,
    .levelRunCount = 1};
static_assert(Glyph_VertexCount(kLowerR) == GLYPH_LOWER_R_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerR) == GLYPH_LOWER_R_INDEX_COUNT);

// s: three bars joined by a single-weight stroke on the left and a double-weight one on the right; the
// top bar hooks down at its right end, the bottom bar up at its left end. Seam at the right end of the
// flat bottom.
constexpr GlyphPoint kSOuter[] = {
    {0.667455, 0.0}, {0.772455, 0.045}, {0.817455, 0.15}, {0.817455, 0.547192}, {0.781455, 0.631192},
    {0.697455, 0.667192}, {0.240285, 0.667192}, {0.192285, 0.679192}, {0.180285, 0.727192}, {0.180285, 0.890437},
    {0.192285, 0.938437}, {0.240285, 0.950437}, {0.57717, 0.950437}, {0.62517, 0.938437}, {0.63717, 0.890437},
    {0.63717, 0.79778}, {0.687312, 0.738022}, {0.767313, 0.738022}, {0.817455, 0.79778}, {0.817455, 0.985622},
    {0.772455, 1.090622}, {0.667455, 1.135622}, {0.15, 1.135622}, {0.045, 1.090622}, {0.0, 0.985622},
    {0.0, 0.602007}, {0.036, 0.518007}, {0.12, 0.482007}, {0.396886, 0.482007}, {0.444886, 0.470007},
    {0.456886, 0.422007}, {0.456886, 0.245185}, {0.444886, 0.197185}, {0.396886, 0.185185}, {0.240285, 0.185185},
    {0.192285, 0.197185}, {0.180285, 0.245185}, {0.180285, 0.329642}, {0.130142, 0.3894}, {0.050142, 0.3894},
    {0.0, 0.329642}, {0.0, 0.15}, {0.045, 0.045}, {0.15, 0.0},
};
constexpr GlyphContour kSContours[] = {{kSOuter, 44}};
constexpr GlyphOutline kLowerS = {
    .family = &g_glyphFamilySmallNZ,
    .contours = kSContours,
    .contourCount = 1,
    .level = kLevelsSTU};
static_assert(Glyph_VertexCount(kLowerS) == GLYPH_LOWER_S_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerS) == GLYPH_LOWER_S_INDEX_COUNT);

// t: a domed stem with a cross-bar hanging from the x-height, the right arm deeper and longer, and a foot
// ending in a pointed round end. Seam at the right end of the right arm's lower edge.
constexpr GlyphPoint kTOuter[] = {
    {0.49, 0.740722}, {0.554656, 0.778432}, {0.594616, 0.877157}, {0.594616, 0.999187}, {0.554656, 1.097912},
    {0.49, 1.135622}, {0.450285, 1.135622}, {0.402285, 1.147622}, {0.390285, 1.247005}, {0.363883, 1.310745},
    {0.300142, 1.337147}, {0.236402, 1.310745}, {0.21, 1.247005}, {0.198, 1.147622}, {0.15, 1.135622},
    {0.092592, 1.135622}, {0.02712, 1.108502}, {0.0, 1.043029}, {0.02712, 0.977557}, {0.092592, 0.950437},
    {0.15, 0.950437}, {0.198, 0.938437}, {0.21, 0.890437}, {0.21, 0.15}, {0.255, 0.045},
    {0.36, 0.0}, {0.597962, 0.0}, {0.643449, 0.023679}, {0.681622, 0.093984}, {0.641622, 0.163266},
    {0.596682, 0.185185}, {0.450285, 0.185185}, {0.402285, 0.197185}, {0.390285, 0.245185}, {0.390285, 0.680722},
    {0.402285, 0.728722}, {0.450285, 0.740722},
};
constexpr GlyphContour kTContours[] = {{kTOuter, 37}};
constexpr GlyphOutline kLowerT = {
    .family = &g_glyphFamilySmallNZ,
    .contours = kTContours,
    .contourCount = 1,
    .capTu0 = 0.51275,
    .level = kLevelsSTU};
static_assert(Glyph_VertexCount(kLowerT) == GLYPH_LOWER_T_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerT) == GLYPH_LOWER_T_INDEX_COUNT);

// u: two stems with curved tops on a bottom stroke; the left stem's inner side steps. Seam at the top of
// the left stem's outer side.
constexpr GlyphPoint kUOuter[] = {
    {0.0, 1.045071}, {0.0, 0.15}, {0.045, 0.045}, {0.15, 0.0}, {0.667455, 0.0},
    {0.772455, 0.045}, {0.817455, 0.15}, {0.817455, 1.045071}, {0.791018, 1.108897}, {0.727313, 1.135622},
    {0.663607, 1.108897}, {0.63717, 1.045071}, {0.63717, 0.245185}, {0.62517, 0.197185}, {0.57717, 0.185185},
    {0.420569, 0.185185}, {0.372569, 0.197185}, {0.360569, 0.245185}, {0.360569, 0.42}, {0.340569, 0.48},
    {0.270427, 0.57}, {0.200285, 0.66}, {0.180285, 0.72}, {0.180285, 1.045071}, {0.153848, 1.108897},
    {0.090143, 1.135622}, {0.026437, 1.108897},
};
constexpr GlyphContour kUContours[] = {{kUOuter, 27}};
constexpr GlyphOutline kLowerU = {
    .family = &g_glyphFamilySmallNZ,
    .contours = kUContours,
    .contourCount = 1,
    .level = kLevelsSTU};
static_assert(Glyph_VertexCount(kLowerU) == GLYPH_LOWER_U_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerU) == GLYPH_LOWER_U_INDEX_COUNT);

// v: a cup on a flat base; the left arm widens by a slanted step on its outer side, the right arm moves
// out by one. Seam at the top of the left arm's outer side.
constexpr GlyphPoint kVOuter[] = {
    {0.0, 1.015622}, {0.0, 0.72}, {0.026402, 0.645}, {0.090143, 0.57}, {0.153883, 0.495},
    {0.180285, 0.42}, {0.180285, 0.15}, {0.225285, 0.045}, {0.330285, 0.0}, {0.573608, 0.0},
    {0.678608, 0.045}, {0.723608, 0.15}, {0.723608, 0.42}, {0.75001, 0.495}, {0.81375, 0.57},
    {0.877491, 0.645}, {0.903893, 0.72}, {0.903893, 1.045479}, {0.877491, 1.10922}, {0.81375, 1.135622},
    {0.75001, 1.10922}, {0.723608, 1.045479}, {0.723608, 0.72}, {0.695449, 0.6575}, {0.627465, 0.595},
    {0.559482, 0.5325}, {0.531323, 0.47}, {0.543323, 0.42}, {0.543323, 0.276562}, {0.516559, 0.211949},
    {0.451946, 0.185185}, {0.387333, 0.211949}, {0.360569, 0.276562}, {0.360569, 1.015622}, {0.324569, 1.099622},
    {0.240569, 1.135622}, {0.12, 1.135622}, {0.036, 1.099622},
};
constexpr GlyphContour kVContours[] = {{kVOuter, 38}};
constexpr GlyphOutline kLowerV = {
    .family = &g_glyphFamilySmallNZ,
    .contours = kVContours,
    .contourCount = 1,
    .level = kLevelsVZ};
static_assert(Glyph_VertexCount(kLowerV) == GLYPH_LOWER_V_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerV) == GLYPH_LOWER_V_INDEX_COUNT);

// w: three stems with curved tops on a base bar; the left stem's inner side steps. Seam at the right end
// of the flat bottom.
constexpr GlyphPoint kWOuter[] = {
    {1.294748, 0.0}, {1.399748, 0.045}, {1.444748, 0.15}, {1.444748, 1.045071}, {1.418311, 1.108897},
    {1.354605, 1.135622}, {1.2909, 1.108897}, {1.264463, 1.045071}, {1.264463, 0.245185}, {1.252463, 0.197185},
    {1.204463, 0.185185}, {0.874963, 0.185185}, {0.826963, 0.197185}, {0.814963, 0.245185}, {0.814963, 1.045071},
    {0.788526, 1.108897}, {0.72482, 1.135622}, {0.661115, 1.108897}, {0.634678, 1.045071}, {0.634678, 0.245185},
    {0.622678, 0.197185}, {0.574678, 0.185185}, {0.420569, 0.185185}, {0.372569, 0.197185}, {0.360569, 0.245185},
    {0.360569, 0.42}, {0.340569, 0.48}, {0.270427, 0.57}, {0.200285, 0.66}, {0.180285, 0.72},
    {0.180285, 1.045071}, {0.153848, 1.108897}, {0.090143, 1.135622}, {0.026437, 1.108897}, {0.0, 1.045071},
    {0.0, 0.15}, {0.045, 0.045}, {0.15, 0.0},
};
constexpr GlyphContour kWContours[] = {{kWOuter, 38}};
constexpr GlyphOutline kLowerW = {
    .family = &g_glyphFamilySmallNZ,
    .contours = kWContours,
    .contourCount = 1,
    .level = kLevelsVZ};
static_assert(Glyph_VertexCount(kLowerW) == GLYPH_LOWER_W_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerW) == GLYPH_LOWER_W_INDEX_COUNT);

// x: a single-weight stroke from upper left to lower right crossed by one that widens into double-weight
// blocks; notches left and right of the crossing, curved crotches above and below. Seam at the upper end
// of the upper-left arm's lower edge.
constexpr GlyphPoint kXOuter[] = {
    {0.04963, 0.733272}, {0.232484, 0.568629}, {0.246599, 0.548841}, {0.231138, 0.530085}, {0.057651, 0.394542},
    {0.015181, 0.342096}, {0.0, 0.27634}, {0.0, 0.135284}, {0.040585, 0.040585}, {0.135284, 0.0},
    {0.225284, 0.0}, {0.319984, 0.040585}, {0.360569, 0.135284}, {0.360569, 0.318539}, {0.377409, 0.360218},
    {0.418475, 0.378502}, {0.460717, 0.363128}, {0.612374, 0.226575}, {0.627039, 0.206391}, {0.632226, 0.181986},
    {0.632226, 0.090551}, {0.658663, 0.026725}, {0.722368, 0.0}, {0.786074, 0.026725}, {0.812511, 0.090551},
    {0.812511, 0.235257}, {0.799543, 0.296267}, {0.762881, 0.346728}, {0.580027, 0.511371}, {0.565038, 0.53119},
    {0.581373, 0.549915}, {0.75486, 0.685458}, {0.79733, 0.737904}, {0.812511, 0.80366}, {0.812511, 1.000337},
    {0.771926, 1.095037}, {0.677226, 1.135622}, {0.587226, 1.135622}, {0.492527, 1.095037}, {0.451942, 1.000337},
    {0.451942, 0.761461}, {0.435102, 0.719782}, {0.394036, 0.701498}, {0.351794, 0.716872}, {0.200137, 0.853425},
    {0.185472, 0.873609}, {0.180285, 0.898014}, {0.180285, 1.045071}, {0.153848, 1.108897}, {0.090143, 1.135622},
    {0.026437, 1.108897}, {0.0, 1.045071}, {0.0, 0.844743}, {0.012968, 0.783733},
};
constexpr GlyphContour kXContours[] = {{kXOuter, 54}};
constexpr GlyphOutline kLowerX = {
    .family = &g_glyphFamilySmallNZ,
    .contours = kXContours,
    .contourCount = 1,
    .level = kLevelsVZ};
static_assert(Glyph_VertexCount(kLowerX) == GLYPH_LOWER_X_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerX) == GLYPH_LOWER_X_INDEX_COUNT);

// y: the bowl of u whose right stem runs on down as a double-weight descender with a flat foot. Seam at
// the top of the right side.
constexpr GlyphPoint kYOuter[] = {
    {0.903893, 1.045071}, {0.877456, 1.108897}, {0.81375, 1.135622}, {0.750045, 1.108897}, {0.723608, 1.045071},
    {0.723608, 0.245185}, {0.711608, 0.197185}, {0.663608, 0.185185}, {0.240285, 0.185185}, {0.192285, 0.197185},
    {0.180285, 0.245185}, {0.180285, 1.045071}, {0.153848, 1.108897}, {0.090143, 1.135622}, {0.026437, 1.108897},
    {0.0, 1.045071}, {0.0, 0.15}, {0.045, 0.045}, {0.15, 0.0}, {0.483324, 0.0},
    {0.531324, -0.012}, {0.543324, -0.06}, {0.543324, -0.594193}, {0.577293, -0.706033}, {0.679183, -0.743463},
    {0.770583, -0.743463}, {0.870393, -0.706033}, {0.903893, -0.594193},
};
constexpr GlyphContour kYContours[] = {{kYOuter, 28}};
constexpr GlyphOutline kLowerY = {
    .family = &g_glyphFamilySmallNZ,
    .contours = kYContours,
    .contourCount = 1,
    .level = kLevelsVZ};
static_assert(Glyph_VertexCount(kLowerY) == GLYPH_LOWER_Y_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerY) == GLYPH_LOWER_Y_INDEX_COUNT);

// z: two bars joined by a diagonal that is thicker below a level step, filling the lower left as a wedge;
// the top bar hooks down at its left end, the bottom bar up at its right end. Seam in the step.
constexpr GlyphPoint kZOuter[] = {
    {0.19228, 0.62}, {0.097783, 0.603338}, {0.018085, 0.506179}, {0.004628, 0.478892}, {0.0, 0.448821},
    {0.0, 0.15}, {0.045, 0.045}, {0.15, 0.0}, {0.753889, 0.0}, {0.858889, 0.045},
    {0.903889, 0.15}, {0.903889, 0.299258}, {0.877487, 0.362998}, {0.813747, 0.3894}, {0.750006, 0.362998},
    {0.723604, 0.299258}, {0.723604, 0.245185}, {0.711604, 0.197185}, {0.663604, 0.185185}, {0.362064, 0.185185},
    {0.308881, 0.205423}, {0.282605, 0.255898}, {0.296532, 0.311071}, {0.697596, 0.88385}, {0.72545, 0.994197},
    {0.672899, 1.095146}, {0.566532, 1.135622}, {0.15, 1.135622}, {0.045, 1.090622}, {0.0, 0.985622},
    {0.0, 0.828164}, {0.026402, 0.764424}, {0.090143, 0.738022}, {0.153883, 0.764424}, {0.180285, 0.828164},
    {0.180285, 0.890437}, {0.192285, 0.938437}, {0.240285, 0.950437}, {0.364473, 0.950437}, {0.417657, 0.930199},
    {0.443932, 0.879724}, {0.430006, 0.824551}, {0.286777, 0.62},
};
constexpr GlyphContour kZContours[] = {{kZOuter, 43}};
constexpr GlyphOutline kLowerZ = {
    .family = &g_glyphFamilySmallNZ,
    .contours = kZContours,
    .contourCount = 1,
    .level = kLevelsVZ};
static_assert(Glyph_VertexCount(kLowerZ) == GLYPH_LOWER_Z_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kLowerZ) == GLYPH_LOWER_Z_INDEX_COUNT);

}  // namespace

const GlyphOutlineEntry g_glyphOutlinesLowerNToZ[13] = {
    {'n', &kLowerN}, {'o', &kLowerO}, {'p', &kLowerP}, {'q', &kLowerQ}, {'r', &kLowerR}, {'s', &kLowerS}, {'t', &kLowerT},
    {'u', &kLowerU}, {'v', &kLowerV}, {'w', &kLowerW}, {'x', &kLowerX}, {'y', &kLowerY}, {'z', &kLowerZ},
};

int Glyph_BuildLowerN(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerN, vertices, GLYPH_LOWER_N_VERTEX_COUNT, indices, GLYPH_LOWER_N_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerO(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerO, vertices, GLYPH_LOWER_O_VERTEX_COUNT, indices, GLYPH_LOWER_O_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerP(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerP, vertices, GLYPH_LOWER_P_VERTEX_COUNT, indices, GLYPH_LOWER_P_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerQ(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerQ, vertices, GLYPH_LOWER_Q_VERTEX_COUNT, indices, GLYPH_LOWER_Q_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerR(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerR, vertices, GLYPH_LOWER_R_VERTEX_COUNT, indices, GLYPH_LOWER_R_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerS(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerS, vertices, GLYPH_LOWER_S_VERTEX_COUNT, indices, GLYPH_LOWER_S_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerT(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerT, vertices, GLYPH_LOWER_T_VERTEX_COUNT, indices, GLYPH_LOWER_T_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerU(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerU, vertices, GLYPH_LOWER_U_VERTEX_COUNT, indices, GLYPH_LOWER_U_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerV(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerV, vertices, GLYPH_LOWER_V_VERTEX_COUNT, indices, GLYPH_LOWER_V_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerW(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerW, vertices, GLYPH_LOWER_W_VERTEX_COUNT, indices, GLYPH_LOWER_W_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerX(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerX, vertices, GLYPH_LOWER_X_VERTEX_COUNT, indices, GLYPH_LOWER_X_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerY(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerY, vertices, GLYPH_LOWER_Y_VERTEX_COUNT, indices, GLYPH_LOWER_Y_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildLowerZ(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kLowerZ, vertices, GLYPH_LOWER_Z_VERTEX_COUNT, indices, GLYPH_LOWER_Z_INDEX_COUNT, width);
    return 0;
}
