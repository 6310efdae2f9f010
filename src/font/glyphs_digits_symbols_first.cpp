// The digits 0 to 9 and the first eight symbols of the 3D font (backquote ~ ! @ # $ % ^). Each glyph
// is its wall outline (font units: x from the glyph's middle, y above the baseline; the material on
// the left of each contour; point 0 at the contour's seam, or just past where a seamless counter's
// texture starts) and a few settings; the generator makes the bevelled solid and the builder frame
// centres it. The outermost points sit at exactly -w/2 and +w/2, so the stored width is exact.
//
// The digits share one system of strokes: bars 0.2097 high, stems 0.2099 wide (doubled to 0.4198 where
// a digit needs weight), corners cut by one point, free bar ends a half turn of four segments.
#include "font/glyph_outlines.h"
#include "font/glyphs.h"

namespace {

// Texture map and levels of the digits: tu 0.51575 + 0.303686 x, tv 0.5 + 0.2754 y; the four levels
// lie a hair nearer the viewer than the capitals'.
const GlyphFamily g_glyphFamilyDigits = {
    0.303686,
    0.2754,
    0.51575,
    0.5,
    {-0.17072f, -0.10001f, -0.00001f, 0.07070f},
    GLYPH_TIES_LOWER_FIRST,
    GLYPH_TIES_UPPER_FIRST,
    true,
    nullptr,
};

// The symbols of the first group: tu 0.51575 + 0.300184 x, tv 0.5 + 0.276546 y; the levels lie a hair
// further from the viewer than the capitals'.
const GlyphFamily g_glyphFamilySymbols1 = {
    0.300184,
    0.276546,
    0.51575,
    0.5,
    {-0.170708f, -0.099998f, 0.000002f, 0.070713f},
    GLYPH_TIES_LOWER_FIRST,
    GLYPH_TIES_UPPER_FIRST,
    true,
    nullptr,
};

constexpr float kLevelsDigit0[4] = {-0.170726f, -0.100015f, -0.000015f, 0.070695f};

// 0: a squared ring, each corner cut by one point. Seam at the lower end of the left side; the
// counter starts inside its bottom edge and has none.
constexpr GlyphPoint kDigit0Outer[] = {
    {-0.4704705, 0.1498}, {-0.4371, 0.0374},   {-0.3371, 0.0},      {0.3371, 0.0},
    {0.4371, 0.0374},     {0.4704705, 0.1498}, {0.4704705, 1.6068}, {0.4371, 1.7191},
    {0.3371, 1.7565},     {-0.3371, 1.7565},   {-0.4371, 1.7191},   {-0.4704705, 1.6068},
};
constexpr GlyphPoint kDigit0Counter[] = {
    {-0.1271, 0.2097}, {-0.2272, 0.2471}, {-0.2605, 0.3595}, {-0.2605, 1.3971},
    {-0.2272, 1.5094}, {-0.1271, 1.5468}, {0.1271, 1.5468},  {0.2272, 1.5094},
    {0.2605, 1.3971},  {0.2605, 0.3595},  {0.2272, 0.2471},  {0.1271, 0.2097},
};
constexpr GlyphContour kDigit0Contours[] = {{kDigit0Outer, 12},
                                            {kDigit0Counter, 12, GLYPH_SEAMLESS_ORIGIN, 0.2872}};
constexpr GlyphOutline kDigit0 = {
    .family = &g_glyphFamilyDigits, .contours = kDigit0Contours, .contourCount = 2, .level = kLevelsDigit0};
static_assert(Glyph_VertexCount(kDigit0) == GLYPH_DIGIT_0_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kDigit0) == GLYPH_DIGIT_0_INDEX_COUNT);

// 1: a stem with a flag-like rounded top and a foot widened by an S to double weight.
constexpr GlyphPoint kDigit1Outer[] = {
    {0.209921, 0.1498}, {0.209921, 0.5392}, {0.1951, 0.7217},    {0.1309, 0.8115},    {0.0716, 0.8742},
    {0.0124, 0.9668},   {0.0, 1.1438},      {0.0, 1.6476},       {-0.017, 1.704},     {-0.06, 1.742},
    {-0.126, 1.7525},   {-0.186, 1.712},    {-0.209921, 1.6449}, {-0.209921, 0.1498}, {-0.176, 0.0374},
    {-0.0741, 0.0},     {0.0741, 0.0},      {0.176, 0.0374},
};
constexpr GlyphContour kDigit1Contours[] = {{kDigit1Outer, 18}};
constexpr GlyphOutline kDigit1 = {
    .family = &g_glyphFamilyDigits, .contours = kDigit1Contours, .contourCount = 1, .capTu0 = 0.62525};
static_assert(Glyph_VertexCount(kDigit1) == GLYPH_DIGIT_1_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kDigit1) == GLYPH_DIGIT_1_INDEX_COUNT);

