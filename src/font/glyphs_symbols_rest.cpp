// The symbols & * ( ) _ - + (slots 8 to 14 of the first symbol widths) and the second symbol
// group = { } [ ] | \ : ; " ' < > , . ? / of the 3D font. Each glyph is its outline, listed as a
// type designer reads it (font units, x from the glyph's left edge, y above the baseline, every
// contour counter-clockwise from its lowest point, holes clockwise), turned to start at the
// contour's seam point; the generator makes the bevelled solid and the builder frame centres it.
#include <array>
#include <cstddef>

#include "font/glyph_outlines.h"
#include "font/glyphs.h"

namespace {

// The symbols' own texture map and depths: cap tu = 0.5 + 0.30018 (x + b) from the glyph's left
// edge, b a small bearing of each glyph, tv = 0.5 + 0.27655 y; levels at -0.17071, -0.1, 0 and
// 0.07071. Never seen (the 3D text draws untextured), but kept with the mesh.
constexpr double kTexScaleX = 0.30018;
constexpr GlyphFamily kFamilySymbols = {
    kTexScaleX,
    0.27655,
    0.5,
    0.5,
    {-0.17071f, -0.1f, 0.0f, 0.07071f},
    GLYPH_TIES_LOWER_FIRST,
    GLYPH_TIES_UPPER_FIRST,
    false,
    nullptr,
};

constexpr double CapTu(double bearing) { return 0.5 + kTexScaleX * bearing; }

// A contour's points from its seam point on (point `seam` of the listed table comes first).
template <size_t N>
constexpr std::array<GlyphPoint, N> FromSeam(const GlyphPoint (&listed)[N], size_t seam) {
    std::array<GlyphPoint, N> ring{};
    for (size_t i = 0; i < N; ++i) ring[i] = listed[(seam + i) % N];
    return ring;
}

// The number of the point at (x, y) in a ring; 255 when there is none.
template <size_t N>
constexpr uint8_t PointNumber(const std::array<GlyphPoint, N>& ring, double x, double y) {
    for (size_t i = 0; i < N; ++i)
        if (ring[i].x == x && ring[i].y == y) return static_cast<uint8_t>(i);
    return 255;
}

template <size_t N>
constexpr GlyphContour Contour(const std::array<GlyphPoint, N>& ring) {
    return {ring.data(), static_cast<int>(N)};
}

// Caps swept with the family's ties except that the named points go first among points of equal x.
template <const GlyphPointRef* First, int Count, bool BackOnly>
int SweepNamedFirst(const GlyphCap& cap, GlyphCapTriangle* out, int capacity) {
    if (BackOnly && !cap.back) return Glyph_SweepCap(cap, out, capacity);
    GlyphCap named = cap;
    named.tiesFirst = First;
    named.tiesFirstCount = Count;
    return Glyph_SweepCap(named, out, capacity);
}

// Caps swept as if the named points of one contour shared the first one's x (face points that
// the outline, given to four decimals, puts a hair apart).
template <const GlyphPointRef* Same, int Count>
int SweepAsOneX(const GlyphCap& cap, GlyphCapTriangle* out, int capacity) {
    int c = Same[0].contour;
    const GlyphPoint* faces[GLYPH_MAX_CONTOURS] = {};
    for (int k = 0; k < cap.contourCount; ++k) faces[cap.contours[k]] = cap.face[cap.contours[k]];
    GlyphPoint moved[GLYPH_MAX_POINTS];
    if (faces[c] != nullptr) {
        for (int j = 0; j < cap.contourSizes[c]; ++j) moved[j] = faces[c][j];
        for (int k = 1; k < Count; ++k) moved[Same[k].point].x = moved[Same[0].point].x;
        faces[c] = moved;
    }
    GlyphCap tied = cap;
    tied.face = faces;
    return Glyph_SweepCap(tied, out, capacity);
}

// ---- & * ( ) _ - + ----------------------------------------------------------------------------

// The rightmost x of '&', '*', '(' and ')' is given to the seven figures of the width it makes.

// '&': a closed bowl round a hole, a stem rising from its upper left to a top arm, and an upright
// with a bar to the right. Seams at the foot of the bowl's right side and at the hole's lower right.
constexpr GlyphPoint kAmpersandOuter[] = {
    {0.1349, 0.0000}, {0.8545, 0.0000}, {0.9575, 0.0373}, {0.9919, 0.1492}, {0.9919, 0.6753},
    {1.0106, 0.7716}, {1.1218, 0.7865}, {1.1893, 0.7865}, {1.2505, 0.8186}, {1.271719, 0.8963},
    {1.2505, 0.9726}, {1.1918, 1.0035}, {1.1243, 1.0035}, {1.0106, 1.0185}, {0.9919, 1.1156},
    {0.9919, 1.2359}, {0.9607, 1.3029}, {0.8870, 1.3262}, {0.8108, 1.3029}, {0.7795, 1.2359},
    {0.7795, 1.1074}, {0.7684, 1.0185}, {0.7001, 1.0035}, {0.4967, 1.0035}, {0.4297, 1.0265},
    {0.4247, 1.1201}, {0.4247, 1.4211}, {0.4434, 1.5201}, {0.5417, 1.5377}, {0.9373, 1.5377},
    {1.0120, 1.5676}, {1.0369, 1.6435}, {1.0107, 1.7167}, {0.9347, 1.7465}, {0.3494, 1.7465},
    {0.2547, 1.7032}, {0.2124, 1.5976}, {0.2124, 1.1373}, {0.2073, 0.9843}, {0.1391, 0.8692},
    {0.0809, 0.8069}, {0.0101, 0.7108}, {0.0000, 0.5361}, {0.0000, 0.1490}, {0.0337, 0.0372},
};
constexpr GlyphPoint kAmpersandHole[] = {
    {0.5066, 0.2088}, {0.4372, 0.2278}, {0.4247, 0.3309}, {0.4247, 0.6834}, {0.4384, 0.7716},
    {0.5066, 0.7865}, {0.6207, 0.7865}, {0.7076, 0.7892}, {0.7684, 0.7716}, {0.7795, 0.6807},
    {0.7795, 0.3119}, {0.7684, 0.2237}, {0.7026, 0.2088},
};
constexpr auto kAmpersandOuterRing = FromSeam(kAmpersandOuter, 3);
constexpr auto kAmpersandHoleRing = FromSeam(kAmpersandHole, 12);
constexpr GlyphContour kAmpersandContours[] = {Contour(kAmpersandOuterRing), Contour(kAmpersandHoleRing)};
constexpr GlyphOutline kGlyphAmpersand = {
    .family = &kFamilySymbols, .contours = kAmpersandContours, .contourCount = 2, .capTu0 = CapTu(0.0525)};

// '*': a raised five-armed star; its seam at the inner corner between the two left arms.
constexpr GlyphPoint kAsterisk[] = {
    {0.1999, 0.9411}, {0.2848, 0.9872}, {0.3848, 1.1282}, {0.4847, 0.9899}, {0.5696, 0.9411},
    {0.6446, 0.9736}, {0.6771, 1.0523}, {0.6521, 1.1282}, {0.5522, 1.2719}, {0.7046, 1.3397},
    {0.7533, 1.3797}, {0.7695236, 1.4401}, {0.7395, 1.5242}, {0.6646, 1.5621}, {0.6221, 1.5513},
    {0.4897, 1.4916}, {0.4897, 1.6462}, {0.4597, 1.7330}, {0.3873, 1.7628}, {0.3086, 1.7316},
    {0.2773, 1.6462}, {0.2773, 1.4916}, {0.1449, 1.5513}, {0.0974, 1.5621}, {0.0262, 1.5282},
    {0.0000, 1.4482}, {0.0162, 1.3811}, {0.0650, 1.3370}, {0.2149, 1.2692}, {0.1174, 1.1282},
    {0.0924, 1.0550}, {0.1249, 0.9736},
};
constexpr auto kAsteriskRing = FromSeam(kAsterisk, 28);
constexpr GlyphContour kAsteriskContours[] = {Contour(kAsteriskRing)};
constexpr GlyphOutline kGlyphAsterisk = {
    .family = &kFamilySymbols, .contours = kAsteriskContours, .contourCount = 1, .capTu0 = CapTu(0.0550)};

// '(' and ')': a tall stroke with a straight inner edge, a faceted bulge outside and a foot at each
// end reaching toward the enclosed text. Seam at the lower end of the straight inner edge.
constexpr GlyphPoint kLeftParen[] = {
    {0.3490, 0.0000}, {0.5551, 0.0000}, {0.6160, 0.0312}, {0.6371098, 0.1058}, {0.6161, 0.1790},
    {0.5581, 0.2088}, {0.5136, 0.2088}, {0.4457, 0.2224}, {0.4222, 0.2793}, {0.4222, 1.6842},
    {0.4692, 1.7574}, {0.5581, 1.7628}, {0.6161, 1.7940}, {0.6371098, 1.8659}, {0.6159, 1.9405},
    {0.5547, 1.9716}, {0.3473, 1.9716}, {0.2473, 1.9337}, {0.2099, 1.8225}, {0.2099, 1.7493},
    {0.1961, 1.6245}, {0.1349, 1.5323}, {0.0774, 1.4699}, {0.0087, 1.3696}, {0.0000, 1.1960},
    {0.0000, 0.7051}, {0.0126, 0.5790}, {0.0809, 0.4909}, {0.1391, 0.4258}, {0.2010, 0.3349},
    {0.2124, 0.2088}, {0.2124, 0.1546}, {0.2509, 0.0420},
};
constexpr auto kLeftParenRing = FromSeam(kLeftParen, 8);
constexpr GlyphContour kLeftParenContours[] = {Contour(kLeftParenRing)};
constexpr GlyphOutline kGlyphLeftParen = {
    .family = &kFamilySymbols, .contours = kLeftParenContours, .contourCount = 1, .capTu0 = CapTu(0.0525)};

constexpr GlyphPoint kRightParen[] = {
    {0.0849, 0.0000}, {0.2923, 0.0000}, {0.3910, 0.0420}, {0.4272, 0.1546}, {0.4410, 0.3349},
    {0.5022, 0.4258}, {0.5597, 0.4909}, {0.6246, 0.5790}, {0.6396046, 0.7594}, {0.6396046, 1.1960},
    {0.6270, 1.3750}, {0.5613, 1.4699}, {0.5031, 1.5323}, {0.4399, 1.6245}, {0.4247, 1.8225},
    {0.3887, 1.9323}, {0.2906, 1.9716}, {0.0844, 1.9716}, {0.0248, 1.9405}, {0.0000, 1.8632},
    {0.0247, 1.7913}, {0.0815, 1.7628}, {0.1877, 1.7438}, {0.2149, 1.6842}, {0.2149, 0.2793},
    {0.1933, 0.2265}, {0.1284, 0.2088}, {0.0815, 0.2088}, {0.0247, 0.1790}, {0.0000, 0.1058},
    {0.0250, 0.0298},
};
constexpr auto kRightParenRing = FromSeam(kRightParen, 24);
constexpr GlyphContour kRightParenContours[] = {Contour(kRightParenRing)};
constexpr GlyphOutline kGlyphRightParen = {
    .family = &kFamilySymbols, .contours = kRightParenContours, .contourCount = 1, .capTu0 = CapTu(0.0550)};

// '_': a plain bar wholly below the baseline, the widest glyph of the symbols.
constexpr GlyphPoint kUnderscore[] = {
    {0.0000, -0.7404}, {2.0163, -0.7404}, {2.0163, -0.5316}, {0.0000, -0.5316},
};
constexpr auto kUnderscoreRing = FromSeam(kUnderscore, 0);
constexpr GlyphContour kUnderscoreContours[] = {Contour(kUnderscoreRing)};
constexpr GlyphOutline kGlyphUnderscore = {
    .family = &kFamilySymbols, .contours = kUnderscoreContours, .contourCount = 1, .capTu0 = CapTu(0.0)};

// '-': a bar with rounded ends.
constexpr GlyphPoint kMinus[] = {
    {0.1074, 0.4041}, {0.6221, 0.4041}, {0.7058, 0.4326}, {0.7320, 0.5044}, {0.7008, 0.5798},
    {0.6221, 0.6129}, {0.1074, 0.6129}, {0.0262, 0.5821}, {0.0000, 0.5085}, {0.0287, 0.4349},
};
constexpr auto kMinusRing = FromSeam(kMinus, 0);
constexpr GlyphContour kMinusContours[] = {Contour(kMinusRing)};
constexpr GlyphOutline kGlyphMinus = {
    .family = &kFamilySymbols, .contours = kMinusContours, .contourCount = 1, .capTu0 = CapTu(0.0525)};

// '+': a cross of rounded arms with filleted inner corners.
constexpr GlyphPoint kPlus[] = {
    {0.4597, 0.0000}, {0.5259, 0.0312}, {0.5547, 0.1139}, {0.5547, 0.3119}, {0.5696, 0.3892},
    {0.6446, 0.4014}, {0.8120, 0.4014}, {0.8932, 0.4322}, {0.9219, 0.5058}, {0.8932, 0.5794},
    {0.8120, 0.6102}, {0.6421, 0.6102}, {0.5684, 0.6251}, {0.5547, 0.7106}, {0.5547, 0.8841},
    {0.5272, 0.9682}, {0.4597, 0.9980}, {0.3910, 0.9668}, {0.3623, 0.8841}, {0.3623, 0.7106},
    {0.3485, 0.6251}, {0.2748, 0.6102}, {0.1074, 0.6102}, {0.0262, 0.5794}, {0.0000, 0.5058},
    {0.0287, 0.4322}, {0.1074, 0.4014}, {0.2723, 0.4014}, {0.3485, 0.3892}, {0.3623, 0.3119},
    {0.3623, 0.1139}, {0.3898, 0.0285},
};
constexpr auto kPlusRing = FromSeam(kPlus, 0);
constexpr GlyphContour kPlusContours[] = {Contour(kPlusRing)};
constexpr GlyphOutline kGlyphPlus = {
    .family = &kFamilySymbols, .contours = kPlusContours, .contourCount = 1, .capTu0 = CapTu(0.0525)};

// ---- = { } [ ] | ------------------------------------------------------------------------------

// '=': two bars with blunt ends, the upper one the lower moved up by 0.3499.
constexpr GlyphPoint kEqualsLower[] = {
    {0.1074, 0.2631}, {0.6221, 0.2631}, {0.7058, 0.2915}, {0.7320, 0.3634}, {0.7021, 0.4393},
    {0.6221, 0.4719}, {0.1074, 0.4719}, {0.0262, 0.4421}, {0.0000, 0.3661}, {0.0287, 0.2943},
};
constexpr GlyphPoint kEqualsUpper[] = {
    {0.1074, 0.6129}, {0.6221, 0.6129}, {0.7058, 0.6414}, {0.7320, 0.7133}, {0.7021, 0.7892},
    {0.6221, 0.8217}, {0.1074, 0.8217}, {0.0262, 0.7919}, {0.0000, 0.7160}, {0.0287, 0.6441},
};
constexpr auto kEqualsLowerRing = FromSeam(kEqualsLower, 0);
constexpr auto kEqualsUpperRing = FromSeam(kEqualsUpper, 0);
constexpr GlyphContour kEqualsContours[] = {Contour(kEqualsLowerRing), Contour(kEqualsUpperRing)};
constexpr GlyphOutline kGlyphEquals = {
    .family = &kFamilySymbols, .contours = kEqualsContours, .contourCount = 2, .capTu0 = CapTu(0.0525)};

// '{' and '}': a tall stem with hooks at the ends, a point at mid-height and a notch opposite it.
// The seam is the notch. Where the inset of the stem's inner side holds four points of one x, the
// caps take first the ends of the straight runs nearer mid-height in '{' and farther from it in
// '}', so that each brace's front and back caps are one triangulation.
constexpr GlyphPoint kLeftBrace[] = {
    {0.3573, 0.0000}, {0.5646, 0.0000}, {0.6259, 0.0316}, {0.6471, 0.1071}, {0.6259, 0.1813},
    {0.5672, 0.2115}, {0.4510, 0.2291}, {0.4322, 0.3494}, {0.4322, 0.8440}, {0.3910, 0.9453},
    {0.2973, 0.9845}, {0.3898, 1.0277}, {0.4322, 1.1250}, {0.4322, 1.6277}, {0.4510, 1.7398},
    {0.5672, 1.7574}, {0.6259, 1.7890}, {0.6471, 1.8618}, {0.6259, 1.9401}, {0.5646, 1.9716},
    {0.3573, 1.9716}, {0.2573, 1.9336}, {0.2199, 1.8220}, {0.2199, 1.2235}, {0.2024, 1.1106},
    {0.0874, 1.0957}, {0.0225, 1.0621}, {0.0000, 0.9804}, {0.0237, 0.8959}, {0.0899, 0.8624},
    {0.2024, 0.8462}, {0.2199, 0.7241}, {0.2199, 0.1492}, {0.2586, 0.0393},
};
constexpr auto kLeftBraceRing = FromSeam(kLeftBrace, 10);
constexpr GlyphPointRef kLeftBraceFirst[] = {{0, PointNumber(kLeftBraceRing, 0.4322, 0.8440)},
                                             {0, PointNumber(kLeftBraceRing, 0.4322, 1.1250)}};
static_assert(kLeftBraceFirst[0].point < 34 && kLeftBraceFirst[1].point < 34);
constexpr GlyphContour kLeftBraceContours[] = {Contour(kLeftBraceRing)};
constexpr GlyphOutline kGlyphLeftBrace = {.family = &kFamilySymbols,
                                          .contours = kLeftBraceContours,
                                          .contourCount = 1,
                                          .capTu0 = CapTu(0.0525),
                                          .cap = SweepNamedFirst<kLeftBraceFirst, 2, false>};

constexpr GlyphPoint kRightBrace[] = {
    {0.0824, 0.0000}, {0.2898, 0.0000}, {0.3910, 0.0373}, {0.4247, 0.1492}, {0.4247, 0.7187},
    {0.4497, 0.8543}, {0.5572, 0.8624}, {0.6234, 0.8973}, {0.6471, 0.9777}, {0.6246, 1.0608},
    {0.5597, 1.0957}, {0.4422, 1.1120}, {0.4247, 1.2317}, {0.4247, 1.8220}, {0.3910, 1.9342},
    {0.2898, 1.9716}, {0.0824, 1.9716}, {0.0212, 1.9401}, {0.0000, 1.8645}, {0.0212, 1.7876},
    {0.0800, 1.7574}, {0.1949, 1.7412}, {0.2124, 1.6331}, {0.2124, 1.1250}, {0.2548, 1.0250},
    {0.3498, 0.9845}, {0.2548, 0.9439}, {0.2124, 0.8440}, {0.2124, 0.3412}, {0.1936, 0.2291},
    {0.0800, 0.2115}, {0.0212, 0.1799}, {0.0000, 0.1071}, {0.0212, 0.0316},
};
constexpr auto kRightBraceRing = FromSeam(kRightBrace, 25);
constexpr GlyphPointRef kRightBraceFirst[] = {{0, PointNumber(kRightBraceRing, 0.4247, 0.1492)},
                                              {0, PointNumber(kRightBraceRing, 0.4247, 1.8220)}};
static_assert(kRightBraceFirst[0].point < 34 && kRightBraceFirst[1].point < 34);
constexpr GlyphContour kRightBraceContours[] = {Contour(kRightBraceRing)};
constexpr GlyphOutline kGlyphRightBrace = {.family = &kFamilySymbols,
                                           .contours = kRightBraceContours,
                                           .contourCount = 1,
                                           .capTu0 = CapTu(0.0500),
                                           .cap = SweepNamedFirst<kRightBraceFirst, 2, false>};

// '[' and ']': a stem with an arm at each end reaching across; not mirror images of each other.
constexpr GlyphPoint kLeftBracket[] = {
    {0.1374, 0.0000}, {0.3448, 0.0000}, {0.4060, 0.0312}, {0.4272, 0.1058}, {0.4060, 0.1790},
    {0.3473, 0.2088}, {0.2311, 0.2265}, {0.2124, 0.3471}, {0.2124, 1.6326}, {0.2311, 1.7452},
    {0.3473, 1.7628}, {0.4060, 1.7940}, {0.4272, 1.8659}, {0.4060, 1.9405}, {0.3448, 1.9716},
    {0.1374, 1.9716}, {0.0425, 1.9283}, {0.0000, 1.8225}, {0.0000, 0.1492}, {0.0412, 0.0420},
};
constexpr auto kLeftBracketRing = FromSeam(kLeftBracket, 0);
constexpr GlyphContour kLeftBracketContours[] = {Contour(kLeftBracketRing)};
constexpr GlyphOutline kGlyphLeftBracket = {
    .family = &kFamilySymbols, .contours = kLeftBracketContours, .contourCount = 1, .capTu0 = CapTu(0.0525)};

constexpr GlyphPoint kRightBracket[] = {
    {0.0825, 0.0000}, {0.2898, 0.0000}, {0.3823, 0.0434}, {0.4247, 0.1492}, {0.4247, 1.8225},
    {0.3823, 1.9283}, {0.2898, 1.9716}, {0.0825, 1.9716}, {0.0212, 1.9405}, {0.0000, 1.8659},
    {0.0212, 1.7927}, {0.0799, 1.7628}, {0.1949, 1.7465}, {0.2124, 1.6381}, {0.2124, 0.3390},
    {0.1936, 0.2265}, {0.0799, 0.2088}, {0.0212, 0.1776}, {0.0000, 0.1058}, {0.0212, 0.0312},
};
constexpr auto kRightBracketRing = FromSeam(kRightBracket, 0);
constexpr GlyphContour kRightBracketContours[] = {Contour(kRightBracketRing)};
constexpr GlyphOutline kGlyphRightBracket = {
    .family = &kFamilySymbols, .contours = kRightBracketContours, .contourCount = 1, .capTu0 = CapTu(0.0525)};

// '|': one upright bar with blunt ends.
constexpr GlyphPoint kBar[] = {
    {0.1062, 0.0000}, {0.1808, 0.0285}, {0.2124, 0.1085}, {0.2124, 1.6381}, {0.1808, 1.7208},
    {0.1062, 1.7493}, {0.0316, 1.7208}, {0.0000, 1.6435}, {0.0000, 0.1058}, {0.0303, 0.0271},
};
constexpr auto kBarRing = FromSeam(kBar, 0);
constexpr GlyphContour kBarContours[] = {Contour(kBarRing)};
constexpr GlyphOutline kGlyphBar = {
    .family = &kFamilySymbols, .contours = kBarContours, .contourCount = 1, .capTu0 = CapTu(0.0525)};

// ---- \ / < > -----------------------------------------------------------------------------------

// '\': a bar falling to the right. Its bottom edge (points 1 to 2 of the listed table) is so short
// that its two inset points cross: each cap keeps one of them (point 2 in front, point 1 at the
// back) and the bevel of that edge is one triangle on each side. The top edge (points 6 to 7)
// crosses too but keeps both points: its bevel quads are twisted, and the cap triangle 6 7 11 runs
// the reversed inset edge against its bevel. The caps are fixed triangles, not a sweep. The seam is
// point 4, the foot of the long right side.
constexpr GlyphPoint kBackslash[] = {
    {0.9781, 0.0000}, {1.0363, 0.0189}, {1.0843, 0.1137}, {1.0669, 0.1760}, {0.1974, 1.6951},
    {0.1063, 1.7493}, {0.0481, 1.7330}, {0.0000, 1.6328}, {0.0025, 1.6003}, {0.0125, 1.5706},
    {0.8845, 0.0569},
};
constexpr size_t kBackslashSeam = 3;
constexpr auto kBackslashRing = FromSeam(kBackslash, kBackslashSeam);
// Listed point k (1 to 11) in the ring.
constexpr uint8_t Bs(int k) { return static_cast<uint8_t>((k - 1 + 11 - kBackslashSeam) % 11); }
constexpr GlyphFaceMerge kBackslashMerges[] = {{GLYPH_LEVEL_FRONT_CAP, 0, Bs(1), Bs(2)},
                                               {GLYPH_LEVEL_BACK_CAP, 0, Bs(2), Bs(1)}};
// Counter-clockwise seen from the front, but for 6 7 11, which follows the ring's edge 6 -> 7.
constexpr uint8_t kBackslashFrontCap[8][3] = {{8, 9, 10}, {7, 8, 10}, {7, 10, 11}, {6, 7, 11},
                                              {2, 6, 11}, {2, 3, 6},  {4, 5, 6},   {3, 4, 6}};
constexpr uint8_t kBackslashBackCap[8][3] = {{8, 9, 10}, {7, 8, 10}, {7, 10, 11}, {6, 7, 11},
                                             {5, 6, 11}, {1, 5, 11}, {1, 4, 5},   {1, 3, 4}};

int BackslashCap(const GlyphCap& cap, GlyphCapTriangle* out, int capacity) {
    if (capacity < 8) return -1;
    const uint8_t(*tris)[3] = cap.back ? kBackslashBackCap : kBackslashFrontCap;
    for (int t = 0; t < 8; ++t)
        for (int k = 0; k < 3; ++k) out[t].corner[k] = {0, Bs(tris[t][k])};
    return 8;
}

constexpr GlyphContour kBackslashContours[] = {Contour(kBackslashRing)};
constexpr GlyphOutline kGlyphBackslash = {.family = &kFamilySymbols,
                                          .contours = kBackslashContours,
                                          .contourCount = 1,
                                          .capTu0 = CapTu(0.0525),
                                          .cap = BackslashCap,
                                          .merges = kBackslashMerges,
                                          .mergeCount = 2};

// '/': a bar rising to the right, each end curved by four short edges.
constexpr GlyphPoint kSlash[] = {
    {0.1061, 0.0000}, {0.1999, 0.0542}, {1.0693, 1.5648}, {1.0868, 1.6299}, {1.0527, 1.7154},
    {0.9755, 1.7493}, {0.8869, 1.6896}, {0.0199, 0.1736}, {0.0000, 0.1058}, {0.0321, 0.0298},
};
constexpr auto kSlashRing = FromSeam(kSlash, 0);
constexpr GlyphContour kSlashContours[] = {Contour(kSlashRing)};
constexpr GlyphOutline kGlyphSlash = {
    .family = &kFamilySymbols, .contours = kSlashContours, .contourCount = 1, .capTu0 = CapTu(0.0525)};

// '<' and '>': chevrons, each from its own outline (the caps sweep toward +x in both, so the
// meshes are not mirror images).
constexpr GlyphPoint kLess[] = {
    {0.7870, 0.0000}, {0.8607, 0.0361}, {0.8920, 0.1178}, {0.8422, 0.2088}, {0.3671, 0.5285},
    {0.3348, 0.5668}, {0.3671, 0.6051}, {0.8422, 0.9221}, {0.8833, 0.9622}, {0.8945, 1.0131},
    {0.8645, 1.0961}, {0.7895, 1.1309}, {0.7296, 1.1119}, {0.0700, 0.6753}, {0.0000, 0.5668},
    {0.0175, 0.5071}, {0.0700, 0.4583}, {0.7296, 0.0190},
};
constexpr auto kLessRing = FromSeam(kLess, 0);
constexpr GlyphContour kLessContours[] = {Contour(kLessRing)};
constexpr GlyphOutline kGlyphLess = {
    .family = &kFamilySymbols, .contours = kLessContours, .contourCount = 1, .capTu0 = CapTu(0.0525)};

constexpr GlyphPoint kGreater[] = {
    {0.1074, 0.0000}, {0.1649, 0.0190}, {0.8245, 0.4583}, {0.8770, 0.5071}, {0.8944, 0.5668},
    {0.8245, 0.6753}, {0.1649, 1.1119}, {0.1049, 1.1309}, {0.0300, 1.0961}, {0.0000, 1.0131},
    {0.0112, 0.9622}, {0.0522, 0.9221}, {0.5273, 0.6051}, {0.5597, 0.5668}, {0.5273, 0.5285},
    {0.0522, 0.2088}, {0.0025, 0.1178}, {0.0337, 0.0361},
};
constexpr auto kGreaterRing = FromSeam(kGreater, 0);
constexpr GlyphContour kGreaterContours[] = {Contour(kGreaterRing)};
constexpr GlyphOutline kGlyphGreater = {
    .family = &kFamilySymbols, .contours = kGreaterContours, .contourCount = 1, .capTu0 = CapTu(0.0525)};

// ---- : ; , . -----------------------------------------------------------------------------------

// Three contours make the four: the period's dot on the baseline, the comma's upright capsule
// and the raised dot of the colon and the semicolon. Seams at the dots' highest points and at the
// lower end of the capsule's right side.
constexpr GlyphPoint kPeriodDot[] = {
    {0.1062, -0.0108}, {0.1820, 0.0240}, {0.2124, 0.1044}, {0.1820, 0.1848}, {0.1062, 0.2197},
    {0.0303, 0.1848}, {0.0000, 0.1044}, {0.0316, 0.0227},
};
constexpr GlyphPoint kCommaCapsule[] = {
    {0.1062, -0.2278}, {0.1808, -0.1966}, {0.2124, -0.1085}, {0.2124, 0.1031}, {0.1820, 0.1898},
    {0.1087, 0.2197}, {0.0316, 0.1885}, {0.0000, 0.1031}, {0.0000, -0.1085}, {0.0316, -0.1966},
};
constexpr GlyphPoint kRaisedDot[] = {
    {0.1062, 0.3282}, {0.1820, 0.3630}, {0.2124, 0.4434}, {0.1820, 0.5265}, {0.1062, 0.5587},
    {0.0316, 0.5252}, {0.0000, 0.4434}, {0.0316, 0.3617},
};
constexpr auto kPeriodDotRing = FromSeam(kPeriodDot, 4);
constexpr auto kCommaCapsuleRing = FromSeam(kCommaCapsule, 2);
constexpr auto kRaisedDotRing = FromSeam(kRaisedDot, 4);

// The dot's two right-hand inset points between its extremes stand on one x, 0.1261; the caps
// take them as such (lower first in front, upper first at the back).
constexpr GlyphPointRef kPeriodDotOneX[] = {{0, PointNumber(kPeriodDotRing, 0.1820, 0.0240)},
                                            {0, PointNumber(kPeriodDotRing, 0.1820, 0.1848)}};
static_assert(kPeriodDotOneX[0].point < 8 && kPeriodDotOneX[1].point < 8);

constexpr GlyphContour kPeriodContours[] = {Contour(kPeriodDotRing)};
constexpr GlyphOutline kGlyphPeriod = {.family = &kFamilySymbols,
                                       .contours = kPeriodContours,
                                       .contourCount = 1,
                                       .capTu0 = CapTu(0.0525),
                                       .cap = SweepAsOneX<kPeriodDotOneX, 2>};
constexpr GlyphContour kCommaContours[] = {Contour(kCommaCapsuleRing)};
constexpr GlyphOutline kGlyphComma = {
    .family = &kFamilySymbols, .contours = kCommaContours, .contourCount = 1, .capTu0 = CapTu(0.0525)};
constexpr GlyphContour kColonContours[] = {Contour(kPeriodDotRing), Contour(kRaisedDotRing)};
constexpr GlyphOutline kGlyphColon = {.family = &kFamilySymbols,
                                      .contours = kColonContours,
                                      .contourCount = 2,
                                      .capTu0 = CapTu(0.0525),
                                      .cap = SweepAsOneX<kPeriodDotOneX, 2>};
constexpr GlyphContour kSemicolonContours[] = {Contour(kCommaCapsuleRing), Contour(kRaisedDotRing)};
constexpr GlyphOutline kGlyphSemicolon = {
    .family = &kFamilySymbols, .contours = kSemicolonContours, .contourCount = 2, .capTu0 = CapTu(0.0525)};

// ---- " ' ? -------------------------------------------------------------------------------------

// The apostrophe's tick; the double quote's left tick is the same, its right tick its own.
constexpr GlyphPoint kTick[] = {
    {0.1062, 1.3316}, {0.1808, 1.3628}, {0.2124, 1.4482}, {0.2124, 1.6598}, {0.1820, 1.7465},
    {0.1087, 1.7764}, {0.0316, 1.7452}, {0.0000, 1.6598}, {0.0000, 1.4482}, {0.0303, 1.3601},
};
constexpr GlyphPoint kDoubleQuoteRight[] = {
    {0.3948, 1.3316}, {0.4685, 1.3628}, {0.4997, 1.4482}, {0.4997, 1.6598}, {0.4697, 1.7465},
    {0.3973, 1.7764}, {0.3186, 1.7452}, {0.2873, 1.6598}, {0.2873, 1.4482}, {0.3173, 1.3601},
};
constexpr auto kTickRing = FromSeam(kTick, 0);
constexpr auto kDoubleQuoteRightRing = FromSeam(kDoubleQuoteRight, 0);
constexpr GlyphContour kApostropheContours[] = {Contour(kTickRing)};
constexpr GlyphOutline kGlyphApostrophe = {
    .family = &kFamilySymbols, .contours = kApostropheContours, .contourCount = 1, .capTu0 = CapTu(0.0525)};
constexpr GlyphContour kDoubleQuoteContours[] = {Contour(kTickRing), Contour(kDoubleQuoteRightRing)};
constexpr GlyphOutline kGlyphDoubleQuote = {
    .family = &kFamilySymbols, .contours = kDoubleQuoteContours, .contourCount = 2, .capTu0 = CapTu(0.0525)};

// '?': a squared hook over an octagonal dot. Its back cap takes the lower of the two inset points
// of the stem block's right side first, where the family's back-cap ties would take the upper.
constexpr GlyphPoint kQuestionHook[] = {
    {0.1342, 0.4149}, {0.3480, 0.4149}, {0.4486, 0.4529}, {0.4822, 0.5668}, {0.4822, 0.6563},
    {0.4998, 0.7648}, {0.6030, 0.7838}, {0.7162, 0.7838}, {0.8118, 0.8217}, {0.8470, 0.9329},
    {0.8470, 1.5974}, {0.8045, 1.7032}, {0.7121, 1.7465}, {0.0999, 1.7465}, {0.0250, 1.7163},
    {0.0000, 1.6394}, {0.0262, 1.5639}, {0.0999, 1.5323}, {0.5397, 1.5323}, {0.6209, 1.5148},
    {0.6346, 1.4169}, {0.6346, 1.0974}, {0.6184, 1.0101}, {0.5297, 0.9953}, {0.1349, 0.9953},
    {0.0425, 0.9517}, {0.0000, 0.8454}, {0.0000, 0.5648}, {0.0336, 0.4524},
};
constexpr GlyphPoint kQuestionDot[] = {
    {0.2573, 0.0000}, {0.3323, 0.0349}, {0.3623, 0.1153}, {0.3310, 0.1970}, {0.2573, 0.2305},
    {0.1824, 0.1957}, {0.1499, 0.1153}, {0.1824, 0.0349},
};
constexpr auto kQuestionHookRing = FromSeam(kQuestionHook, 0);
constexpr auto kQuestionDotRing = FromSeam(kQuestionDot, 0);
constexpr GlyphPointRef kQuestionBackFirst[] = {{0, PointNumber(kQuestionHookRing, 0.4822, 0.5668)}};
static_assert(kQuestionBackFirst[0].point < 29);
constexpr GlyphContour kQuestionContours[] = {Contour(kQuestionHookRing), Contour(kQuestionDotRing)};
constexpr GlyphOutline kGlyphQuestion = {.family = &kFamilySymbols,
                                         .contours = kQuestionContours,
                                         .contourCount = 2,
                                         .capTu0 = CapTu(0.0550),
                                         .cap = SweepNamedFirst<kQuestionBackFirst, 1, true>};

}  // namespace

