// The 94 glyph meshes of the 3D font: their fixed arrays, exact counts, width tables and builders.
// Each builder fills its vertex and index arrays and its width slot once at start-up and returns 0.
#pragma once
#include <cstdint>
#include "platform/d3dtypes.h"

// Capitals' widths, one float each. With the four tables below there are 26 + 26 + 10 + 15 + 17 =
// 94 slots, one for each glyph counted in GLYPH_COUNT. A builder writes its slot through its width
// argument. A builder that goes through Glyph_Build stores there the raw x extent of its generated
// vertices (largest minus smallest x, converted to float once), the same width it subtracts half
// of to centre the mesh.
extern float g_glyphWidthUpper[26];
// Small letters' widths, 26 slots like the capitals. The small letters use other texture scales
// than the capitals, but a width made by the builder frame comes from vertex x positions alone, so
// texture constants never change it.
extern float g_glyphWidthLower[26];
// Ten slots, one for each of the ten digit builders declared below.
extern float g_glyphWidthDigit[10];
// The 32 symbol glyphs split their widths between this table and the next, 15 and 17 slots. These
// declarations do not fix which symbol owns which slot: a glyph's slot is the float its builder is
// handed and its table row points to.
extern float g_glyphWidthSymbols1[15];
extern float g_glyphWidthSymbols2[17];