// 2: top bar with a round left end, right stroke, middle bar, a solid lower-left block and a bottom
// bar with a round right end.
constexpr GlyphPoint kDigit2Outer[] = {
    {0.3507, 1.6068},  {0.3174, 1.7191},    {0.2173, 1.7565},    {-0.3816, 1.7565}, {-0.4558, 1.7258},
    {-0.4865, 1.6517}, {-0.4558, 1.5775},   {-0.3816, 1.5468},   {0.0358, 1.5468},  {0.1146, 1.5168},
    {0.1408, 1.4268},  {0.1408, 1.1195},    {0.1146, 1.0295},    {0.0358, 0.9995},  {-0.3556, 0.9995},
    {-0.4556, 0.9621}, {-0.488991, 0.8498}, {-0.488991, 0.1498}, {-0.4556, 0.0374}, {-0.3556, 0.0},
    {0.3841, 0.0},     {0.4583, 0.0307},    {0.488991, 0.1048},  {0.4583, 0.179},   {0.3841, 0.2097},
    {0.0778, 0.2097},  {-0.0009, 0.2397},   {-0.0272, 0.3297},   {-0.0272, 0.6698}, {-0.0009, 0.7598},
    {0.0778, 0.7898},  {0.2173, 0.7898},    {0.3174, 0.8273},    {0.3507, 0.9396},
};
constexpr GlyphContour kDigit2Contours[] = {{kDigit2Outer, 34}};
constexpr GlyphOutline kDigit2 = {
    .family = &g_glyphFamilyDigits, .contours = kDigit2Contours, .contourCount = 1};
static_assert(Glyph_VertexCount(kDigit2) == GLYPH_DIGIT_2_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kDigit2) == GLYPH_DIGIT_2_INDEX_COUNT);

// 3: three bars with round left ends on one right stroke, doubled below the middle bar.
constexpr GlyphPoint kDigit3Outer[] = {
    {-0.0123, 0.7026}, {-0.0123, 0.3377},    {-0.0386, 0.2417},    {-0.1173, 0.2097}, {-0.3087, 0.2097},
    {-0.3816, 0.1783}, {-0.4074935, 0.1034}, {-0.3816, 0.0314},    {-0.3062, 0.0},    {0.2741, 0.0},
    {0.3741, 0.0374},  {0.4074935, 0.1498},  {0.4074935, 1.6068},  {0.3741, 1.7191},  {0.2741, 1.7565},
    {-0.3062, 1.7565}, {-0.3816, 1.7252},    {-0.4074935, 1.6531}, {-0.3816, 1.5782}, {-0.3087, 1.5468},
    {0.0926, 1.5468},  {0.1714, 1.5168},     {0.1976, 1.4268},     {0.1976, 1.1195},  {0.1714, 1.0295},
    {0.0926, 0.9995},  {-0.1371, 0.9995},    {-0.2113, 0.9688},    {-0.242, 0.8946},  {-0.2113, 0.8205},
    {-0.1371, 0.7898}, {-0.0309, 0.7775},
};
constexpr GlyphContour kDigit3Contours[] = {{kDigit3Outer, 32}};
constexpr GlyphOutline kDigit3 = {
    .family = &g_glyphFamilyDigits, .contours = kDigit3Contours, .contourCount = 1};
static_assert(Glyph_VertexCount(kDigit3) == GLYPH_DIGIT_3_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kDigit3) == GLYPH_DIGIT_3_INDEX_COUNT);

// 4: a closed frame whose bottom bar runs on as a pointed crossbar, and a double-weight stem. The
// counter's bottom steps up a little right of the stem's left side; it carries its own seam.
constexpr GlyphPoint kDigit4Outer[] = {
    {0.4445, 0.7925},    {0.3786, 0.7925},   {0.3298, 0.815},   {0.3136, 0.8825},  {0.3136, 1.6068},
    {0.2802, 1.7191},    {0.1802, 1.7565},   {-0.3902, 1.7565}, {-0.4902, 1.7191}, {-0.523571, 1.6068},
    {-0.523571, 0.7299}, {-0.4902, 0.6176},  {-0.3902, 0.5801}, {-0.2112, 0.5801}, {-0.1325, 0.5501},
    {-0.1062, 0.4601},   {-0.1062, 0.1498},  {-0.0728, 0.0374}, {0.0272, 0.0},     {0.1802, 0.0},
    {0.2802, 0.0374},    {0.3136, 0.1498},   {0.3136, 0.4601},  {0.3298, 0.5501},  {0.3786, 0.5801},
    {0.4445, 0.5801},    {0.523571, 0.6876},
};
constexpr GlyphPoint kDigit4Counter[] = {
    {-0.105, 0.7925},  {-0.105, 0.7898},  {-0.2136, 0.7898}, {-0.2886, 0.8173}, {-0.3136, 0.8998},
    {-0.3136, 1.4368}, {-0.2886, 1.5193}, {-0.2136, 1.5468}, {0.0037, 1.5468},  {0.0787, 1.5193},
    {0.1037, 1.4368},  {0.1037, 0.9025},  {0.0787, 0.82},    {0.0037, 0.7925},
};
constexpr GlyphContour kDigit4Contours[] = {{kDigit4Outer, 27}, {kDigit4Counter, 14}};
constexpr GlyphOutline kDigit4 = {
    .family = &g_glyphFamilyDigits, .contours = kDigit4Contours, .contourCount = 2};