const GlyphOutlineEntry g_glyphOutlinesSymbolsRest[24] = {
    {'&', &kGlyphAmpersand},    {'*', &kGlyphAsterisk},  {'(', &kGlyphLeftParen},    {')', &kGlyphRightParen},
    {'_', &kGlyphUnderscore},   {'-', &kGlyphMinus},     {'+', &kGlyphPlus},         {'=', &kGlyphEquals},
    {'{', &kGlyphLeftBrace},    {'}', &kGlyphRightBrace}, {'[', &kGlyphLeftBracket}, {']', &kGlyphRightBracket},
    {'|', &kGlyphBar},          {'\\', &kGlyphBackslash}, {':', &kGlyphColon},       {';', &kGlyphSemicolon},
    {'"', &kGlyphDoubleQuote},  {'\'', &kGlyphApostrophe}, {'<', &kGlyphLess},       {'>', &kGlyphGreater},
    {',', &kGlyphComma},        {'.', &kGlyphPeriod},    {'?', &kGlyphQuestion},     {'/', &kGlyphSlash},
};

static_assert(Glyph_VertexCount(kGlyphAmpersand) == GLYPH_AMPERSAND_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphAmpersand) == GLYPH_AMPERSAND_INDEX_COUNT);
int Glyph_BuildAmpersand(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphAmpersand, vertices, GLYPH_AMPERSAND_VERTEX_COUNT, indices, GLYPH_AMPERSAND_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphAsterisk) == GLYPH_ASTERISK_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphAsterisk) == GLYPH_ASTERISK_INDEX_COUNT);
int Glyph_BuildAsterisk(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphAsterisk, vertices, GLYPH_ASTERISK_VERTEX_COUNT, indices, GLYPH_ASTERISK_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphLeftParen) == GLYPH_LEFT_PAREN_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphLeftParen) == GLYPH_LEFT_PAREN_INDEX_COUNT);
int Glyph_BuildLeftParen(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphLeftParen, vertices, GLYPH_LEFT_PAREN_VERTEX_COUNT, indices, GLYPH_LEFT_PAREN_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphRightParen) == GLYPH_RIGHT_PAREN_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphRightParen) == GLYPH_RIGHT_PAREN_INDEX_COUNT);
int Glyph_BuildRightParen(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphRightParen, vertices, GLYPH_RIGHT_PAREN_VERTEX_COUNT, indices, GLYPH_RIGHT_PAREN_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphUnderscore) == GLYPH_UNDERSCORE_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphUnderscore) == GLYPH_UNDERSCORE_INDEX_COUNT);
int Glyph_BuildUnderscore(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphUnderscore, vertices, GLYPH_UNDERSCORE_VERTEX_COUNT, indices, GLYPH_UNDERSCORE_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphMinus) == GLYPH_MINUS_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphMinus) == GLYPH_MINUS_INDEX_COUNT);
int Glyph_BuildMinus(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphMinus, vertices, GLYPH_MINUS_VERTEX_COUNT, indices, GLYPH_MINUS_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphPlus) == GLYPH_PLUS_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphPlus) == GLYPH_PLUS_INDEX_COUNT);
int Glyph_BuildPlus(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphPlus, vertices, GLYPH_PLUS_VERTEX_COUNT, indices, GLYPH_PLUS_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphEquals) == GLYPH_EQUALS_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphEquals) == GLYPH_EQUALS_INDEX_COUNT);
int Glyph_BuildEquals(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphEquals, vertices, GLYPH_EQUALS_VERTEX_COUNT, indices, GLYPH_EQUALS_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphLeftBrace) == GLYPH_LEFT_BRACE_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphLeftBrace) == GLYPH_LEFT_BRACE_INDEX_COUNT);
int Glyph_BuildLeftBrace(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphLeftBrace, vertices, GLYPH_LEFT_BRACE_VERTEX_COUNT, indices, GLYPH_LEFT_BRACE_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphRightBrace) == GLYPH_RIGHT_BRACE_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphRightBrace) == GLYPH_RIGHT_BRACE_INDEX_COUNT);
int Glyph_BuildRightBrace(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphRightBrace, vertices, GLYPH_RIGHT_BRACE_VERTEX_COUNT, indices, GLYPH_RIGHT_BRACE_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphLeftBracket) == GLYPH_LEFT_BRACKET_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphLeftBracket) == GLYPH_LEFT_BRACKET_INDEX_COUNT);
int Glyph_BuildLeftBracket(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphLeftBracket, vertices, GLYPH_LEFT_BRACKET_VERTEX_COUNT, indices, GLYPH_LEFT_BRACKET_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphRightBracket) == GLYPH_RIGHT_BRACKET_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphRightBracket) == GLYPH_RIGHT_BRACKET_INDEX_COUNT);
int Glyph_BuildRightBracket(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphRightBracket, vertices, GLYPH_RIGHT_BRACKET_VERTEX_COUNT, indices, GLYPH_RIGHT_BRACKET_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphBar) == GLYPH_BAR_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphBar) == GLYPH_BAR_INDEX_COUNT);
int Glyph_BuildBar(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphBar, vertices, GLYPH_BAR_VERTEX_COUNT, indices, GLYPH_BAR_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphBackslash) == GLYPH_BACKSLASH_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphBackslash) == GLYPH_BACKSLASH_INDEX_COUNT);
int Glyph_BuildBackslash(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphBackslash, vertices, GLYPH_BACKSLASH_VERTEX_COUNT, indices, GLYPH_BACKSLASH_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphColon) == GLYPH_COLON_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphColon) == GLYPH_COLON_INDEX_COUNT);
int Glyph_BuildColon(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphColon, vertices, GLYPH_COLON_VERTEX_COUNT, indices, GLYPH_COLON_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphSemicolon) == GLYPH_SEMICOLON_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphSemicolon) == GLYPH_SEMICOLON_INDEX_COUNT);
int Glyph_BuildSemicolon(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphSemicolon, vertices, GLYPH_SEMICOLON_VERTEX_COUNT, indices, GLYPH_SEMICOLON_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphDoubleQuote) == GLYPH_DOUBLE_QUOTE_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphDoubleQuote) == GLYPH_DOUBLE_QUOTE_INDEX_COUNT);
int Glyph_BuildDoubleQuote(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphDoubleQuote, vertices, GLYPH_DOUBLE_QUOTE_VERTEX_COUNT, indices, GLYPH_DOUBLE_QUOTE_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphApostrophe) == GLYPH_APOSTROPHE_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphApostrophe) == GLYPH_APOSTROPHE_INDEX_COUNT);
int Glyph_BuildApostrophe(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphApostrophe, vertices, GLYPH_APOSTROPHE_VERTEX_COUNT, indices, GLYPH_APOSTROPHE_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphLess) == GLYPH_LESS_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphLess) == GLYPH_LESS_INDEX_COUNT);
int Glyph_BuildLess(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphLess, vertices, GLYPH_LESS_VERTEX_COUNT, indices, GLYPH_LESS_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphGreater) == GLYPH_GREATER_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphGreater) == GLYPH_GREATER_INDEX_COUNT);
int Glyph_BuildGreater(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphGreater, vertices, GLYPH_GREATER_VERTEX_COUNT, indices, GLYPH_GREATER_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphComma) == GLYPH_COMMA_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphComma) == GLYPH_COMMA_INDEX_COUNT);
int Glyph_BuildComma(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphComma, vertices, GLYPH_COMMA_VERTEX_COUNT, indices, GLYPH_COMMA_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphPeriod) == GLYPH_PERIOD_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphPeriod) == GLYPH_PERIOD_INDEX_COUNT);
int Glyph_BuildPeriod(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphPeriod, vertices, GLYPH_PERIOD_VERTEX_COUNT, indices, GLYPH_PERIOD_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphQuestion) == GLYPH_QUESTION_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphQuestion) == GLYPH_QUESTION_INDEX_COUNT);
int Glyph_BuildQuestion(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphQuestion, vertices, GLYPH_QUESTION_VERTEX_COUNT, indices, GLYPH_QUESTION_INDEX_COUNT, width);
    return 0;
}

static_assert(Glyph_VertexCount(kGlyphSlash) == GLYPH_SLASH_VERTEX_COUNT);
static_assert(Glyph_IndexCount(kGlyphSlash) == GLYPH_SLASH_INDEX_COUNT);
int Glyph_BuildSlash(D3DVERTEX* vertices, uint16_t* indices, float* width) {
    Glyph_Build(kGlyphSlash, vertices, GLYPH_SLASH_VERTEX_COUNT, indices, GLYPH_SLASH_INDEX_COUNT, width);
    return 0;
}