// capital A (code 65)
constexpr int GLYPH_UPPER_A_VERTEX_COUNT = 298;
// Index counts are three per triangle: 1176 = 3 × 392 triangles for 298 vertices. Under the
// generator's count rule with no merged face points, vertices are 6n + 4s and triangles 8n + 4h −
// 4p, so a pair of counts narrows the outline but does not name it. 298 and 392 fit, for instance,
// 49 outline points in one piece with one hole and only one contour seamed: 294 + 4 = 298 and 392
// + 4 − 4 = 392.
constexpr int GLYPH_UPPER_A_INDEX_COUNT = 1176;
// The array length is the count itself. Glyph_Build writes nothing and returns -1 when the mesh it
// generated has counts other than the ones it is given, so a count edited out of step with the
// outline cannot make it overrun this array.
extern D3DVERTEX g_glyphUpperAVertices[GLYPH_UPPER_A_VERTEX_COUNT];
// 16-bit indices: every index must be below 65536 and below the vertex count, 298 here. The
// generator's own limit, GLYPH_MAX_VERTICES = 6·192 + 4·12 = 1200, keeps every generated glyph far
// inside the 16-bit range.
extern uint16_t g_glyphUpperAIndices[GLYPH_UPPER_A_INDEX_COUNT];
// Takes the arrays to fill as arguments rather than naming the globals above, so a caller can also
// build into other buffers of the same sizes.
int Glyph_BuildUpperA(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital B (code 66)
constexpr int GLYPH_UPPER_B_VERTEX_COUNT = 266;
// 1044 = 3 × 348 triangles. One more outline point, without seams or merges, moves the vertex
// count by 6 and the triangle count by 8 (24 indices). Both constants therefore change together
// whenever a glyph's point table gains or loses a point.
constexpr int GLYPH_UPPER_B_INDEX_COUNT = 1044;
extern D3DVERTEX g_glyphUpperBVertices[GLYPH_UPPER_B_VERTEX_COUNT];
extern uint16_t g_glyphUpperBIndices[GLYPH_UPPER_B_INDEX_COUNT];
int Glyph_BuildUpperB(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital C (code 67)
constexpr int GLYPH_UPPER_C_VERTEX_COUNT = 220;
// 852 = 3 × 284. Giving a seam to a contour that had none adds its four seam copies, one per
// level, to the vertex count (220 would become 224). The triangle count stays the same, since a
// seam only splits texture coordinates.
constexpr int GLYPH_UPPER_C_INDEX_COUNT = 852;
extern D3DVERTEX g_glyphUpperCVertices[GLYPH_UPPER_C_VERTEX_COUNT];
extern uint16_t g_glyphUpperCIndices[GLYPH_UPPER_C_INDEX_COUNT];
int Glyph_BuildUpperC(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital D (code 68)
constexpr int GLYPH_UPPER_D_VERTEX_COUNT = 200;
// 768 = 3 × 256. A hole is told from an outer contour only by its clockwise order, and it counts
// +4 triangles where a piece counts −4. Listing a hole the wrong way round turns it into a piece
// and moves the triangle count by 8, so a static_assert against this constant, as the generator
// header advises, catches it.
constexpr int GLYPH_UPPER_D_INDEX_COUNT = 768;
extern D3DVERTEX g_glyphUpperDVertices[GLYPH_UPPER_D_VERTEX_COUNT];
extern uint16_t g_glyphUpperDIndices[GLYPH_UPPER_D_INDEX_COUNT];
int Glyph_BuildUpperD(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital E (code 69)
constexpr int GLYPH_UPPER_E_VERTEX_COUNT = 202;
// Capital H below has the same pair, 202 and 780. Equal counts do not mean equal outlines; they
// only mean 6n + 4s − r and 8n + 4h − 4p − 2r agree.
constexpr int GLYPH_UPPER_E_INDEX_COUNT = 780;
extern D3DVERTEX g_glyphUpperEVertices[GLYPH_UPPER_E_VERTEX_COUNT];
extern uint16_t g_glyphUpperEIndices[GLYPH_UPPER_E_INDEX_COUNT];
int Glyph_BuildUpperE(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital F (code 70)
constexpr int GLYPH_UPPER_F_VERTEX_COUNT = 172;
// 660 = 3 × 220. A merged face point takes one vertex and two triangles (six indices) off the
// counts, so a glyph with merges no longer fits the plain 6n + 4s and 8n + 4h − 4p forms.
constexpr int GLYPH_UPPER_F_INDEX_COUNT = 660;
extern D3DVERTEX g_glyphUpperFVertices[GLYPH_UPPER_F_VERTEX_COUNT];
extern uint16_t g_glyphUpperFIndices[GLYPH_UPPER_F_INDEX_COUNT];
int Glyph_BuildUpperF(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital G (code 71)
constexpr int GLYPH_UPPER_G_VERTEX_COUNT = 244;
constexpr int GLYPH_UPPER_G_INDEX_COUNT = 948;
extern D3DVERTEX g_glyphUpperGVertices[GLYPH_UPPER_G_VERTEX_COUNT];
extern uint16_t g_glyphUpperGIndices[GLYPH_UPPER_G_INDEX_COUNT];
int Glyph_BuildUpperG(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital H (code 72)
constexpr int GLYPH_UPPER_H_VERTEX_COUNT = 202;
constexpr int GLYPH_UPPER_H_INDEX_COUNT = 780;
extern D3DVERTEX g_glyphUpperHVertices[GLYPH_UPPER_H_VERTEX_COUNT];
extern uint16_t g_glyphUpperHIndices[GLYPH_UPPER_H_INDEX_COUNT];
int Glyph_BuildUpperH(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital I (code 73)
constexpr int GLYPH_UPPER_I_VERTEX_COUNT = 106;
// 396 = 3 × 132. These fit one seamed contour of 17 points with no holes or merges: 6·17 + 4 = 106
// vertices, and 2(17 − 2) caps + 6·17 bands = 30 + 102 = 132 triangles.
constexpr int GLYPH_UPPER_I_INDEX_COUNT = 396;
extern D3DVERTEX g_glyphUpperIVertices[GLYPH_UPPER_I_VERTEX_COUNT];
extern uint16_t g_glyphUpperIIndices[GLYPH_UPPER_I_INDEX_COUNT];
int Glyph_BuildUpperI(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital J (code 74)
constexpr int GLYPH_UPPER_J_VERTEX_COUNT = 148;
constexpr int GLYPH_UPPER_J_INDEX_COUNT = 564;
extern D3DVERTEX g_glyphUpperJVertices[GLYPH_UPPER_J_VERTEX_COUNT];
extern uint16_t g_glyphUpperJIndices[GLYPH_UPPER_J_INDEX_COUNT];
int Glyph_BuildUpperJ(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital K (code 75)
constexpr int GLYPH_UPPER_K_VERTEX_COUNT = 238;
constexpr int GLYPH_UPPER_K_INDEX_COUNT = 924;
extern D3DVERTEX g_glyphUpperKVertices[GLYPH_UPPER_K_VERTEX_COUNT];
extern uint16_t g_glyphUpperKIndices[GLYPH_UPPER_K_INDEX_COUNT];
int Glyph_BuildUpperK(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital L (code 76)
constexpr int GLYPH_UPPER_L_VERTEX_COUNT = 136;
// These are the counts of the generator header's worked builder. Its one seamed contour of 22
// points gives 6·22 + 4 = 136 vertices and 2(22 − 2) + 6·22 = 40 + 132 = 172 triangles, 516
// indices, which its static_asserts check through Glyph_VertexCount and Glyph_IndexCount.
constexpr int GLYPH_UPPER_L_INDEX_COUNT = 516;
extern D3DVERTEX g_glyphUpperLVertices[GLYPH_UPPER_L_VERTEX_COUNT];
extern uint16_t g_glyphUpperLIndices[GLYPH_UPPER_L_INDEX_COUNT];
// In the generator header's example this builder calls Glyph_Build with the two constants above
// and then returns 0. When Glyph_Build returns -1 it has written nothing, so the arrays and the
// width slot keep their earlier contents.
int Glyph_BuildUpperL(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital M (code 77)
constexpr int GLYPH_UPPER_M_VERTEX_COUNT = 250;
constexpr int GLYPH_UPPER_M_INDEX_COUNT = 972;
extern D3DVERTEX g_glyphUpperMVertices[GLYPH_UPPER_M_VERTEX_COUNT];
extern uint16_t g_glyphUpperMIndices[GLYPH_UPPER_M_INDEX_COUNT];
int Glyph_BuildUpperM(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital N (code 78)
constexpr int GLYPH_UPPER_N_VERTEX_COUNT = 232;
constexpr int GLYPH_UPPER_N_INDEX_COUNT = 900;
extern D3DVERTEX g_glyphUpperNVertices[GLYPH_UPPER_N_VERTEX_COUNT];
extern uint16_t g_glyphUpperNIndices[GLYPH_UPPER_N_INDEX_COUNT];
int Glyph_BuildUpperN(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital O (code 79)
constexpr int GLYPH_UPPER_O_VERTEX_COUNT = 164;
// 624 = 3 × 208. These fit an outer contour and one hole, both seamed, with 26 points together:
// 6·26 + 4·2 = 164 vertices and 2(26 + 2 − 2) + 6·26 = 52 + 156 = 208 triangles. The hole's +2 and
// the piece's −2 cancel in the cap term.
constexpr int GLYPH_UPPER_O_INDEX_COUNT = 624;
extern D3DVERTEX g_glyphUpperOVertices[GLYPH_UPPER_O_VERTEX_COUNT];
extern uint16_t g_glyphUpperOIndices[GLYPH_UPPER_O_INDEX_COUNT];
int Glyph_BuildUpperO(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital P (code 80)
constexpr int GLYPH_UPPER_P_VERTEX_COUNT = 184;
constexpr int GLYPH_UPPER_P_INDEX_COUNT = 720;
extern D3DVERTEX g_glyphUpperPVertices[GLYPH_UPPER_P_VERTEX_COUNT];
extern uint16_t g_glyphUpperPIndices[GLYPH_UPPER_P_INDEX_COUNT];
int Glyph_BuildUpperP(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital Q (code 81)
constexpr int GLYPH_UPPER_Q_VERTEX_COUNT = 200;
constexpr int GLYPH_UPPER_Q_INDEX_COUNT = 768;
extern D3DVERTEX g_glyphUpperQVertices[GLYPH_UPPER_Q_VERTEX_COUNT];
extern uint16_t g_glyphUpperQIndices[GLYPH_UPPER_Q_INDEX_COUNT];
int Glyph_BuildUpperQ(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital R (code 82)
constexpr int GLYPH_UPPER_R_VERTEX_COUNT = 244;
constexpr int GLYPH_UPPER_R_INDEX_COUNT = 960;
extern D3DVERTEX g_glyphUpperRVertices[GLYPH_UPPER_R_VERTEX_COUNT];
extern uint16_t g_glyphUpperRIndices[GLYPH_UPPER_R_INDEX_COUNT];
int Glyph_BuildUpperR(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital S (code 83)
constexpr int GLYPH_UPPER_S_VERTEX_COUNT = 280;
// 1092 = 3 × 364. These fit one seamed contour of 46 points: 6·46 + 4 = 280 vertices and 8·46 − 4
// = 364 triangles.
constexpr int GLYPH_UPPER_S_INDEX_COUNT = 1092;
extern D3DVERTEX g_glyphUpperSVertices[GLYPH_UPPER_S_VERTEX_COUNT];
extern uint16_t g_glyphUpperSIndices[GLYPH_UPPER_S_INDEX_COUNT];
int Glyph_BuildUpperS(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital T (code 84)
constexpr int GLYPH_UPPER_T_VERTEX_COUNT = 136;
constexpr int GLYPH_UPPER_T_INDEX_COUNT = 516;
extern D3DVERTEX g_glyphUpperTVertices[GLYPH_UPPER_T_VERTEX_COUNT];
extern uint16_t g_glyphUpperTIndices[GLYPH_UPPER_T_INDEX_COUNT];
int Glyph_BuildUpperT(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital U (code 85)
constexpr int GLYPH_UPPER_U_VERTEX_COUNT = 184;
// 708 = 3 × 236. These fit one seamed contour of 30 points: 6·30 + 4 = 184 vertices and 8·30 − 4 =
// 236 triangles.
constexpr int GLYPH_UPPER_U_INDEX_COUNT = 708;
extern D3DVERTEX g_glyphUpperUVertices[GLYPH_UPPER_U_VERTEX_COUNT];
extern uint16_t g_glyphUpperUIndices[GLYPH_UPPER_U_INDEX_COUNT];
int Glyph_BuildUpperU(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital V (code 86)
constexpr int GLYPH_UPPER_V_VERTEX_COUNT = 244;
constexpr int GLYPH_UPPER_V_INDEX_COUNT = 948;
extern D3DVERTEX g_glyphUpperVVertices[GLYPH_UPPER_V_VERTEX_COUNT];
extern uint16_t g_glyphUpperVIndices[GLYPH_UPPER_V_INDEX_COUNT];
int Glyph_BuildUpperV(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital W (code 87)
constexpr int GLYPH_UPPER_W_VERTEX_COUNT = 262;
constexpr int GLYPH_UPPER_W_INDEX_COUNT = 1020;
extern D3DVERTEX g_glyphUpperWVertices[GLYPH_UPPER_W_VERTEX_COUNT];
extern uint16_t g_glyphUpperWIndices[GLYPH_UPPER_W_INDEX_COUNT];
int Glyph_BuildUpperW(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital X (code 88)
constexpr int GLYPH_UPPER_X_VERTEX_COUNT = 352;
// 1380 = 3 × 460 triangles, among the larger capitals. The 352 vertices fit a single seamed
// contour of 58 points: 6·58 + 4 = 352 and 8·58 − 4 = 460.
constexpr int GLYPH_UPPER_X_INDEX_COUNT = 1380;
extern D3DVERTEX g_glyphUpperXVertices[GLYPH_UPPER_X_VERTEX_COUNT];
extern uint16_t g_glyphUpperXIndices[GLYPH_UPPER_X_INDEX_COUNT];
int Glyph_BuildUpperX(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital Y (code 89)
constexpr int GLYPH_UPPER_Y_VERTEX_COUNT = 220;
constexpr int GLYPH_UPPER_Y_INDEX_COUNT = 852;
extern D3DVERTEX g_glyphUpperYVertices[GLYPH_UPPER_Y_VERTEX_COUNT];
extern uint16_t g_glyphUpperYIndices[GLYPH_UPPER_Y_INDEX_COUNT];
int Glyph_BuildUpperY(D3DVERTEX* vertices, uint16_t* indices, float* width);

// capital Z (code 90)
constexpr int GLYPH_UPPER_Z_VERTEX_COUNT = 286;
constexpr int GLYPH_UPPER_Z_INDEX_COUNT = 1116;
extern D3DVERTEX g_glyphUpperZVertices[GLYPH_UPPER_Z_VERTEX_COUNT];
extern uint16_t g_glyphUpperZIndices[GLYPH_UPPER_Z_INDEX_COUNT];
int Glyph_BuildUpperZ(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter a (code 97)
constexpr int GLYPH_LOWER_A_VERTEX_COUNT = 224;
// The small letters take their texture scales from their own family, but those reach only texture
// coordinates. Counts such as 224 and 864 = 3 × 288 depend only on points, seams, holes, pieces
// and merges.
constexpr int GLYPH_LOWER_A_INDEX_COUNT = 864;
extern D3DVERTEX g_glyphLowerAVertices[GLYPH_LOWER_A_VERTEX_COUNT];
extern uint16_t g_glyphLowerAIndices[GLYPH_LOWER_A_INDEX_COUNT];
int Glyph_BuildLowerA(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter b (code 98)
constexpr int GLYPH_LOWER_B_VERTEX_COUNT = 182;
constexpr int GLYPH_LOWER_B_INDEX_COUNT = 696;
extern D3DVERTEX g_glyphLowerBVertices[GLYPH_LOWER_B_VERTEX_COUNT];
extern uint16_t g_glyphLowerBIndices[GLYPH_LOWER_B_INDEX_COUNT];
int Glyph_BuildLowerB(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter c (code 99)
constexpr int GLYPH_LOWER_C_VERTEX_COUNT = 208;
constexpr int GLYPH_LOWER_C_INDEX_COUNT = 804;
extern D3DVERTEX g_glyphLowerCVertices[GLYPH_LOWER_C_VERTEX_COUNT];
extern uint16_t g_glyphLowerCIndices[GLYPH_LOWER_C_INDEX_COUNT];
int Glyph_BuildLowerC(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter d (code 100)
constexpr int GLYPH_LOWER_D_VERTEX_COUNT = 178;
constexpr int GLYPH_LOWER_D_INDEX_COUNT = 696;
extern D3DVERTEX g_glyphLowerDVertices[GLYPH_LOWER_D_VERTEX_COUNT];
extern uint16_t g_glyphLowerDIndices[GLYPH_LOWER_D_INDEX_COUNT];
int Glyph_BuildLowerD(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter e (code 101)
constexpr int GLYPH_LOWER_E_VERTEX_COUNT = 242;
constexpr int GLYPH_LOWER_E_INDEX_COUNT = 936;
extern D3DVERTEX g_glyphLowerEVertices[GLYPH_LOWER_E_VERTEX_COUNT];
extern uint16_t g_glyphLowerEIndices[GLYPH_LOWER_E_INDEX_COUNT];
int Glyph_BuildLowerE(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter f (code 102)
constexpr int GLYPH_LOWER_F_VERTEX_COUNT = 232;
constexpr int GLYPH_LOWER_F_INDEX_COUNT = 900;
extern D3DVERTEX g_glyphLowerFVertices[GLYPH_LOWER_F_VERTEX_COUNT];
extern uint16_t g_glyphLowerFIndices[GLYPH_LOWER_F_INDEX_COUNT];
int Glyph_BuildLowerF(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter g (code 103)
constexpr int GLYPH_LOWER_G_VERTEX_COUNT = 366;
// 1428 = 3 × 476 with 366 vertices, the largest of the small letters. This is still well under the
// generator's limits of 1200 vertices and 4752 indices, which is 3 × (8·192 + 4·12).
constexpr int GLYPH_LOWER_G_INDEX_COUNT = 1428;
extern D3DVERTEX g_glyphLowerGVertices[GLYPH_LOWER_G_VERTEX_COUNT];
extern uint16_t g_glyphLowerGIndices[GLYPH_LOWER_G_INDEX_COUNT];
int Glyph_BuildLowerG(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter h (code 104)
constexpr int GLYPH_LOWER_H_VERTEX_COUNT = 172;
constexpr int GLYPH_LOWER_H_INDEX_COUNT = 660;
extern D3DVERTEX g_glyphLowerHVertices[GLYPH_LOWER_H_VERTEX_COUNT];
extern uint16_t g_glyphLowerHIndices[GLYPH_LOWER_H_INDEX_COUNT];
int Glyph_BuildLowerH(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter i (code 105)
constexpr int GLYPH_LOWER_I_VERTEX_COUNT = 152;
constexpr int GLYPH_LOWER_I_INDEX_COUNT = 552;
extern D3DVERTEX g_glyphLowerIVertices[GLYPH_LOWER_I_VERTEX_COUNT];
extern uint16_t g_glyphLowerIIndices[GLYPH_LOWER_I_INDEX_COUNT];
int Glyph_BuildLowerI(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter j (code 106)
constexpr int GLYPH_LOWER_J_VERTEX_COUNT = 182;
constexpr int GLYPH_LOWER_J_INDEX_COUNT = 672;
extern D3DVERTEX g_glyphLowerJVertices[GLYPH_LOWER_J_VERTEX_COUNT];
extern uint16_t g_glyphLowerJIndices[GLYPH_LOWER_J_INDEX_COUNT];
int Glyph_BuildLowerJ(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter k (code 107)
constexpr int GLYPH_LOWER_K_VERTEX_COUNT = 232;
constexpr int GLYPH_LOWER_K_INDEX_COUNT = 900;
extern D3DVERTEX g_glyphLowerKVertices[GLYPH_LOWER_K_VERTEX_COUNT];
extern uint16_t g_glyphLowerKIndices[GLYPH_LOWER_K_INDEX_COUNT];
int Glyph_BuildLowerK(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter l (code 108)
constexpr int GLYPH_LOWER_L_VERTEX_COUNT = 100;
// Same counts as the caret: 372 = 3 × 124. These fit one seamed contour of 16 points: 6·16 + 4 =
// 100 and 8·16 − 4 = 124.
constexpr int GLYPH_LOWER_L_INDEX_COUNT = 372;
extern D3DVERTEX g_glyphLowerLVertices[GLYPH_LOWER_L_VERTEX_COUNT];
extern uint16_t g_glyphLowerLIndices[GLYPH_LOWER_L_INDEX_COUNT];
int Glyph_BuildLowerL(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter m (code 109)
constexpr int GLYPH_LOWER_M_VERTEX_COUNT = 226;
constexpr int GLYPH_LOWER_M_INDEX_COUNT = 876;
extern D3DVERTEX g_glyphLowerMVertices[GLYPH_LOWER_M_VERTEX_COUNT];
extern uint16_t g_glyphLowerMIndices[GLYPH_LOWER_M_INDEX_COUNT];
int Glyph_BuildLowerM(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter n (code 110)
constexpr int GLYPH_LOWER_N_VERTEX_COUNT = 166;
constexpr int GLYPH_LOWER_N_INDEX_COUNT = 636;
extern D3DVERTEX g_glyphLowerNVertices[GLYPH_LOWER_N_VERTEX_COUNT];
extern uint16_t g_glyphLowerNIndices[GLYPH_LOWER_N_INDEX_COUNT];
int Glyph_BuildLowerN(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter o (code 111)
constexpr int GLYPH_LOWER_O_VERTEX_COUNT = 152;
// 576 = 3 × 192. Like capital O, these fit one piece with one hole, both seamed: 24 points give
// 6·24 + 8 = 152 vertices and 8·24 + 4 − 4 = 192 triangles.
constexpr int GLYPH_LOWER_O_INDEX_COUNT = 576;
extern D3DVERTEX g_glyphLowerOVertices[GLYPH_LOWER_O_VERTEX_COUNT];
extern uint16_t g_glyphLowerOIndices[GLYPH_LOWER_O_INDEX_COUNT];
int Glyph_BuildLowerO(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter p (code 112)
constexpr int GLYPH_LOWER_P_VERTEX_COUNT = 188;
constexpr int GLYPH_LOWER_P_INDEX_COUNT = 720;
extern D3DVERTEX g_glyphLowerPVertices[GLYPH_LOWER_P_VERTEX_COUNT];
extern uint16_t g_glyphLowerPIndices[GLYPH_LOWER_P_INDEX_COUNT];
int Glyph_BuildLowerP(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter q (code 113)
constexpr int GLYPH_LOWER_Q_VERTEX_COUNT = 212;
constexpr int GLYPH_LOWER_Q_INDEX_COUNT = 816;
extern D3DVERTEX g_glyphLowerQVertices[GLYPH_LOWER_Q_VERTEX_COUNT];
extern uint16_t g_glyphLowerQIndices[GLYPH_LOWER_Q_INDEX_COUNT];
int Glyph_BuildLowerQ(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter r (code 114)
constexpr int GLYPH_LOWER_R_VERTEX_COUNT = 160;
constexpr int GLYPH_LOWER_R_INDEX_COUNT = 612;
extern D3DVERTEX g_glyphLowerRVertices[GLYPH_LOWER_R_VERTEX_COUNT];
extern uint16_t g_glyphLowerRIndices[GLYPH_LOWER_R_INDEX_COUNT];
int Glyph_BuildLowerR(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter s (code 115)
constexpr int GLYPH_LOWER_S_VERTEX_COUNT = 268;
constexpr int GLYPH_LOWER_S_INDEX_COUNT = 1044;
extern D3DVERTEX g_glyphLowerSVertices[GLYPH_LOWER_S_VERTEX_COUNT];
extern uint16_t g_glyphLowerSIndices[GLYPH_LOWER_S_INDEX_COUNT];
int Glyph_BuildLowerS(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter t (code 116)
constexpr int GLYPH_LOWER_T_VERTEX_COUNT = 226;
constexpr int GLYPH_LOWER_T_INDEX_COUNT = 876;
extern D3DVERTEX g_glyphLowerTVertices[GLYPH_LOWER_T_VERTEX_COUNT];
extern uint16_t g_glyphLowerTIndices[GLYPH_LOWER_T_INDEX_COUNT];
int Glyph_BuildLowerT(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter u (code 117)
constexpr int GLYPH_LOWER_U_VERTEX_COUNT = 166;
constexpr int GLYPH_LOWER_U_INDEX_COUNT = 636;
extern D3DVERTEX g_glyphLowerUVertices[GLYPH_LOWER_U_VERTEX_COUNT];
extern uint16_t g_glyphLowerUIndices[GLYPH_LOWER_U_INDEX_COUNT];
int Glyph_BuildLowerU(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter v (code 118)
constexpr int GLYPH_LOWER_V_VERTEX_COUNT = 232;
constexpr int GLYPH_LOWER_V_INDEX_COUNT = 900;
extern D3DVERTEX g_glyphLowerVVertices[GLYPH_LOWER_V_VERTEX_COUNT];
extern uint16_t g_glyphLowerVIndices[GLYPH_LOWER_V_INDEX_COUNT];
int Glyph_BuildLowerV(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter w (code 119)
constexpr int GLYPH_LOWER_W_VERTEX_COUNT = 232;
constexpr int GLYPH_LOWER_W_INDEX_COUNT = 900;
extern D3DVERTEX g_glyphLowerWVertices[GLYPH_LOWER_W_VERTEX_COUNT];
extern uint16_t g_glyphLowerWIndices[GLYPH_LOWER_W_INDEX_COUNT];
int Glyph_BuildLowerW(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter x (code 120)
constexpr int GLYPH_LOWER_X_VERTEX_COUNT = 328;
constexpr int GLYPH_LOWER_X_INDEX_COUNT = 1284;
extern D3DVERTEX g_glyphLowerXVertices[GLYPH_LOWER_X_VERTEX_COUNT];
extern uint16_t g_glyphLowerXIndices[GLYPH_LOWER_X_INDEX_COUNT];
int Glyph_BuildLowerX(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter y (code 121)
constexpr int GLYPH_LOWER_Y_VERTEX_COUNT = 172;
constexpr int GLYPH_LOWER_Y_INDEX_COUNT = 660;
extern D3DVERTEX g_glyphLowerYVertices[GLYPH_LOWER_Y_VERTEX_COUNT];
extern uint16_t g_glyphLowerYIndices[GLYPH_LOWER_Y_INDEX_COUNT];
int Glyph_BuildLowerY(D3DVERTEX* vertices, uint16_t* indices, float* width);

// small letter z (code 122)
constexpr int GLYPH_LOWER_Z_VERTEX_COUNT = 262;
constexpr int GLYPH_LOWER_Z_INDEX_COUNT = 1020;
extern D3DVERTEX g_glyphLowerZVertices[GLYPH_LOWER_Z_VERTEX_COUNT];
extern uint16_t g_glyphLowerZIndices[GLYPH_LOWER_Z_INDEX_COUNT];
int Glyph_BuildLowerZ(D3DVERTEX* vertices, uint16_t* indices, float* width);

// digit 0 (code 48)
constexpr int GLYPH_DIGIT_0_VERTEX_COUNT = 148;
constexpr int GLYPH_DIGIT_0_INDEX_COUNT = 576;
extern D3DVERTEX g_glyphDigit0Vertices[GLYPH_DIGIT_0_VERTEX_COUNT];
extern uint16_t g_glyphDigit0Indices[GLYPH_DIGIT_0_INDEX_COUNT];
int Glyph_BuildDigit0(D3DVERTEX* vertices, uint16_t* indices, float* width);

// digit 1 (code 49)
constexpr int GLYPH_DIGIT_1_VERTEX_COUNT = 112;
constexpr int GLYPH_DIGIT_1_INDEX_COUNT = 420;
extern D3DVERTEX g_glyphDigit1Vertices[GLYPH_DIGIT_1_VERTEX_COUNT];
extern uint16_t g_glyphDigit1Indices[GLYPH_DIGIT_1_INDEX_COUNT];
int Glyph_BuildDigit1(D3DVERTEX* vertices, uint16_t* indices, float* width);

// digit 2 (code 50)
constexpr int GLYPH_DIGIT_2_VERTEX_COUNT = 208;
constexpr int GLYPH_DIGIT_2_INDEX_COUNT = 804;
extern D3DVERTEX g_glyphDigit2Vertices[GLYPH_DIGIT_2_VERTEX_COUNT];
extern uint16_t g_glyphDigit2Indices[GLYPH_DIGIT_2_INDEX_COUNT];
int Glyph_BuildDigit2(D3DVERTEX* vertices, uint16_t* indices, float* width);

// digit 3 (code 51)
constexpr int GLYPH_DIGIT_3_VERTEX_COUNT = 196;
constexpr int GLYPH_DIGIT_3_INDEX_COUNT = 756;
extern D3DVERTEX g_glyphDigit3Vertices[GLYPH_DIGIT_3_VERTEX_COUNT];
extern uint16_t g_glyphDigit3Indices[GLYPH_DIGIT_3_INDEX_COUNT];
int Glyph_BuildDigit3(D3DVERTEX* vertices, uint16_t* indices, float* width);

// digit 4 (code 52)
constexpr int GLYPH_DIGIT_4_VERTEX_COUNT = 254;
// 984 = 3 × 328. These fit an outer contour and a hole, both seamed, with 41 points together: 6·41
// + 8 = 254 vertices and 8·41 + 4 − 4 = 328 triangles.
constexpr int GLYPH_DIGIT_4_INDEX_COUNT = 984;
extern D3DVERTEX g_glyphDigit4Vertices[GLYPH_DIGIT_4_VERTEX_COUNT];
extern uint16_t g_glyphDigit4Indices[GLYPH_DIGIT_4_INDEX_COUNT];
int Glyph_BuildDigit4(D3DVERTEX* vertices, uint16_t* indices, float* width);

// digit 5 (code 53)
constexpr int GLYPH_DIGIT_5_VERTEX_COUNT = 208;
constexpr int GLYPH_DIGIT_5_INDEX_COUNT = 804;
extern D3DVERTEX g_glyphDigit5Vertices[GLYPH_DIGIT_5_VERTEX_COUNT];
extern uint16_t g_glyphDigit5Indices[GLYPH_DIGIT_5_INDEX_COUNT];
int Glyph_BuildDigit5(D3DVERTEX* vertices, uint16_t* indices, float* width);

// digit 6 (code 54)
constexpr int GLYPH_DIGIT_6_VERTEX_COUNT = 226;
constexpr int GLYPH_DIGIT_6_INDEX_COUNT = 888;
extern D3DVERTEX g_glyphDigit6Vertices[GLYPH_DIGIT_6_VERTEX_COUNT];
extern uint16_t g_glyphDigit6Indices[GLYPH_DIGIT_6_INDEX_COUNT];
int Glyph_BuildDigit6(D3DVERTEX* vertices, uint16_t* indices, float* width);

// digit 7 (code 55)
constexpr int GLYPH_DIGIT_7_VERTEX_COUNT = 142;
constexpr int GLYPH_DIGIT_7_INDEX_COUNT = 540;
extern D3DVERTEX g_glyphDigit7Vertices[GLYPH_DIGIT_7_VERTEX_COUNT];
extern uint16_t g_glyphDigit7Indices[GLYPH_DIGIT_7_INDEX_COUNT];
int Glyph_BuildDigit7(D3DVERTEX* vertices, uint16_t* indices, float* width);

// digit 8 (code 56)
constexpr int GLYPH_DIGIT_8_VERTEX_COUNT = 226;
constexpr int GLYPH_DIGIT_8_INDEX_COUNT = 900;
extern D3DVERTEX g_glyphDigit8Vertices[GLYPH_DIGIT_8_VERTEX_COUNT];
extern uint16_t g_glyphDigit8Indices[GLYPH_DIGIT_8_INDEX_COUNT];
int Glyph_BuildDigit8(D3DVERTEX* vertices, uint16_t* indices, float* width);

// digit 9 (code 57)
constexpr int GLYPH_DIGIT_9_VERTEX_COUNT = 196;
constexpr int GLYPH_DIGIT_9_INDEX_COUNT = 768;
extern D3DVERTEX g_glyphDigit9Vertices[GLYPH_DIGIT_9_VERTEX_COUNT];
extern uint16_t g_glyphDigit9Indices[GLYPH_DIGIT_9_INDEX_COUNT];
int Glyph_BuildDigit9(D3DVERTEX* vertices, uint16_t* indices, float* width);

// backquote (code 96)
constexpr int GLYPH_BACKQUOTE_VERTEX_COUNT = 70;
// 252 = 3 × 84. These fit one seamed contour of 11 points: 6·11 + 4 = 70 and 8·11 − 4 = 84.
constexpr int GLYPH_BACKQUOTE_INDEX_COUNT = 252;
extern D3DVERTEX g_glyphBackquoteVertices[GLYPH_BACKQUOTE_VERTEX_COUNT];
extern uint16_t g_glyphBackquoteIndices[GLYPH_BACKQUOTE_INDEX_COUNT];
int Glyph_BuildBackquote(D3DVERTEX* vertices, uint16_t* indices, float* width);

// tilde (code 126)
constexpr int GLYPH_TILDE_VERTEX_COUNT = 124;
// Same counts as the left bracket, 124 and 468 = 3 × 156. One seamed contour of 20 points fits:
// 6·20 + 4 = 124 and 8·20 − 4 = 156.
constexpr int GLYPH_TILDE_INDEX_COUNT = 468;
extern D3DVERTEX g_glyphTildeVertices[GLYPH_TILDE_VERTEX_COUNT];
extern uint16_t g_glyphTildeIndices[GLYPH_TILDE_INDEX_COUNT];
int Glyph_BuildTilde(D3DVERTEX* vertices, uint16_t* indices, float* width);

// exclamation mark (code 33)
constexpr int GLYPH_EXCLAMATION_VERTEX_COUNT = 158;
// 576 = 3 × 192 triangles with 158 vertices. These fit two seamed pieces with 25 points together:
// 6·25 + 8 = 158 and 2(25 − 4) + 6·25 = 42 + 150 = 192. Each extra piece takes 4 cap triangles
// away, where a hole adds 4.
constexpr int GLYPH_EXCLAMATION_INDEX_COUNT = 576;
extern D3DVERTEX g_glyphExclamationVertices[GLYPH_EXCLAMATION_VERTEX_COUNT];
extern uint16_t g_glyphExclamationIndices[GLYPH_EXCLAMATION_INDEX_COUNT];
int Glyph_BuildExclamation(D3DVERTEX* vertices, uint16_t* indices, float* width);

// at sign (code 64)
constexpr int GLYPH_AT_VERTEX_COUNT = 308;
constexpr int GLYPH_AT_INDEX_COUNT = 1200;
extern D3DVERTEX g_glyphAtVertices[GLYPH_AT_VERTEX_COUNT];
extern uint16_t g_glyphAtIndices[GLYPH_AT_INDEX_COUNT];
int Glyph_BuildAt(D3DVERTEX* vertices, uint16_t* indices, float* width);

// number sign (code 35)
constexpr int GLYPH_HASH_VERTEX_COUNT = 518;
// 2040 = 3 × 680. An index array this long still holds plain uint16_t values: only vertex numbers
// are limited to 65535, not the number of index slots.
constexpr int GLYPH_HASH_INDEX_COUNT = 2040;
extern D3DVERTEX g_glyphHashVertices[GLYPH_HASH_VERTEX_COUNT];
extern uint16_t g_glyphHashIndices[GLYPH_HASH_INDEX_COUNT];
int Glyph_BuildHash(D3DVERTEX* vertices, uint16_t* indices, float* width);

// dollar sign (code 36)
constexpr int GLYPH_DOLLAR_VERTEX_COUNT = 552;
// The largest glyph: 552 vertices and 2172 = 3 × 724 triangles. Both are under half of
// GLYPH_MAX_VERTICES (1200) and GLYPH_MAX_TRIANGLES (1584).
constexpr int GLYPH_DOLLAR_INDEX_COUNT = 2172;
extern D3DVERTEX g_glyphDollarVertices[GLYPH_DOLLAR_VERTEX_COUNT];
extern uint16_t g_glyphDollarIndices[GLYPH_DOLLAR_INDEX_COUNT];
int Glyph_BuildDollar(D3DVERTEX* vertices, uint16_t* indices, float* width);

// percent sign (code 37)
constexpr int GLYPH_PERCENT_VERTEX_COUNT = 368;
constexpr int GLYPH_PERCENT_INDEX_COUNT = 1380;
extern D3DVERTEX g_glyphPercentVertices[GLYPH_PERCENT_VERTEX_COUNT];
extern uint16_t g_glyphPercentIndices[GLYPH_PERCENT_INDEX_COUNT];
int Glyph_BuildPercent(D3DVERTEX* vertices, uint16_t* indices, float* width);

// caret (code 94)
constexpr int GLYPH_CARET_VERTEX_COUNT = 100;
constexpr int GLYPH_CARET_INDEX_COUNT = 372;
extern D3DVERTEX g_glyphCaretVertices[GLYPH_CARET_VERTEX_COUNT];
extern uint16_t g_glyphCaretIndices[GLYPH_CARET_INDEX_COUNT];
int Glyph_BuildCaret(D3DVERTEX* vertices, uint16_t* indices, float* width);

// ampersand (code 38)
constexpr int GLYPH_AMPERSAND_VERTEX_COUNT = 356;
constexpr int GLYPH_AMPERSAND_INDEX_COUNT = 1392;
extern D3DVERTEX g_glyphAmpersandVertices[GLYPH_AMPERSAND_VERTEX_COUNT];
extern uint16_t g_glyphAmpersandIndices[GLYPH_AMPERSAND_INDEX_COUNT];
int Glyph_BuildAmpersand(D3DVERTEX* vertices, uint16_t* indices, float* width);

// asterisk (code 42)
constexpr int GLYPH_ASTERISK_VERTEX_COUNT = 196;
constexpr int GLYPH_ASTERISK_INDEX_COUNT = 756;
extern D3DVERTEX g_glyphAsteriskVertices[GLYPH_ASTERISK_VERTEX_COUNT];
extern uint16_t g_glyphAsteriskIndices[GLYPH_ASTERISK_INDEX_COUNT];
int Glyph_BuildAsterisk(D3DVERTEX* vertices, uint16_t* indices, float* width);

// left parenthesis (code 40)
constexpr int GLYPH_LEFT_PAREN_VERTEX_COUNT = 202;
constexpr int GLYPH_LEFT_PAREN_INDEX_COUNT = 780;
extern D3DVERTEX g_glyphLeftParenVertices[GLYPH_LEFT_PAREN_VERTEX_COUNT];
extern uint16_t g_glyphLeftParenIndices[GLYPH_LEFT_PAREN_INDEX_COUNT];
int Glyph_BuildLeftParen(D3DVERTEX* vertices, uint16_t* indices, float* width);

// right parenthesis (code 41)
constexpr int GLYPH_RIGHT_PAREN_VERTEX_COUNT = 190;
constexpr int GLYPH_RIGHT_PAREN_INDEX_COUNT = 732;
extern D3DVERTEX g_glyphRightParenVertices[GLYPH_RIGHT_PAREN_VERTEX_COUNT];
extern uint16_t g_glyphRightParenIndices[GLYPH_RIGHT_PAREN_INDEX_COUNT];
int Glyph_BuildRightParen(D3DVERTEX* vertices, uint16_t* indices, float* width);

// underscore (code 95)
constexpr int GLYPH_UNDERSCORE_VERTEX_COUNT = 28;
// The smallest glyph: 84 = 3 × 28 triangles and 28 vertices. These fit one seamed four-point
// contour: 6·4 + 4 = 28 vertices, 2(4 − 2) = 4 cap triangles and 6·4 = 24 band triangles.
constexpr int GLYPH_UNDERSCORE_INDEX_COUNT = 84;
extern D3DVERTEX g_glyphUnderscoreVertices[GLYPH_UNDERSCORE_VERTEX_COUNT];
extern uint16_t g_glyphUnderscoreIndices[GLYPH_UNDERSCORE_INDEX_COUNT];
int Glyph_BuildUnderscore(D3DVERTEX* vertices, uint16_t* indices, float* width);

// minus sign (code 45)
constexpr int GLYPH_MINUS_VERTEX_COUNT = 64;
// 228 = 3 × 76, the same pair as the bar, slash, comma and apostrophe. Each fits one seamed
// contour of 10 points: 6·10 + 4 = 64 and 8·10 − 4 = 76.
constexpr int GLYPH_MINUS_INDEX_COUNT = 228;
extern D3DVERTEX g_glyphMinusVertices[GLYPH_MINUS_VERTEX_COUNT];
extern uint16_t g_glyphMinusIndices[GLYPH_MINUS_INDEX_COUNT];
int Glyph_BuildMinus(D3DVERTEX* vertices, uint16_t* indices, float* width);

// plus sign (code 43)
constexpr int GLYPH_PLUS_VERTEX_COUNT = 196;
constexpr int GLYPH_PLUS_INDEX_COUNT = 756;
extern D3DVERTEX g_glyphPlusVertices[GLYPH_PLUS_VERTEX_COUNT];
extern uint16_t g_glyphPlusIndices[GLYPH_PLUS_INDEX_COUNT];
int Glyph_BuildPlus(D3DVERTEX* vertices, uint16_t* indices, float* width);

// equals sign (code 61)
constexpr int GLYPH_EQUALS_VERTEX_COUNT = 128;
constexpr int GLYPH_EQUALS_INDEX_COUNT = 456;
extern D3DVERTEX g_glyphEqualsVertices[GLYPH_EQUALS_VERTEX_COUNT];
extern uint16_t g_glyphEqualsIndices[GLYPH_EQUALS_INDEX_COUNT];
int Glyph_BuildEquals(D3DVERTEX* vertices, uint16_t* indices, float* width);

// left brace (code 123)
constexpr int GLYPH_LEFT_BRACE_VERTEX_COUNT = 208;
constexpr int GLYPH_LEFT_BRACE_INDEX_COUNT = 804;
extern D3DVERTEX g_glyphLeftBraceVertices[GLYPH_LEFT_BRACE_VERTEX_COUNT];
extern uint16_t g_glyphLeftBraceIndices[GLYPH_LEFT_BRACE_INDEX_COUNT];
int Glyph_BuildLeftBrace(D3DVERTEX* vertices, uint16_t* indices, float* width);

// right brace (code 125)
constexpr int GLYPH_RIGHT_BRACE_VERTEX_COUNT = 208;
constexpr int GLYPH_RIGHT_BRACE_INDEX_COUNT = 804;
extern D3DVERTEX g_glyphRightBraceVertices[GLYPH_RIGHT_BRACE_VERTEX_COUNT];
extern uint16_t g_glyphRightBraceIndices[GLYPH_RIGHT_BRACE_INDEX_COUNT];
int Glyph_BuildRightBrace(D3DVERTEX* vertices, uint16_t* indices, float* width);

// left bracket (code 91)
constexpr int GLYPH_LEFT_BRACKET_VERTEX_COUNT = 124;
constexpr int GLYPH_LEFT_BRACKET_INDEX_COUNT = 468;
extern D3DVERTEX g_glyphLeftBracketVertices[GLYPH_LEFT_BRACKET_VERTEX_COUNT];
extern uint16_t g_glyphLeftBracketIndices[GLYPH_LEFT_BRACKET_INDEX_COUNT];
int Glyph_BuildLeftBracket(D3DVERTEX* vertices, uint16_t* indices, float* width);

// right bracket (code 93)
constexpr int GLYPH_RIGHT_BRACKET_VERTEX_COUNT = 124;
constexpr int GLYPH_RIGHT_BRACKET_INDEX_COUNT = 468;
extern D3DVERTEX g_glyphRightBracketVertices[GLYPH_RIGHT_BRACKET_VERTEX_COUNT];
extern uint16_t g_glyphRightBracketIndices[GLYPH_RIGHT_BRACKET_INDEX_COUNT];
int Glyph_BuildRightBracket(D3DVERTEX* vertices, uint16_t* indices, float* width);

// vertical bar (code 124)
constexpr int GLYPH_BAR_VERTEX_COUNT = 64;
constexpr int GLYPH_BAR_INDEX_COUNT = 228;
extern D3DVERTEX g_glyphBarVertices[GLYPH_BAR_VERTEX_COUNT];
extern uint16_t g_glyphBarIndices[GLYPH_BAR_INDEX_COUNT];
int Glyph_BuildBar(D3DVERTEX* vertices, uint16_t* indices, float* width);

// backslash (code 92)
constexpr int GLYPH_BACKSLASH_VERTEX_COUNT = 68;
// 240 = 3 × 80 with 68 vertices. No single seamed contour without merges fits this pair, since 6n
// + 4 = 68 has no whole n. Two seamed contours of 10 points forming a piece and a hole do fit, and
// so do 11 points with two merges. An outline's shape therefore cannot be read back from its
// counts.
constexpr int GLYPH_BACKSLASH_INDEX_COUNT = 240;
extern D3DVERTEX g_glyphBackslashVertices[GLYPH_BACKSLASH_VERTEX_COUNT];
extern uint16_t g_glyphBackslashIndices[GLYPH_BACKSLASH_INDEX_COUNT];
int Glyph_BuildBackslash(D3DVERTEX* vertices, uint16_t* indices, float* width);

// colon (code 58)
constexpr int GLYPH_COLON_VERTEX_COUNT = 104;
// 360 = 3 × 120 triangles with 104 vertices. Two seamed pieces with 16 points together fit: 6·16 +
// 8 = 104 and 2(16 − 4) + 96 = 120.
constexpr int GLYPH_COLON_INDEX_COUNT = 360;
extern D3DVERTEX g_glyphColonVertices[GLYPH_COLON_VERTEX_COUNT];
extern uint16_t g_glyphColonIndices[GLYPH_COLON_INDEX_COUNT];
int Glyph_BuildColon(D3DVERTEX* vertices, uint16_t* indices, float* width);

// semicolon (code 59)
constexpr int GLYPH_SEMICOLON_VERTEX_COUNT = 116;
constexpr int GLYPH_SEMICOLON_INDEX_COUNT = 408;
extern D3DVERTEX g_glyphSemicolonVertices[GLYPH_SEMICOLON_VERTEX_COUNT];
extern uint16_t g_glyphSemicolonIndices[GLYPH_SEMICOLON_INDEX_COUNT];
int Glyph_BuildSemicolon(D3DVERTEX* vertices, uint16_t* indices, float* width);

// double quote (code 34)
constexpr int GLYPH_DOUBLE_QUOTE_VERTEX_COUNT = 128;
// Same pair as the equals sign, 128 and 456 = 3 × 152. Two seamed pieces with 20 points together
// fit: 6·20 + 8 = 128 and 2(20 − 4) + 120 = 152.
constexpr int GLYPH_DOUBLE_QUOTE_INDEX_COUNT = 456;
extern D3DVERTEX g_glyphDoubleQuoteVertices[GLYPH_DOUBLE_QUOTE_VERTEX_COUNT];
extern uint16_t g_glyphDoubleQuoteIndices[GLYPH_DOUBLE_QUOTE_INDEX_COUNT];
int Glyph_BuildDoubleQuote(D3DVERTEX* vertices, uint16_t* indices, float* width);

// apostrophe (code 39)
constexpr int GLYPH_APOSTROPHE_VERTEX_COUNT = 64;
constexpr int GLYPH_APOSTROPHE_INDEX_COUNT = 228;
extern D3DVERTEX g_glyphApostropheVertices[GLYPH_APOSTROPHE_VERTEX_COUNT];
extern uint16_t g_glyphApostropheIndices[GLYPH_APOSTROPHE_INDEX_COUNT];
int Glyph_BuildApostrophe(D3DVERTEX* vertices, uint16_t* indices, float* width);

// less-than sign (code 60)
constexpr int GLYPH_LESS_VERTEX_COUNT = 112;
constexpr int GLYPH_LESS_INDEX_COUNT = 420;
extern D3DVERTEX g_glyphLessVertices[GLYPH_LESS_VERTEX_COUNT];
extern uint16_t g_glyphLessIndices[GLYPH_LESS_INDEX_COUNT];
int Glyph_BuildLess(D3DVERTEX* vertices, uint16_t* indices, float* width);

// greater-than sign (code 62)
constexpr int GLYPH_GREATER_VERTEX_COUNT = 112;
constexpr int GLYPH_GREATER_INDEX_COUNT = 420;
extern D3DVERTEX g_glyphGreaterVertices[GLYPH_GREATER_VERTEX_COUNT];
extern uint16_t g_glyphGreaterIndices[GLYPH_GREATER_INDEX_COUNT];
int Glyph_BuildGreater(D3DVERTEX* vertices, uint16_t* indices, float* width);

// comma (code 44)
constexpr int GLYPH_COMMA_VERTEX_COUNT = 64;
constexpr int GLYPH_COMMA_INDEX_COUNT = 228;
extern D3DVERTEX g_glyphCommaVertices[GLYPH_COMMA_VERTEX_COUNT];
extern uint16_t g_glyphCommaIndices[GLYPH_COMMA_INDEX_COUNT];
int Glyph_BuildComma(D3DVERTEX* vertices, uint16_t* indices, float* width);

// full stop (code 46)
constexpr int GLYPH_PERIOD_VERTEX_COUNT = 52;
// 180 = 3 × 60 with 52 vertices. One seamed contour of 8 points fits: 6·8 + 4 = 52 and 2(8 − 2) +
// 48 = 60.
constexpr int GLYPH_PERIOD_INDEX_COUNT = 180;
extern D3DVERTEX g_glyphPeriodVertices[GLYPH_PERIOD_VERTEX_COUNT];
extern uint16_t g_glyphPeriodIndices[GLYPH_PERIOD_INDEX_COUNT];
int Glyph_BuildPeriod(D3DVERTEX* vertices, uint16_t* indices, float* width);

// question mark (code 63)
constexpr int GLYPH_QUESTION_VERTEX_COUNT = 230;
// 864 = 3 × 288 with 230 vertices. Two seamed pieces with 37 points together fit: 6·37 + 8 = 230
// and 8·37 − 8 = 288.
constexpr int GLYPH_QUESTION_INDEX_COUNT = 864;
extern D3DVERTEX g_glyphQuestionVertices[GLYPH_QUESTION_VERTEX_COUNT];
extern uint16_t g_glyphQuestionIndices[GLYPH_QUESTION_INDEX_COUNT];
int Glyph_BuildQuestion(D3DVERTEX* vertices, uint16_t* indices, float* width);

// slash (code 47)
constexpr int GLYPH_SLASH_VERTEX_COUNT = 64;
// Same counts as the minus sign. The counts alone cannot tell a slash from any other outline with
// the same n, s, h, p and r.
constexpr int GLYPH_SLASH_INDEX_COUNT = 228;
extern D3DVERTEX g_glyphSlashVertices[GLYPH_SLASH_VERTEX_COUNT];
extern uint16_t g_glyphSlashIndices[GLYPH_SLASH_INDEX_COUNT];
int Glyph_BuildSlash(D3DVERTEX* vertices, uint16_t* indices, float* width);

// One row per glyph: what the set-up calls, the drawer draws and the tests walk.
struct GlyphInfo {
    // The character code of the row. The glyphs declared above cover the codes 33 to 126 once
    // each.
    int code;
    const char* builder;
    // Has the same signature as every Glyph_Build* declared above. Pairing it with this row's own
    // arrays and width slot keeps each builder inside arrays sized by its own constants.
    int (*build)(D3DVERTEX*, uint16_t*, float*);
    // Points at the glyph's fixed array, such as g_glyphUpperAVertices. The pointer never changes;
    // the builder fills the contents.
    D3DVERTEX* vertices;
    // Must equal the length of the array that vertices points to, that is, the glyph's
    // VERTEX_COUNT constant. Anything that walks vertexCount entries over a shorter array reads
    // past its end.
    int vertexCount;
    // Each value names a vertex below vertexCount, and 16 bits keep that below 65536.
    uint16_t* indices;
    // Three indices per triangle, so this is a multiple of 3, like every INDEX_COUNT constant
    // above.
    int indexCount;
    // Points at this glyph's slot in one of the five width tables above. Together those tables
    // have exactly 94 slots.
    float* width;
    float statedWidth;  // the width the builder writes
};

// 94 glyphs: the codes 33 to 126, which is every printable ASCII character except the space (32).
// The declarations above match this: 26 capitals, 26 small letters, 10 digits and 32 symbols.
constexpr int GLYPH_COUNT = 94;
// The rows are const but their pointers are not. The table itself never changes, while the arrays
// and width slots it points to are written by the builders.
extern const GlyphInfo g_glyphTable[GLYPH_COUNT];

// The glyph of a character code, or nullptr for the space and codes without a mesh.
// The apostrophe has a mesh but is never drawn: callers decide that.
const GlyphInfo* Glyph_Find(int code);