static_assert(Glyph_VertexCount(kDigit4) == GLYPH_DIGIT_4_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kDigit4) == GLYPH_DIGIT_4_INDEX_COUNT);

// 5: top bar with a round right end, upper-left stroke, a bowl open to the left whose right side is
// doubled, and a bottom bar with a round left end.
constexpr GlyphPoint kDigit5Outer[] = {
    {-0.347, 1.6068},  {-0.347, 0.9396},  {-0.3136, 0.8273},   {-0.2136, 0.7898},  {-0.0766, 0.7898},
    {0.0022, 0.7598},  {0.0284, 0.6698},  {0.0284, 0.3297},    {0.0022, 0.2397},   {-0.0766, 0.2097},
    {-0.3433, 0.2097}, {-0.4175, 0.179},  {-0.448242, 0.1048}, {-0.4175, 0.0307},  {-0.3433, 0.0},
    {0.3148, 0.0},     {0.4149, 0.0374},  {0.448242, 0.1498},  {0.448242, 0.8497}, {0.4149, 0.9621},
    {0.3148, 0.9995},  {-0.0321, 0.9995}, {-0.1109, 1.0295},   {-0.1371, 1.1195},  {-0.1371, 1.4268},
    {-0.1109, 1.5168}, {-0.0321, 1.5468}, {0.2668, 1.5468},    {0.341, 1.5775},    {0.3717, 1.6517},
    {0.341, 1.7258},   {0.2668, 1.7565},  {-0.2136, 1.7565},   {-0.3062, 1.7116},
};
constexpr GlyphContour kDigit5Contours[] = {{kDigit5Outer, 34}};
constexpr GlyphOutline kDigit5 = {
    .family = &g_glyphFamilyDigits, .contours = kDigit5Contours, .contourCount = 1};
static_assert(Glyph_VertexCount(kDigit5) == GLYPH_DIGIT_5_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kDigit5) == GLYPH_DIGIT_5_INDEX_COUNT);

// 6: a full-height left stroke, a top arm with a round end and a bowl whose counter sits right of a
// doubled left side. The counter starts inside its bottom edge.
constexpr GlyphPoint kDigit6Outer[] = {
    {0.4729405, 0.1498}, {0.4729405, 0.8497}, {0.4396, 0.9621},     {0.3395, 0.9995},     {-0.158, 0.9995},
    {-0.2368, 1.031},    {-0.263, 1.1254},    {-0.263, 1.4291},     {-0.2368, 1.5174},    {-0.158, 1.5468},
    {0.1705, 1.5468},    {0.2447, 1.5775},    {0.2754, 1.6517},     {0.2447, 1.7258},     {0.1705, 1.7565},
    {-0.3395, 1.7565},   {-0.4396, 1.7191},   {-0.4729405, 1.6068}, {-0.4729405, 0.1498}, {-0.4396, 0.0374},
    {-0.3395, 0.0},      {0.3395, 0.0},       {0.4396, 0.0374},
};
constexpr GlyphPoint kDigit6Counter[] = {
    {0.1149, 0.2107},  {0.0469, 0.2103}, {-0.0281, 0.2373}, {-0.0531, 0.3197}, {-0.0531, 0.6825},
    {-0.0281, 0.7648}, {0.0469, 0.7917}, {0.095, 0.7913},   {0.163, 0.7918},   {0.238, 0.7648},
    {0.263, 0.6825},   {0.263, 0.3197},  {0.238, 0.2374},   {0.163, 0.2104},
};
constexpr GlyphContour kDigit6Contours[] = {{kDigit6Outer, 23},
                                            {kDigit6Counter, 14, GLYPH_SEAMLESS_ORIGIN, 0.5000}};
constexpr GlyphOutline kDigit6 = {
    .family = &g_glyphFamilyDigits, .contours = kDigit6Contours, .contourCount = 2};
static_assert(Glyph_VertexCount(kDigit6) == GLYPH_DIGIT_6_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kDigit6) == GLYPH_DIGIT_6_INDEX_COUNT);

// 7: a top bar with a round left end and a right stroke that bends out to a double-weight foot.
constexpr GlyphPoint kDigit7Outer[] = {
    {0.021, 0.1523},    {0.0556, 0.0381},   {0.1593, 0.0},     {0.305, 0.0},      {0.4069, 0.0368},
    {0.440834, 0.1471}, {0.440834, 1.6068}, {0.4075, 1.7191},  {0.3074, 1.7565},  {-0.3333, 1.7565},
    {-0.4093, 1.725},   {-0.440834, 1.649}, {-0.4093, 1.5729}, {-0.3333, 1.5414}, {0.1259, 1.5414},
    {0.2046, 1.5122},   {0.2309, 1.4245},   {0.2309, 1.1418},  {0.221, 0.9977},   {0.1568, 0.8862},
    {0.1, 0.8101},      {0.0309, 0.7055},   {0.021, 0.6062},
};
constexpr GlyphContour kDigit7Contours[] = {{kDigit7Outer, 23}};
constexpr GlyphOutline kDigit7 = {
    .family = &g_glyphFamilyDigits, .contours = kDigit7Contours, .contourCount = 1};
