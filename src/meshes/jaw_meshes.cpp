// The tow jaws: the two halves of a toothed clamshell that closes around the cue ball in
// tow. Jaw A is a hood above the ball with four teeth hanging from its front lip, jaw B a
// hood below it with three teeth standing up, set so that the closed teeth interleave.
// Each jaw is a double-sided shell: entries 0..49 are the inner facing (seen from the
// ball), 50..99 the same corners facing out, and the index list draws the inner facing
// first, then the outer one with the winding reversed.
#include "meshes/table_kit.h"
#include "meshes/world_meshes.h"

using namespace tablekit;

namespace {

// Position (20 x, 20 z, 20 y), normal (-nx, -nz, -ny): y and z exchanged.
constexpr Transform kJawMap{20.0f, 20.0f, 20.0f, true, -1.0f, -1.0f, -1.0f, false};

constexpr int kFacing = 50;
constexpr int kArcPoints = 9;
constexpr double kTan10 = 0.17632698070846498;  // the side plates lean inward by 10 degrees

// What sets one jaw apart from the other.
struct JawShape {
    double arc[kArcPoints][2];  // the side plates' arc (y, z), back rim corner to front rim corner
    double rimLeftX, rimRightX; // side plates at the rim
    double baseY;               // the teeth's base line, at z kBaseZ
    double tipY, tipZ;          // the teeth's tips
    int teeth;
    double bases[6];            // base points along the lip, left to right
    double tips[4][2];          // each tooth's tips (left, right)
    double bandU0, bandU1;      // band texture: back rim to front rim
    double lipU0;               // lip texture at the base line
};
constexpr double kBaseZ = 19.98;
constexpr double kLipU1 = 0.944;

constexpr JawShape kJawA{
    {{0.17, -20.021}, {8.10, -19.46}, {16.67, -16.54}, {20.711, -8.48}, {19.80, -0.25}, {16.99, 6.84},
     {12.27, 12.17}, {6.69, 16.21}, {0.17, 19.98}},
    -20.561, 20.560, 0.0, -8.0, 21.979, 4,
    {-14.286, -8.571, -2.857, 2.857, 8.571, 14.286},
    {{-19.0, -15.28}, {-7.58, -3.86}, {3.86, 7.58}, {15.28, 19.0}},
    0.348, 0.875, 0.876,
};
// Jaw A's hood turned half a turn about z and raised by 0.18.
constexpr JawShape kJawB{
    {{0.01, -20.020}, {-7.92, -19.46}, {-16.49, -16.54}, {-20.53, -8.48}, {-19.62, -0.25}, {-16.81, 6.84},
     {-12.09, 12.17}, {-6.51, 16.21}, {0.01, 19.98}},
    -20.559, 20.559, 0.18, 8.181, 21.978, 3,
    {-14.285, -8.571, -2.857, 2.857, 8.571, 14.285},
    {{-13.279, -9.579}, {-1.86, 1.86}, {9.58, 13.279}, {0, 0}},
    0.361, 0.889, 0.89,
};

// Slots of the inner facing.
constexpr int kLeftPlate = 0, kRightPlate = 9;  // arc points, back to front
constexpr int kOuterTips = 18;                  // jaw A: outer tips of the two outer teeth
constexpr int kBases = 20;                      // base points, left to right
constexpr int kOtherTips = 26;                  // the remaining tips, left to right
constexpr int kLeftBand = 32, kRightBand = 41;  // the band's two arcs, back to front

template <int M>
void BuildJaw(const JawShape& j, D3DVERTEX* vertices, uint16_t* indices) {
    Table<kFacing * 2, M> t;
    const double rimY = j.arc[0][0], crownY = j.arc[3][0];
    const double rise = crownY > rimY ? 1 : -1;  // the hood's side of the rim
    auto plateX = [&](double rim, double y) {
        const double inward = (y - rimY) * rise * kTan10;
        return rim < 0 ? rim + inward : rim - inward;
    };
    const double width = j.rimRightX - j.rimLeftX;
    auto lipV = [&](double x) { return (x - j.rimLeftX) / width; };

    // Side plates (each spans the whole texture square) and the band over them (tu from
    // the back rim to the front rim by arc length, tv 0 on the left and 1 on the right).
    double arcLen[kArcPoints] = {0};
    for (int i = 1; i < kArcPoints; ++i)
        arcLen[i] = arcLen[i - 1] + std::hypot(j.arc[i][0] - j.arc[i - 1][0], j.arc[i][1] - j.arc[i - 1][1]);
    const double z0 = j.arc[0][1], z1 = j.arc[kArcPoints - 1][1];
    for (int i = 0; i < kArcPoints; ++i) {
        const double y = j.arc[i][0], z = j.arc[i][1];
        const V3 left{plateX(j.rimLeftX, y), y, z}, right{plateX(j.rimRightX, y), y, z};
        const double pu = (z - z0) / (z1 - z0), pv = std::fabs(crownY - y) / std::fabs(crownY - rimY);
        t.Set(kLeftPlate + i, left, pu, pv);
        t.Set(kRightPlate + i, right, 1 - pu, pv);
        const double bu = j.bandU0 + arcLen[i] / arcLen[kArcPoints - 1] * (j.bandU1 - j.bandU0);
        t.Set(kLeftBand + i, left, bu, 0);
        t.Set(kRightBand + i, right, bu, 1);
    }
    // Lip: base points and teeth tips.
    for (int i = 0; i < 6; ++i) {
        const double x = j.bases[i];
        t.Set(kBases + i, {x, j.baseY, kBaseZ}, j.lipU0, lipV(x));
    }
    int other = kOtherTips;
    int tipSlot[4][2];
    for (int k = 0; k < j.teeth; ++k) {
        for (int e = 0; e < 2; ++e) {
            const double x = j.tips[k][e];
            const bool outerTip = j.teeth == 4 && ((k == 0 && e == 0) || (k == 3 && e == 1));
            const int s = outerTip ? kOuterTips + (k == 3) : other++;
            t.Set(s, {x, j.tipY, j.tipZ}, kLipU1, lipV(x));
            tipSlot[k][e] = s;
        }
    }

    // Inner facing: normals toward the ball.
    const V3 towardBall{0, 0, -1};  // lip and teeth face back toward the ball
    for (int i = 0; i + 1 < kArcPoints; ++i) {
        const V3 mid = 0.25 * (t[kLeftBand + i].p + t[kLeftBand + i + 1].p + t[kRightBand + i].p +
                               t[kRightBand + i + 1].p);
        t.QuadOut(kLeftBand + i, kLeftBand + i + 1, kRightBand + i + 1, kRightBand + i, -mid);
    }
    for (int i = 1; i + 1 < kArcPoints; ++i) t.TriOut(kLeftPlate, kLeftPlate + i, kLeftPlate + i + 1, {1, 0, 0});
    for (int i = 1; i + 1 < kArcPoints; ++i) t.TriOut(kRightPlate, kRightPlate + i, kRightPlate + i + 1, {-1, 0, 0});

    // The lip strip between the front rim (the band's last entries) and the base line.
    // Its triangles that span several base points are stitched to them by triangles
    // without area, so that every inner edge still has a partner.
    const int rimL = kLeftBand + kArcPoints - 1, rimR = kRightBand + kArcPoints - 1;
    auto B = [](int i) { return kBases + i - 1; };  // B(1) .. B(6)
    auto hasEdge = [&](int from, int to) {
        const int k = t.indexCount - 3;
        for (int e = 0; e < 3; ++e)
            if (t.idx[k + e] == from && t.idx[k + (e + 1) % 3] == to) return true;
        return false;
    };
    // A fan of triangles without area from base point `a` over the points after it up to
    // `b`, running against the spanning triangle just written.
    auto stitch = [&](int a, int b) {
        const bool forward = hasEdge(B(a), B(b));
        for (int m = a + 1; m < b; ++m) {
            if (forward)
                t.Tri(B(a), B(m), B(m + 1));
            else
                t.Tri(B(a), B(m + 1), B(m));
        }
    };
    if (j.teeth == 4) {
        t.TriOut(rimL, B(2), B(1), towardBall);
        t.TriOut(rimL, rimR, B(2), towardBall);
        t.TriOut(rimR, B(5), B(2), towardBall);
        stitch(2, 5);
        t.TriOut(rimR, B(6), B(5), towardBall);
    } else {
        t.TriOut(rimL, rimR, B(6), towardBall);
        t.TriOut(rimL, B(6), B(1), towardBall);
        stitch(1, 6);
    }
    // Teeth: jaw A's outer teeth run from the rim corners, the others from base points.
    for (int k = 0; k < j.teeth; ++k) {
        int b0, b1;
        if (j.teeth == 4) {
            const int from[4][2] = {{rimL, B(1)}, {B(2), B(3)}, {B(4), B(5)}, {B(6), rimR}};
            b0 = from[k][0], b1 = from[k][1];
        } else {
            b0 = B(2 * k + 1), b1 = B(2 * k + 2);
        }
        t.QuadOut(b0, b1, tipSlot[k][1], tipSlot[k][0], towardBall);
    }
    const int innerTris = t.indexCount / 3;
    t.SmoothNormals(0, innerTris);

    // Jaw B has two tips fewer: their slots repeat slot 0.
    if (j.teeth == 3) t[kOuterTips] = t[kOuterTips + 1] = t[0];
    // Outer facing: the same corners, normals the other way, winding reversed.
    for (int s = 0; s < kFacing; ++s) {
        t[kFacing + s] = t[s];
        t[kFacing + s].n = -t[s].n;
    }
    for (int k = 0; k < innerTris; ++k)
        t.Tri(kFacing + t.idx[3 * k], kFacing + t.idx[3 * k + 2], kFacing + t.idx[3 * k + 1]);

    D3DVERTEX entries[kFacing * 2];
    uint16_t list[M];
    ToTableUnits(t, kJawMap, entries, list);
    WriteFromTable(entries, kFacing * 2, list, M, kJawMap, vertices, indices);
}

}  // namespace

int Mesh_BuildTowJawA(D3DVERTEX* vertices, uint16_t* indices) {
    BuildJaw<TOW_JAW_A_INDEX_COUNT>(kJawA, vertices, indices);
    return 0;
}

int Mesh_BuildTowJawB(D3DVERTEX* vertices, uint16_t* indices) {
    BuildJaw<TOW_JAW_B_INDEX_COUNT>(kJawB, vertices, indices);
    return 0;
}