static_assert(Glyph_VertexCount(kDigit7) == GLYPH_DIGIT_7_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kDigit7) == GLYPH_DIGIT_7_INDEX_COUNT);

// 8: the 0's outline (0.000008 narrower) round a full-width upper counter and a narrower lower one
// set to the right; neither counter has a seam.
constexpr GlyphPoint kDigit8Outer[] = {
    {-0.4704665, 0.1498}, {-0.4371, 0.0374},   {-0.3371, 0.0},      {0.3371, 0.0},
    {0.4371, 0.0374},     {0.4704665, 0.1498}, {0.4704665, 1.6068}, {0.4371, 1.7191},
    {0.3371, 1.7565},     {-0.3371, 1.7565},   {-0.4371, 1.7191},   {-0.4704665, 1.6068},
};
constexpr GlyphPoint kDigit8LowerCounter[] = {
    {0.2606, 0.3197},  {0.2356, 0.2374},  {0.1606, 0.2104},  {0.115, 0.2107},  {0.0494, 0.2103},
    {-0.0256, 0.2374}, {-0.0506, 0.3197}, {-0.0506, 0.6825}, {-0.0256, 0.765}, {0.0494, 0.7925},
    {0.1606, 0.7925},  {0.2356, 0.765},   {0.2606, 0.6825},
};
constexpr GlyphPoint kDigit8UpperCounter[] = {
    {-0.1271, 1.0022}, {-0.2272, 1.0396}, {-0.2605, 1.152}, {-0.2605, 1.3971},
    {-0.2272, 1.5094}, {-0.1271, 1.5468}, {0.1272, 1.5468}, {0.2273, 1.5094},
    {0.2606, 1.3971},  {0.2606, 1.152},   {0.2273, 1.0396}, {0.1272, 1.0022},
};
constexpr GlyphContour kDigit8Contours[] = {{kDigit8Outer, 12},
                                            {kDigit8LowerCounter, 13, GLYPH_SEAMLESS_ORIGIN, 0.3423},
                                            {kDigit8UpperCounter, 12, GLYPH_SEAMLESS_ORIGIN, 0.2875}};
constexpr GlyphOutline kDigit8 = {
    .family = &g_glyphFamilyDigits, .contours = kDigit8Contours, .contourCount = 3};
static_assert(Glyph_VertexCount(kDigit8) == GLYPH_DIGIT_8_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kDigit8) == GLYPH_DIGIT_8_INDEX_COUNT);

// 9: the 0's top half on a double-weight stem down the right side; the counter is the 8's upper one.
constexpr GlyphPoint kDigit9Outer[] = {
    {0.4704705, 0.1498}, {0.4704705, 1.6068},  {0.4371, 1.7191},     {0.3371, 1.7565}, {-0.3371, 1.7565},
    {-0.4371, 1.7191},   {-0.4704705, 1.6068}, {-0.4704705, 0.9395}, {-0.4297, 0.832}, {-0.3258, 0.7898},
    {-0.1865, 0.7898},   {-0.1161, 0.7911},    {-0.0556, 0.7925},    {0.0247, 0.7775}, {0.0506, 0.7026},
    {0.0506, 0.1498},    {0.0839, 0.0374},     {0.184, 0.0},         {0.3346, 0.0},    {0.4365, 0.0374},
};
constexpr GlyphPoint kDigit9Counter[] = {
    {-0.1271, 1.0022}, {-0.2272, 1.0396}, {-0.2605, 1.152}, {-0.2605, 1.3971},
    {-0.2272, 1.5094}, {-0.1271, 1.5468}, {0.1272, 1.5468}, {0.2273, 1.5094},
    {0.2606, 1.3971},  {0.2606, 1.152},   {0.2273, 1.0396}, {0.1272, 1.0022},
};
constexpr GlyphContour kDigit9Contours[] = {{kDigit9Outer, 20},
                                            {kDigit9Counter, 12, GLYPH_SEAMLESS_ORIGIN, 0.2875}};
constexpr GlyphOutline kDigit9 = {
    .family = &g_glyphFamilyDigits, .contours = kDigit9Contours, .contourCount = 2};
static_assert(Glyph_VertexCount(kDigit9) == GLYPH_DIGIT_9_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kDigit9) == GLYPH_DIGIT_9_INDEX_COUNT);

// Backquote: one stroke slanting down to the right, a round end of five segments above, of four below.
constexpr GlyphPoint kBackquoteOuter[] = {
    {0.0412, 1.3126}, {0.0987, 1.2936},    {0.161, 1.319},    {0.188633, 1.3913},
    {0.1524, 1.469},  {-0.0425, 1.6075},   {-0.0987, 1.6299}, {-0.152, 1.608},
    {-0.183, 1.57},   {-0.188633, 1.5296}, {-0.1536, 1.451},
};
constexpr GlyphContour kBackquoteContours[] = {{kBackquoteOuter, 11}};
constexpr GlyphOutline kBackquote = {
    .family = &g_glyphFamilySymbols1, .contours = kBackquoteContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kBackquote) == GLYPH_BACKQUOTE_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kBackquote) == GLYPH_BACKQUOTE_INDEX_COUNT);

// Tilde: a zig-zag of three strokes, crest and trough cut by two points, sharp inner corners.
constexpr GlyphPoint kTildeOuter[] = {
    {0.2011, 1.6076},  {0.14, 1.5777},    {0.0837, 1.5377},  {0.02, 1.576},       {-0.0587, 1.6272},
    {-0.108, 1.6139},  {-0.3028, 1.4755}, {-0.335, 1.43},    {-0.3485355, 1.365}, {-0.28, 1.2936},
    {-0.2011, 1.3159}, {-0.14, 1.3458},   {-0.0837, 1.3858}, {-0.02, 1.3475},     {0.0562, 1.2936},
    {0.108, 1.3096},   {0.3028, 1.448},   {0.335, 1.495},    {0.3485355, 1.56},   {0.28, 1.6299},
};
constexpr GlyphContour kTildeContours[] = {{kTildeOuter, 20}};
constexpr GlyphOutline kTilde = {
    .family = &g_glyphFamilySymbols1, .contours = kTildeContours, .contourCount = 1, .capTu0 = 0.5195};
static_assert(Glyph_VertexCount(kTilde) == GLYPH_TILDE_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kTilde) == GLYPH_TILDE_INDEX_COUNT);

// Exclamation mark: a bar with an arched top swelling to a double-width foot, and an octagonal dot.
constexpr GlyphPoint kExclamationBar[] = {
    {-0.212371, 0.5668}, {-0.1712, 0.4624},   {-0.075, 0.4177}, {0.0775, 0.4177},  {0.1719, 0.4624},
    {0.212371, 0.5668},  {0.212371, 0.6482},  {0.1974, 0.7933}, {0.1324, 0.876},   {0.0749, 0.9411},
    {0.0125, 1.0333},    {0.0, 1.2069},       {0.0, 1.6403},    {-0.0311, 1.7154}, {-0.1062, 1.7465},
    {-0.1813, 1.7154},   {-0.212371, 1.6403},
};
constexpr GlyphPoint kExclamationDot[] = {
    {0.0062, 0.2332}, {-0.077, 0.199},  {-0.1074, 0.1166}, {-0.077, 0.0342},
    {-0.0012, 0.0},   {0.0745, 0.0342}, {0.1049, 0.1166},  {0.0745, 0.199},
};
constexpr GlyphContour kExclamationContours[] = {{kExclamationBar, 17}, {kExclamationDot, 8}};
constexpr GlyphOutline kExclamation = {
    .family = &g_glyphFamilySymbols1, .contours = kExclamationContours, .contourCount = 2, .capTu0 = 0.515};
static_assert(Glyph_VertexCount(kExclamation) == GLYPH_EXCLAMATION_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kExclamation) == GLYPH_EXCLAMATION_INDEX_COUNT);

// At sign: a square spiral. The frame runs from a tail under the bowl round the left, top and right
// and turns through a U into the bowl, whose counter is a slot.
constexpr GlyphPoint kAtOuter[] = {
    {0.6346, -0.1817},  {-0.4697, -0.1817}, {-0.5297, -0.1617},   {-0.5497, -0.1017},    {-0.5497, 0.8665},
    {-0.5297, 0.9265},  {-0.4697, 0.9465},  {0.4672, 0.9465},     {0.5272, 0.9265},      {0.5472, 0.8665},
    {0.5472, 0.2756},   {0.5205, 0.2111},   {0.456, 0.1844},      {0.3915, 0.2111},      {0.3648, 0.2756},
    {0.3648, 0.6621},   {0.3398, 0.7371},   {0.2648, 0.7621},     {-0.2673, 0.7621},     {-0.3423, 0.7371},
    {-0.3673, 0.6621},  {-0.3673, 0.1},     {-0.3423, 0.025},     {-0.2673, 0.0},        {0.6296, 0.0},
    {0.7046, 0.025},    {0.7296, 0.1},      {0.7296, 1.0136},     {0.6996, 1.1036},      {0.6096, 1.1336},
    {-0.6121, 1.1336},  {-0.7021, 1.1036},  {-0.7320535, 1.0136}, {-0.7320535, -0.2515}, {-0.7021, -0.3415},
    {-0.6121, -0.3715}, {0.6346, -0.3715},  {0.7035, -0.3437},    {0.7320535, -0.2766},  {0.7035, -0.2095},
};
constexpr GlyphPoint kAtCounter[] = {
    {0.1824, 0.2868},  {0.1553, 0.2163}, {0.09, 0.1871}, {0.0246, 0.2163}, {-0.0025, 0.2868},
    {-0.0025, 0.4753}, {0.0246, 0.5457}, {0.09, 0.5749}, {0.1553, 0.5457}, {0.1824, 0.4753},
};
constexpr GlyphContour kAtContours[] = {{kAtOuter, 40}, {kAtCounter, 10}};
constexpr GlyphOutline kAt = {
    .family = &g_glyphFamilySymbols1, .contours = kAtContours, .contourCount = 2, .capTu0 = 0.5};
static_assert(Glyph_VertexCount(kAt) == GLYPH_AT_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kAt) == GLYPH_AT_INDEX_COUNT);

// Number sign: two bars crossed by two strokes leaning at 60.3 degrees, every free end a half turn,
// every inside corner softened (three points where it is sharp, two where it is blunt).
constexpr GlyphPoint kHashOuter[] = {
    {-0.7069, 0.4177}, {-0.8513, 0.1645}, {-0.8658, 0.11},    {-0.8336, 0.0322}, {-0.7558, 0.0},
    {-0.6603, 0.0555}, {-0.4466, 0.4301}, {-0.3419, 0.4909},  {-0.1271, 0.4909}, {-0.083, 0.4701},
    {-0.0868, 0.4214}, {-0.2317, 0.1672}, {-0.2462, 0.1127},  {-0.214, 0.0349},  {-0.1362, 0.0027},
    {-0.0407, 0.0582}, {0.1665, 0.4214},  {0.2183, 0.4701},   {0.2862, 0.4909},  {0.6542, 0.4909},
    {0.7357, 0.5247},  {0.7695, 0.6061},  {0.7357, 0.6876},   {0.6542, 0.7214},  {0.4176, 0.7214},
    {0.3735, 0.7422},  {0.3773, 0.7909},  {0.4929, 0.9936},   {0.5446, 1.0423},  {0.6125, 1.0631},
    {0.9816, 1.0631},  {1.0631, 1.0969},  {1.096828, 1.1784}, {1.0631, 1.2598},  {0.9816, 1.2936},
    {0.744, 1.2936},   {0.6999, 1.3144},  {0.7036, 1.3631},   {0.8285, 1.582},   {0.843, 1.6365},
    {0.8107, 1.7143},  {0.733, 1.7465},   {0.6374, 1.691},    {0.4454, 1.3544},  {0.3407, 1.2936},
    {0.1259, 1.2936},  {0.0818, 1.3144},  {0.0856, 1.3631},   {0.2104, 1.582},   {0.2249, 1.6365},
    {0.1927, 1.7143},  {0.1149, 1.7465},  {0.0194, 1.691},    {-0.1677, 1.3631}, {-0.2194, 1.3144},
    {-0.2873, 1.2936}, {-0.6492, 1.2936}, {-0.7307, 1.2598},  {-0.7645, 1.1784}, {-0.7307, 1.0969},
    {-0.6492, 1.0631}, {-0.4188, 1.0631}, {-0.3747, 1.0423},  {-0.3784, 0.9936}, {-0.4941, 0.7909},
    {-0.5458, 0.7422}, {-0.6137, 0.7214}, {-0.9816, 0.7214},  {-1.0631, 0.6876}, {-1.096828, 0.6061},
    {-1.0631, 0.5247}, {-0.9816, 0.4909}, {-0.7452, 0.4909},  {-0.7017, 0.4689},
};
constexpr GlyphPoint kHashCounter[] = {
    {-0.2124, 0.7214}, {-0.2601, 0.7332}, {-0.2467, 0.7805}, {-0.1252, 0.9936},
    {-0.0734, 1.0423}, {-0.0055, 1.0631}, {0.2113, 1.0631},  {0.2589, 1.0513},
    {0.2456, 1.004},   {0.119, 0.7822},   {0.0144, 0.7214},
};
constexpr GlyphContour kHashContours[] = {{kHashOuter, 74}, {kHashCounter, 11}};
constexpr GlyphOutline kHash = {
    .family = &g_glyphFamilySymbols1, .contours = kHashContours, .contourCount = 2, .capTu0 = 0.515};
static_assert(Glyph_VertexCount(kHash) == GLYPH_HASH_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kHash) == GLYPH_HASH_INDEX_COUNT);

// Dollar sign: a squared S crossed by a bar with round ends; the S's counters are closed by the bar.
constexpr GlyphPoint kDollarOuter[] = {
    {0.361, 1.2782},    {0.3921, 1.2031},    {0.4672, 1.172},     {0.5423, 1.2031},    {0.5734, 1.2782},
    {0.5734, 1.6465},   {0.5484, 1.7215},    {0.4734, 1.7465},    {0.1537, 1.7465},    {0.0937, 1.7665},
    {0.0737, 1.8265},   {0.0737, 1.9034},    {0.0426, 1.9785},    {-0.0325, 2.0096},   {-0.1076, 1.9785},
    {-0.1387, 1.9034},  {-0.1387, 1.8265},   {-0.1587, 1.7665},   {-0.2187, 1.7465},   {-0.4759, 1.7465},
    {-0.5509, 1.7215},  {-0.575894, 1.6465}, {-0.575894, 0.8865}, {-0.5509, 0.8115},   {-0.4759, 0.7865},
    {-0.2162, 0.7865},  {-0.1562, 0.7665},   {-0.1362, 0.7065},   {-0.1362, 0.2888},   {-0.1562, 0.2288},
    {-0.2162, 0.2088},  {-0.2835, 0.2088},   {-0.3435, 0.2288},   {-0.3635, 0.2888},   {-0.3635, 0.4683},
    {-0.3946, 0.5434},  {-0.4697, 0.5745},   {-0.5448, 0.5434},   {-0.575894, 0.4683}, {-0.575894, 0.1},
    {-0.5509, 0.025},   {-0.4759, 0.0},      {-0.2187, 0.0},      {-0.1587, -0.02},    {-0.1387, -0.08},
    {-0.1387, -0.1596}, {-0.1076, -0.2347},  {-0.0325, -0.2658},  {0.0426, -0.2347},   {0.0737, -0.1596},
    {0.0737, -0.08},    {0.0937, -0.02},     {0.1537, 0.0},       {0.4759, 0.0},       {0.5509, 0.025},
    {0.575894, 0.1},    {0.575894, 0.8953},  {0.5509, 0.9703},    {0.4759, 0.9953},    {0.1537, 0.9953},
    {0.0937, 1.0153},   {0.0737, 1.0753},    {0.0737, 1.4577},    {0.0937, 1.5177},    {0.1537, 1.5377},
    {0.281, 1.5377},    {0.341, 1.5177},     {0.361, 1.4577},
};
constexpr GlyphPoint kDollarUpperCounter[] = {
    {-0.2721, 0.9953}, {-0.3407, 1.0203}, {-0.3635, 1.0953}, {-0.3635, 1.4377},
    {-0.3407, 1.5127}, {-0.2721, 1.5377}, {-0.2301, 1.5377}, {-0.1615, 1.5127},
    {-0.1387, 1.4377}, {-0.1387, 1.0953}, {-0.1615, 1.0203}, {-0.2301, 0.9953},
};
constexpr GlyphPoint kDollarLowerCounter[] = {
    {0.0762, 0.2821}, {0.0762, 0.7203}, {0.0956, 0.7671}, {0.1424, 0.7865}, {0.1892, 0.7671},
    {0.2086, 0.7203}, {0.2086, 0.2821}, {0.1892, 0.2303}, {0.1424, 0.2088}, {0.0956, 0.2303},
};
constexpr GlyphContour kDollarContours[] = {
    {kDollarOuter, 68}, {kDollarUpperCounter, 12}, {kDollarLowerCounter, 10}};
constexpr GlyphOutline kDollar = {
    .family = &g_glyphFamilySymbols1, .contours = kDollarContours, .contourCount = 3};
static_assert(Glyph_VertexCount(kDollar) == GLYPH_DOLLAR_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kDollar) == GLYPH_DOLLAR_INDEX_COUNT);

// Percent sign: two rounded rectangular rings and a slash between them, three pieces.
constexpr GlyphPoint kPercentUpperRing[] = {
    {-0.2286, 0.8733},    {-0.1814, 0.8943},    {-0.1612, 0.9433}, {-0.1612, 1.6765},
    {-0.1814, 1.7255},    {-0.2286, 1.7465},    {-0.6734, 1.7465}, {-0.7206, 1.7255},
    {-0.7407935, 1.6765}, {-0.7407935, 0.9433}, {-0.7206, 0.8943}, {-0.6734, 0.8733},
};
constexpr GlyphPoint kPercentUpperCounter[] = {
    {-0.4017, 1.0631}, {-0.4977, 1.0631}, {-0.5402, 1.0826}, {-0.5584, 1.1281},
    {-0.5584, 1.4917}, {-0.5402, 1.5372}, {-0.4977, 1.5567}, {-0.4017, 1.5567},
    {-0.3592, 1.5372}, {-0.341, 1.4917},  {-0.341, 1.1281},  {-0.3592, 1.0826},
};
constexpr GlyphPoint kPercentLowerRing[] = {
    {0.6733, 0.0},    {0.7205, 0.021},  {0.7407935, 0.07}, {0.7407935, 0.8006},
    {0.7205, 0.8496}, {0.6733, 0.8706}, {0.2287, 0.8706},  {0.1814, 0.8496},
    {0.1612, 0.8006}, {0.1612, 0.07},   {0.1814, 0.021},   {0.2287, 0.0},
};
constexpr GlyphPoint kPercentLowerCounter[] = {
    {0.5003, 0.1871}, {0.4041, 0.1871}, {0.3617, 0.2066}, {0.3435, 0.2521},
    {0.3435, 0.6184}, {0.3617, 0.6639}, {0.4041, 0.6834}, {0.5003, 0.6834},
    {0.5427, 0.6639}, {0.5609, 0.6184}, {0.5609, 0.2521}, {0.5427, 0.2066},
};
constexpr GlyphPoint kPercentSlash[] = {
    {-0.3456, 0.0549}, {0.5238, 1.5876}, {0.5234, 1.6951},  {0.4296, 1.7493}, {0.3755, 1.7348},
    {0.3354, 1.6944},  {-0.534, 0.1617}, {-0.5336, 0.0541}, {-0.4398, 0.0},   {-0.3856, 0.0145},
};
constexpr GlyphContour kPercentContours[] = {{kPercentUpperRing, 12},
                                             {kPercentUpperCounter, 12},
                                             {kPercentLowerRing, 12},
                                             {kPercentLowerCounter, 12},
                                             {kPercentSlash, 10}};
constexpr GlyphOutline kPercent = {
    .family = &g_glyphFamilySymbols1, .contours = kPercentContours, .contourCount = 5};
static_assert(Glyph_VertexCount(kPercent) == GLYPH_PERCENT_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kPercent) == GLYPH_PERCENT_INDEX_COUNT);

// Caret: an inverted V with a blunt apex and round feet.
constexpr GlyphPoint kCaretOuter[] = {
    {-0.1399, 1.3126}, {-0.075, 1.3587},     {0.0, 1.3967},   {0.075, 1.356},
    {0.1399, 1.3126},  {0.1949, 1.2936},     {0.263, 1.325},  {0.2848235, 1.3905},
    {0.2473, 1.4685},  {0.0775, 1.5922},     {0.0, 1.6245},   {-0.08, 1.5895},
    {-0.2498, 1.4685}, {-0.2848235, 1.3905}, {-0.264, 1.325}, {-0.1949, 1.2936},
};
constexpr GlyphContour kCaretContours[] = {{kCaretOuter, 16}};
constexpr GlyphOutline kCaret = {
    .family = &g_glyphFamilySymbols1, .contours = kCaretContours, .contourCount = 1};
static_assert(Glyph_VertexCount(kCaret) == GLYPH_CARET_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kCaret) == GLYPH_CARET_INDEX_COUNT);

}  // namespace

const GlyphOutlineEntry g_glyphOutlinesDigits[10] = {
    {'0', &kDigit0}, {'1', &kDigit1}, {'2', &kDigit2}, {'3', &kDigit3}, {'4', &kDigit4},
    {'5', &kDigit5}, {'6', &kDigit6}, {'7', &kDigit7}, {'8', &kDigit8}, {'9', &kDigit9},
};

const GlyphOutlineEntry g_glyphOutlinesSymbolsFirst[8] = {
    {'`', &kBackquote}, {'~', &kTilde},  {'!', &kExclamation}, {'@', &kAt},
    {'#', &kHash},      {'$', &kDollar}, {'%', &kPercent},     {'^', &kCaret},
};

int Glyph_BuildDigit0(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kDigit0, vertices, GLYPH_DIGIT_0_VERTEX_COUNT, indices, GLYPH_DIGIT_0_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildDigit1(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kDigit1, vertices, GLYPH_DIGIT_1_VERTEX_COUNT, indices, GLYPH_DIGIT_1_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildDigit2(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kDigit2, vertices, GLYPH_DIGIT_2_VERTEX_COUNT, indices, GLYPH_DIGIT_2_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildDigit3(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kDigit3, vertices, GLYPH_DIGIT_3_VERTEX_COUNT, indices, GLYPH_DIGIT_3_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildDigit4(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kDigit4, vertices, GLYPH_DIGIT_4_VERTEX_COUNT, indices, GLYPH_DIGIT_4_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildDigit5(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kDigit5, vertices, GLYPH_DIGIT_5_VERTEX_COUNT, indices, GLYPH_DIGIT_5_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildDigit6(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kDigit6, vertices, GLYPH_DIGIT_6_VERTEX_COUNT, indices, GLYPH_DIGIT_6_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildDigit7(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kDigit7, vertices, GLYPH_DIGIT_7_VERTEX_COUNT, indices, GLYPH_DIGIT_7_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildDigit8(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kDigit8, vertices, GLYPH_DIGIT_8_VERTEX_COUNT, indices, GLYPH_DIGIT_8_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildDigit9(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kDigit9, vertices, GLYPH_DIGIT_9_VERTEX_COUNT, indices, GLYPH_DIGIT_9_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildBackquote(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kBackquote, vertices, GLYPH_BACKQUOTE_VERTEX_COUNT, indices, GLYPH_BACKQUOTE_INDEX_COUNT,
                width);
    return 0;
}

int Glyph_BuildTilde(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kTilde, vertices, GLYPH_TILDE_VERTEX_COUNT, indices, GLYPH_TILDE_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildExclamation(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kExclamation, vertices, GLYPH_EXCLAMATION_VERTEX_COUNT, indices,
                GLYPH_EXCLAMATION_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildAt(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kAt, vertices, GLYPH_AT_VERTEX_COUNT, indices, GLYPH_AT_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildHash(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kHash, vertices, GLYPH_HASH_VERTEX_COUNT, indices, GLYPH_HASH_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildDollar(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kDollar, vertices, GLYPH_DOLLAR_VERTEX_COUNT, indices, GLYPH_DOLLAR_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildPercent(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kPercent, vertices, GLYPH_PERCENT_VERTEX_COUNT, indices, GLYPH_PERCENT_INDEX_COUNT, width);
    return 0;
}

int Glyph_BuildCaret(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kCaret, vertices, GLYPH_CARET_VERTEX_COUNT, indices, GLYPH_CARET_INDEX_COUNT, width);
    return 0;
}
